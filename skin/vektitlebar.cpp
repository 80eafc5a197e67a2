#include "vektitlebar.h"

#include "bitmapresource.h"
#include "dialogservices.h"
#include "installedfont.h"
#include "tform.h"
#include "vekaccessibleevent.h"
#include "vekpaintbuffer.h"
#include "vekpublic.h"
#include "veksetter.h"
#include "x11windowshape.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The first characters of a caption that fill two bytes of a double-byte
// code page: two Latin characters or one Chinese character.
QString FirstTwoBytes(const QString &caption)
{
    QString result;
    int bytes = 0;
    for (const QChar c : caption) {
        const int size = c.unicode() < 0x80 ? 1 : 2;
        if (bytes + size > 2)
            break;
        result += c;
        bytes += size;
    }
    return result;
}

// Draws a button's picture cut to the button's size (logical pixels), with
// the colour of its bottom-left pixel left out when the button is transparent.
void DrawButtonPiece(QPainter &canvas, const QImage &picture, const QRect &r, bool transparent)
{
    if (picture.isNull())
        return;
    const QRect source = QRect(QPoint(0, 0), r.size()) & QRect(QPoint(0, 0), PictureSize(picture));
    const QRect dest(r.topLeft(), source.size());
    const int bottom = int(std::lround(source.height() * picture.devicePixelRatio())) - 1;
    const TColor corner = FromQColor(picture.pixelColor(0, std::max(bottom, 0)));
    DrawPicture(canvas, dest, picture, source, transparent, corner);
}

// The program's icon for 16 x 16 logical pixels at the given density: the
// 32-pixel drawing as it is where 16 logical pixels are 32 device pixels,
// else scaled smoothly from the nearest finer drawing. Fuchsia is left out
// before scaling, so no pink fringe is blended into the edge.
QImage AppIcon(qreal ratio)
{
    static QHash<int, QImage> icons;
    const int side = std::max(16, int(std::lround(16 * ratio)));
    const auto it = icons.constFind(side);
    if (it != icons.constEnd())
        return *it;
    QImage image;
    if (HasBitmapResource(QStringLiteral("MAINICON")))
        image = MaskedImage(LoadBitmapResource(QStringLiteral("MAINICON"), side > 32 ? 2 : 1));
    if (!image.isNull()) {
        image.setDevicePixelRatio(1);
        if (image.size() != QSize(side, side))
            image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(side / 16.0);
    }
    icons.insert(side, image);
    return image;
}

} // namespace

TvekTitleBar::TvekTitleBar(QWidget *owner)
    : QWidget(owner), FSections(std::make_unique<TvekTitleBarSections>(this)),
      FButtons(std::make_unique<TvekTitleBarButtons>(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FFont = QFont(QStringLiteral("Tahoma"));
    FFont.setPixelSize(11);
    FFont.setBold(true);
    for (const auto type : {TvekTitleBarBtnType::vekControlBox, TvekTitleBarBtnType::vekClose,
                            TvekTitleBarBtnType::vekMax, TvekTitleBarBtnType::vekMin})
        FButtons->Add()->SetButtonType(type);
    SetUIStyle(GetVEKFormStyle(owner));
}

TvekTitleBar::~TvekTitleBar() = default;

QWidget *TvekTitleBar::HostWindow() const
{
    return parentWidget() ? window() : nullptr;
}

// The skinned frame is the one styled frame a bar lies on.
bool TvekTitleBar::InSkinnedForm() const
{
    return dynamic_cast<const TvekStyledFrame *>(parentWidget()) != nullptr;
}

void TvekTitleBar::SetUIStyle(TvekUIStyle value)
{
    FUIStyle = value;
    FSections->Clear();
    if (value == TvekUIStyle::Custom) {
        update();
        return;
    }
    TvekTitleBarSection *left = FSections->Add();
    left->SetAutoSize(true);
    left->SetPicture(LoadThemeBitmap(value, TvekThemeElement::TitleLeftPic));
    TvekTitleBarSection *right = FSections->Add();
    right->SetAutoSize(true);
    right->SetPicture(LoadThemeBitmap(value, TvekThemeElement::TitleRightPic));
    right->SetAlign(TvekTitleBarAlign::vekRight);
    TvekTitleBarSection *client = FSections->Add();
    client->SetPicture(LoadThemeBitmap(value, TvekThemeElement::TitleClientPic));
    client->SetAlign(TvekTitleBarAlign::vekClient);
    FLeftBtnXOffset = GetThemeInt(value, TvekThemeElement::TitleLeftButtonOffset);
    FRightBtnXOffset = GetThemeInt(value, TvekThemeElement::TitleRightButtonOffset);
    if (QWidget *window = HostWindow())
        window->setMinimumWidth(GetThemeInt(value, TvekThemeElement::WindowMinWidth));
    FRoundCornerSize = GetThemeInt(value, TvekThemeElement::WindowRoundCorner);
    if (InSkinnedForm())
        ApplyRoundCorners();
    for (int i = 0; i < FButtons->Count(); ++i)
        FButtons->Items(i)->SetUIStyle(value);
    SetAutoSize(true);
    update();
}

// The bar's height follows its first section's picture.
void TvekTitleBar::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FSections->Count() > 0)
        resize(width(), PictureSize(FSections->Items(0)->Picture()).height());
    else
        FAutoSize = false;
}

void TvekTitleBar::SetButtonInterval(int value)
{
    if (!vekAssign(FButtonInterval, value))
        return;
    update();
}

void TvekTitleBar::SetCaption(const QString &value)
{
    if (!vekAssign(FCaption, value))
        return;
    VekNotifyNameChanged(this);
    update();
}

void TvekTitleBar::SetFont(const QFont &value)
{
    if (!vekAssign(FFont, value))
        return;
    update();
}

void TvekTitleBar::SetFontColor(TColor value)
{
    if (!vekAssign(FFontColor, value))
        return;
    update();
}

void TvekTitleBar::SetActive(bool value)
{
    if (!vekAssign(FFormActive, value))
        return;
    update();
}

void TvekTitleBar::SetLeftBtnXOffset(int value)
{
    if (!vekAssign(FLeftBtnXOffset, value))
        return;
    update();
}

void TvekTitleBar::SetRightBtnXOffset(int value)
{
    if (!vekAssign(FRightBtnXOffset, value))
        return;
    update();
}

void TvekTitleBar::SetDrawAppIcon(bool value)
{
    if (!vekAssign(FDrawAppIcon, value))
        return;
    update();
}

// A maximised frameless window must not cover the desktop's panels.
void TvekTitleBar::LimitToWorkArea()
{
    QWidget *window = HostWindow();
    const QRect workArea = GetWorkAreaRect();
    if (window && workArea.isValid())
        window->setMaximumSize(workArea.size());
}

void TvekTitleBar::ToggleMaximised()
{
    QWidget *window = HostWindow();
    if (!window)
        return;
    if (window->isMaximized()) {
        window->showNormal();
        if (FNormalGeometry.isValid())
            window->setGeometry(FNormalGeometry);
    } else {
        FNormalGeometry = window->geometry();
        // Without a window manager nothing else fills the work area. The
        // geometry goes first: setting it clears the maximised state.
        const QRect workArea = GetWorkAreaRect();
        if (InSkinnedForm() && workArea.isValid())
            window->setGeometry(workArea);
        window->showMaximized();
    }
    OnFormReSize();
}

void TvekTitleBar::Minimise()
{
    if (QWidget *window = HostWindow())
        window->showMinimized();
}

void TvekTitleBar::CloseWindow()
{
    QWidget *window = HostWindow();
    if (auto *form = qobject_cast<TForm *>(window))
        form->Close();
    else if (window)
        window->close();
}

void TvekTitleBar::OnFormReSize()
{
    if (InSkinnedForm())
        ApplyRoundCorners();
}

void TvekTitleBar::ApplyRoundCorners()
{
    QWidget *host = window();
    if (FRoundCornerSize <= 0) {
        host->clearMask();
        return;
    }
    host->setMask(RoundCornerRegion(host->size(), FRoundCornerSize));
    // Qt scales the mask's rectangles, so above a ratio of 1 the corners
    // would step by whole logical pixels: they are cut again in device pixels.
    const qreal ratio = host->devicePixelRatioF();
    if (ratio != 1.0 && host->windowHandle())
        SetX11WindowShape(host->windowHandle(),
                          RoundCornerRegion(host->size() * ratio, FRoundCornerSize * ratio));
}

// A rounded rectangle with s x s corner ellipses whose bottom corners are
// filled back by squares: only the top corners are cut, row by row.
QRegion TvekTitleBar::RoundCornerRegion(const QSize &size, qreal cornerSize)
{
    const int w = size.width(), h = size.height();
    if (cornerSize <= 0)
        return QRegion(0, 0, w, h);
    const double r = cornerSize / 2.0;
    QRegion region;
    int y = 0;
    for (; y < h; ++y) {
        const double dy = r - (y + 0.5);
        if (dy <= 0)
            break;
        const int inset = int(std::lround(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
        if (inset <= 0)
            break;
        region += QRect(inset, y, w - 2 * inset, 1);
    }
    return region + QRect(0, y, w, h - y);
}

int TvekTitleBar::ControlBoxIndex() const
{
    for (int i = 0; i < FButtons->Count(); ++i)
        if (FButtons->Items(i)->ButtonType() == TvekTitleBarBtnType::vekControlBox)
            return i;
    return -1;
}

// The right-hand row runs leftward from the bar's right end, the first
// button rightmost; the control box sits at the left offset.
std::vector<QRect> TvekTitleBar::ButtonRects() const
{
    std::vector<QRect> rects(FButtons->Count());
    int x = width() + 1 + FRightBtnXOffset;
    for (int i = 0; i < FButtons->Count(); ++i) {
        const TvekTitleBarButton *button = FButtons->Items(i);
        const QSize size = PictureSize(button->PicNormal());
        if (button->ButtonType() == TvekTitleBarBtnType::vekControlBox) {
            rects[i] = QRect(QPoint(FLeftBtnXOffset, button->Top()), size);
        } else {
            x -= size.width() + 1 + FButtonInterval;
            rects[i] = QRect(QPoint(x, button->Top()), size);
        }
    }
    return rects;
}

int TvekTitleBar::RightRowLeft() const
{
    int x = width() + 1 + FRightBtnXOffset;
    for (int i = 0; i < FButtons->Count(); ++i) {
        const TvekTitleBarButton *button = FButtons->Items(i);
        if (button->ButtonType() != TvekTitleBarBtnType::vekControlBox)
            x -= PictureSize(button->PicNormal()).width() + 1 + FButtonInterval;
    }
    return x;
}

// The right-hand row is tested first and the control box last, as they are
// drawn; a button's rectangle includes its right and bottom edges.
int TvekTitleBar::ButtonAt(const QPoint &pos) const
{
    const std::vector<QRect> rects = ButtonRects();
    const int box = ControlBoxIndex();
    int hot = -1;
    for (int i = 0; i < int(rects.size()); ++i)
        if (i != box && InRect(pos, rects[i]))
            hot = i;
    if (box >= 0 && InRect(pos, rects[box]))
        hot = box;
    return hot;
}

int TvekTitleBar::CaptionStart() const
{
    const int box = ControlBoxIndex();
    if (box >= 0) {
        if (FDrawAppIcon)
            return FLeftBtnXOffset + 21;
        return FLeftBtnXOffset + PictureSize(FButtons->Items(box)->PicNormal()).width() + 5;
    }
    return FLeftBtnXOffset == 0 ? 6 : FLeftBtnXOffset;
}

int TvekTitleBar::CaptionSpace() const
{
    return RightRowLeft() - CaptionStart();
}

// A caption wider than its space is not shortened step by step: it shows
// its first two characters and "...".
QString TvekTitleBar::DrawnCaption() const
{
    if (QFontMetrics(InstalledFont(FFont)).horizontalAdvance(FCaption) > CaptionSpace())
        return FirstTwoBytes(FCaption) + QStringLiteral("...");
    return FCaption;
}

void TvekTitleBar::paintEvent(QPaintEvent *)
{
    TvekPaintBuffer buffer(this);
    PaintSections(buffer.Canvas());
    PaintButtons(buffer.Canvas());
    PaintCaption(buffer.Canvas());
}

// Left sections pack from the left, right ones from the right while they
// fit, and the client section stretches over what lies between.
void TvekTitleBar::PaintSections(QPainter &canvas) const
{
    const int h = height();
    int left = -1, right = width() + 1;
    const TvekTitleBarSection *client = nullptr;
    auto draw = [&](const TvekTitleBarSection *section, const QRect &r) {
        const QImage &picture = section->Picture();
        if (section->Stretch()) {
            DrawPicture(canvas, r, picture);
            return;
        }
        const QRect source =
            QRect(QPoint(0, 0), r.size()) & QRect(QPoint(0, 0), PictureSize(picture));
        DrawPicture(canvas, QRect(r.topLeft(), source.size()), picture, source);
    };
    for (int i = 0; i < FSections->Count(); ++i) {
        const TvekTitleBarSection *section = FSections->Items(i);
        const int w = section->Width();
        switch (section->Align()) {
        case TvekTitleBarAlign::vekLeft:
            draw(section, QRect(left + 1, 0, w, h));
            left += w;
            break;
        case TvekTitleBarAlign::vekRight:
            if (width() - left >= w) {
                draw(section, QRect(right - w - 1, 0, w, h));
                right -= w;
            }
            break;
        case TvekTitleBarAlign::vekClient:
            client = section;
            break;
        }
    }
    if (client)
        DrawPicture(canvas, QRect(left + 1, 0, right - 1 - (left + 1), h), client->Picture());
}

int TvekTitleBar::HotButton() const
{
    return FCursor ? ButtonAt(*FCursor) : -1;
}

void TvekTitleBar::SetCursor(std::optional<QPoint> cursor)
{
    const int hot = HotButton();
    FCursor = cursor;
    if (HotButton() != hot)
        update();
}

void TvekTitleBar::PaintButtons(QPainter &canvas) const
{
    const int hotButton = HotButton();
    const std::vector<QRect> rects = ButtonRects();
    const int box = ControlBoxIndex();
    for (int i = 0; i < FButtons->Count(); ++i) {
        const TvekTitleBarButton *button = FButtons->Items(i);
        if (i == box && FDrawAppIcon) {
            const QImage icon = AppIcon(devicePixelRatioF());
            if (!icon.isNull())
                canvas.drawImage(rects[i].x() + 3, button->Top(), icon);
            continue;
        }
        const QImage *picture = &button->PicNormal();
        if (i == hotButton)
            picture = FPressed ? &button->PicMouseDown() : &button->PicMouseOn();
        if (picture->isNull())
            picture = &button->PicNormal();
        DrawButtonPiece(canvas, *picture, rects[i], button->Transparent());
    }
}

// The caption is black in MacOS, the inactive-caption colour in an inactive
// window, and otherwise the font's colour; DeepBlue draws it at y = 4.
void TvekTitleBar::PaintCaption(QPainter &canvas) const
{
    TColor color = FFontColor;
    if (!FFormActive)
        color = clInactiveCaption;
    else if (FUIStyle == TvekUIStyle::MacOS)
        color = clBlack;
    canvas.setFont(InstalledFont(FFont));
    canvas.setPen(ToQColor(color));
    const QFontMetrics metrics = canvas.fontMetrics();
    const int y = FUIStyle == TvekUIStyle::DeepBlue ? 4 : (height() - metrics.height()) / 2;
    canvas.drawText(QPoint(CaptionStart(), y + metrics.ascent()), DrawnCaption());
}

// A press on a button only marks it pressed; a press on the caption prepares
// a drag of the window, which starts at the first move so that clicks and
// double clicks still arrive.
void TvekTitleBar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    FCursor = pos;
    FPressed = true;
    update();
    QWidget *host = HostWindow();
    if (HotButton() < 0 && host && !host->isMaximized()) {
        FMovePending = true;
        FMovePress = event->globalPosition().toPoint();
    }
}

// The drag starts at the first move after the press. Where the platform
// moves the window itself no release may arrive, so the pressed state ends
// here; otherwise the window follows the pointer while the button is held.
void TvekTitleBar::FollowMove(const QPoint &globalPos)
{
    if (FMovePending) {
        FMovePending = false;
        FDrag.SetWindow(HostWindow());
        FDrag.BeginMove(FMovePress, globalPos);
        if (!FDrag.Active())
            FPressed = false;
        return;
    }
    FDrag.Follow(globalPos);
}

void TvekTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const bool pressed = FPressed;
    SetCursor(event->position().toPoint());
    if ((FMovePending || FDrag.Active()) && (event->buttons() & Qt::LeftButton))
        FollowMove(event->globalPosition().toPoint());
    // A system move ends the pressed look of a hot button.
    if (FPressed != pressed && HotButton() >= 0)
        update();
}

// A release over a button clicks it, wherever the press began.
void TvekTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    FMovePending = false;
    FDrag.End();
    const QPoint pos = event->position().toPoint();
    FCursor = pos;
    const int index = HotButton();
    const QPointer<TvekTitleBar> self(this);
    if (index >= 0) {
        ClickButton(index);
        if (!self)
            return;
    }
    FPressed = false;
    update();
}

void TvekTitleBar::ClickButton(int index)
{
    if (index < 0 || index >= FButtons->Count())
        return;
    TvekTitleBarButton *button = FButtons->Items(index);
    const TvekTitleBarBtnType type = button->ButtonType();
    const QPointer<TvekTitleBar> self(this);
    button->DoClick();
    if (!self)
        return;
    if (OnCustomBtnsClick && type == TvekTitleBarBtnType::vekCustom)
        OnCustomBtnsClick(this, index);
    else if (OnHelpBtnClick && type == TvekTitleBarBtnType::vekHelp)
        OnHelpBtnClick(this, index);
}

// A double click on the caption toggles maximise, only where the bar has a
// maximise button.
void TvekTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    FCursor = event->position().toPoint();
    FPressed = true;
    update();
    if (HotButton() >= 0)
        return;
    for (int i = 0; i < FButtons->Count(); ++i) {
        if (FButtons->Items(i)->ButtonType() == TvekTitleBarBtnType::vekMax) {
            FButtons->Items(i)->DoClick();
            return;
        }
    }
}

void TvekTitleBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    SetCursor(std::nullopt);
}

// A window closed from its bar gets no leave event: the cursor kept from the
// click would show the button hot when the window opens again elsewhere.
void TvekTitleBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    FCursor.reset();
    FPressed = false;
    FMovePending = false;
    FDrag.End();
}
