#include "vekform.h"

#include "bitmapresource.h"
#include "dialogservices.h"
#include "vekaccessibleevent.h"
#include "vekformmenubar.h"
#include "vekpaintbuffer.h"
#include "vekpublic.h"
#include "veksetter.h"
#include "vekskintexts.h"

#include <QFrame>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace {

// Left, bottom and right strips, and a line along the top that the title
// bar covers while it is visible.
void DrawBorder(QWidget *host, TColor color, int bw)
{
    if (bw <= 0)
        return;
    const int cw = host->width(), ch = host->height();
    const QColor c = ToQColor(color);
    QPainter canvas(host);
    canvas.fillRect(0, 0, bw, ch, c);
    canvas.fillRect(0, ch - bw, cw, bw, c);
    canvas.fillRect(cw - bw, 0, bw, ch, c);
    canvas.setPen(QPen(c, bw));
    canvas.drawLine(0, 0, cw, 0);
}

} // namespace

TvekForm::TvekForm(QWidget *owner) : QWidget(owner)
{
    QWidget *host = owner && owner->isWindow() ? owner : nullptr;
    // Refused before anything changes, so the host keeps its first frame's
    // settings untouched.
    if (host) {
        for (QObject *child : host->children())
            if (child != this && qobject_cast<TvekForm *>(child))
                throw EvekFormError(vekText::OneFramePerWindow);
    }
    FHost = host;
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (host) {
        host->setMinimumSize(125, 50);
        FCreatedMaximised = host->isMaximized();
        FRestoreRect = FCreatedMaximised ? host->normalGeometry() : host->geometry();
        if (auto *form = qobject_cast<TForm *>(host))
            FCreationBorderStyle = form->BorderStyle();
    }
    CreateTitleBar();
    FMenuBarColor = FColor;
    SetUIStyle(TvekUIStyle::DeepBlue);
    if (host)
        TakeOverHost(host);
    FLoading = false;
}

// The bar's help and custom events become the frame's.
void TvekForm::CreateTitleBar()
{
    FTitleBar = new TvekTitleBar(this);
    FTitleBar->installEventFilter(this);
    FTitleBar->OnCustomBtnsClick = [this](TvekTitleBar *sender, int index) {
        if (OnTitleBarCustomBtnsClick)
            OnTitleBarCustomBtnsClick(sender, index);
    };
    FTitleBar->OnHelpBtnClick = [this](TvekTitleBar *sender, int index) {
        if (OnTitleBarHelpBtnClick)
            OnTitleBarHelpBtnClick(sender, index);
    };
}

// The host loses its system frame and caption; the frame hears its events
// and keys from now on.
void TvekForm::TakeOverHost(QWidget *host)
{
    FTitleBar->SetCaption(host->windowTitle());
    const QRect workArea = GetWorkAreaRect();
    if (workArea.isValid())
        host->setMaximumSize(workArea.size());
    const bool visible = host->isVisible();
    host->setWindowFlags(host->windowFlags() | Qt::FramelessWindowHint);
    if (auto *form = qobject_cast<TForm *>(host))
        form->SetBorderStyle(TFormBorderStyle::bsNone);
    host->installEventFilter(this);
    FResizeHandler =
        new TvekFormResizeHandler(host, FCreationBorderStyle == TFormBorderStyle::bsSizeable, this);
    Align();
    if (visible)
        host->show();
}

TvekForm::~TvekForm()
{
    if (FHost) {
        FHost->removeEventFilter(this);
        FHost->update();
    }
}

// In DeepBlue: black 1-pixel border, colour 0x00E8E8E8, a 32-pixel title bar.
void TvekForm::SetUIStyle(TvekUIStyle value)
{
    FUIStyle = value;
    UpdateMenuBarLook();
    if (value == TvekUIStyle::Custom)
        return;
    FBorderColor = GetThemeColor(value, TvekThemeElement::FormBorderColor);
    FBorderWidth = GetThemeInt(value, TvekThemeElement::FormBorderWidth);
    FColor = GetThemeColor(value, TvekThemeElement::FormColor);
    FMenuBarColor = FColor;
    UpdateMenuBarLook();
    FTitleBar->SetUIStyle(value);
    if (FUIStyleAutoUpdateSub) {
        SubContainerApplyUIStyle(this, value);
        ContainerApplyUIStyle(this, value);
    }
    Align();
    update();
    PaintBorder();
    if (!FLoading) {
        SetWidth(Width());
        SetHeight(Height());
    }
}

void TvekForm::SetBorderColor(TColor value)
{
    if (!vekAssign(FBorderColor, value))
        return;
    Align();
    PaintBorder();
}

void TvekForm::SetBorderWidth(int value)
{
    if (!vekAssign(FBorderWidth, value))
        return;
    SetWidth(Width());
    SetHeight(Height());
    Align();
    PaintBorder();
}

void TvekForm::SetTitleBarVisible(bool value)
{
    if (!vekAssign(FTitleBarVisible, value))
        return;
    FTitleBar->setVisible(value);
    FTitleBar->move(0, 0);
    Align();
    PaintBorder();
}

void TvekForm::SetColor(TColor value)
{
    if (!vekAssign(FColor, value))
        return;
    update();
}

QString TvekForm::Caption() const
{
    return FTitleBar->Caption();
}

// The host's own caption follows, so the desktop's task list shows it.
void TvekForm::SetCaption(const QString &value)
{
    if (value == Caption())
        return;
    FTitleBar->SetCaption(value);
    if (FHost && FHost->windowTitle() != value) {
        FHost->setWindowTitle(value);
        VekNotifyNameChanged(FHost);
    }
}

void TvekForm::SetFormPanel(QWidget *value)
{
    if (value == this) {
        ShowRuleMessage(vekText::FormPanelIsTheFrame);
        return;
    }
    if (!vekAssign(FFormPanel, value) || !value)
        return;
    if (value->parentWidget() != this) {
        value->setParent(this);
        value->show();
    }
    if (auto *frame = qobject_cast<QFrame *>(value))
        frame->setFrameShape(QFrame::NoFrame);
    LayoutChildren();
}

// Also called when the menu is destroyed, with FMenu already cleared: the
// menu bar goes in any case.
void TvekForm::SetMenu(QMenuBar *value)
{
    if (FMenu)
        disconnect(FMenu, nullptr, this, nullptr);
    FMenu = value;
    if (!value) {
        delete FMenuBar;
        FMenuBar = nullptr;
        LayoutChildren();
        return;
    }
    connect(value, &QObject::destroyed, this, [this] { SetMenu(nullptr); });
    if (!FMenuBar) {
        FMenuBar = new TvekFormMenuBar(this);
        UpdateMenuBarLook();
        FMenuBar->show();
        FTitleBar->move(0, 0);
    }
    FMenuBar->SetMenu(value);
    LayoutChildren();
}

QWidget *TvekForm::MenuBarWidget() const
{
    return FMenuBar;
}

void TvekForm::UpdateMenuBarLook()
{
    if (FMenuBar)
        FMenuBar->SetLook(FUIStyle, FMenuBarColor);
}

void TvekForm::SetMenuBarColor(TColor value)
{
    if (!vekAssign(FMenuBarColor, value))
        return;
    UpdateMenuBarLook();
}

void TvekForm::SetMenuBarHeight(int value)
{
    if (!vekAssign(FMenuBarHeight, value))
        return;
    LayoutChildren();
}

// A 1-pixel border adds 2 to the width and 1 to the height; 3 pixels add 6
// and 4.
void TvekForm::SetWidth(int value)
{
    if (!FHost) {
        resize(value, height());
        return;
    }
    FHost->resize(value + 2 * FBorderWidth, FHost->height());
    Align();
}

void TvekForm::SetHeight(int value)
{
    if (!FHost) {
        resize(width(), value);
        return;
    }
    FHost->resize(FHost->width(), value + FBorderWidth + FBorderWidth / 2);
    Align();
}

void TvekForm::Align()
{
    if (!FHost)
        return;
    const int bw = FBorderWidth;
    const int top = FTitleBarVisible ? 0 : bw;
    setGeometry(bw, top, FHost->width() - 2 * bw, FHost->height() - bw - top);
    // A hidden panel gets its resize event only when shown.
    LayoutChildren();
}

// The title bar tops the panel, the menu bar follows, and the form panel
// fills what remains.
void TvekForm::LayoutChildren()
{
    int y = 0;
    if (FTitleBarVisible) {
        FTitleBar->setGeometry(0, 0, width(), FTitleBar->height());
        y = FTitleBar->height();
    }
    if (FMenuBar) {
        FMenuBar->setGeometry(0, y, width(), FMenuBarHeight);
        y += FMenuBarHeight;
    }
    if (FFormPanel)
        FFormPanel->setGeometry(0, y, width(), std::max(0, height() - y));
}

void TvekForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
}

// The host gets no leave when the pointer passes from its border onto the
// panel, and the panel would inherit the host's resize cursor.
void TvekForm::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (FResizeHandler)
        FResizeHandler->PointerLeftBorder();
}

// MacOS and Protein tile their background pattern; the other styles fill
// with Color.
void TvekForm::paintEvent(QPaintEvent *)
{
    TvekPaintBuffer buffer(this);
    QPainter &canvas = buffer.Canvas();
    QString pattern;
    if (FUIStyle == TvekUIStyle::MacOS)
        pattern = QStringLiteral("MACOS_FORM_BACKGROUND");
    else if (FUIStyle == TvekUIStyle::Protein)
        pattern = QStringLiteral("PROTEIN_FORM_BACKGROUND");
    if (!pattern.isEmpty() && HasBitmapResource(pattern))
        TileDraw(canvas, LoadBitmapResource(pattern), rect());
    else
        canvas.fillRect(rect(), ToQColor(FColor));
}

void TvekForm::PaintBorder()
{
    if (FHost)
        FHost->update();
}

void TvekForm::HostResized()
{
    EmulateMaximise();
    Align();
    PaintBorder();
    FTitleBar->OnFormReSize();
}

// A host created maximised stays maximised over the work area through the
// first size changes, and returns to its recorded rectangle once restored.
void TvekForm::EmulateMaximise()
{
    if (!FCreatedMaximised)
        return;
    if (FHost->isMaximized()) {
        if (FSizeMessageCount == 2) {
            // Moving clears the maximised state, so the state goes last.
            FHost->move(GetWorkAreaRect().topLeft());
            FHost->setWindowState(FHost->windowState() | Qt::WindowMaximized);
        } else {
            ++FSizeMessageCount;
        }
    } else {
        FCreatedMaximised = false;
        FHost->setGeometry(FRestoreRect);
    }
}

// The host only sees the pointer on its uncovered border, so in practice the
// border and the 5 pixels nearest each corner resize.
int TvekForm::HitTest(const QPoint &pos, int defaultResult) const
{
    return FResizeHandler ? FResizeHandler->HitTest(pos, defaultResult) : defaultResult;
}

bool TvekForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FTitleBar) {
        if (event->type() == QEvent::Resize)
            LayoutChildren();
        return false;
    }
    if (watched != FHost)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        DrawBorder(FHost, FBorderColor, FBorderWidth);
        return false;
    case QEvent::Resize:
        HostResized();
        return false;
    case QEvent::WindowActivate:
        FTitleBar->SetActive(true);
        return false;
    case QEvent::WindowDeactivate:
        FTitleBar->SetActive(false);
        return false;
    case QEvent::Show:
        // The native window is new: its corners are cut again.
        FTitleBar->OnFormReSize();
        return false;
    case QEvent::WindowTitleChange:
        if (FHost->windowTitle() != FTitleBar->Caption())
            FTitleBar->SetCaption(FHost->windowTitle());
        return false;
    default:
        return false;
    }
}
