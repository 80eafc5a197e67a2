/*
 * A skinned push button built on the base button. It adds an optional glyph laid out beside, above
 * or below the caption, style-dependent pictures and focus mark, and an action's icon as a
 * fallback glyph. A non-Custom style fills the three state-picture names from the theme; naming a
 * picture by hand switches to Custom, and the getters report names only in Custom. The base paint
 * calls PaintPic (picture, then glyph), PaintFocus and PaintText, and this class's PaintText
 * places the caption beside the glyph.
 */
#include "vekbutton.h"

#include "bitmapresource.h"
#include "vekbuttondraw.h"
#include "vekpublic.h"
#include "veksetter.h"

#include <QAction>
#include <QPainter>

TvekButton::TvekButton(QWidget *owner) : TvekCustomButton(owner)
{
    // Going through SetBounds lets CanResize accept or refuse the default size.
    SetBounds(x(), y(), 80, 27);
    SetTabStop(true);
    // ApplyUIStyle loads the style's picture names and runs UIStyleChanged.
    ApplyUIStyle(GetVEKFormStyle(OwnerWindow(owner)));
}

TvekButton::~TvekButton() = default;

void TvekButton::SetGlyph(const QImage &value)
{
    if (!vekAssign(FGlyph, value))
        return;
    Invalidate();
}

void TvekButton::SetLayout(TButtonLayout value)
{
    if (!vekAssign(FLayout, value))
        return;
    Invalidate();
}

void TvekButton::SetSpacing(int value)
{
    if (!vekAssign(FSpacing, value))
        return;
    Invalidate();
}

// Naming a picture makes the pictures the user's own.
void TvekButton::SetPicNormal(const QString &value)
{
    // The style goes first: SetButtonPic leaves names alone for Custom, so the name set next
    // stays.
    SetUIStyle(TvekUIStyle::Custom);
    TvekCustomButton::SetPicNormal(value);
}

void TvekButton::SetPicMouseOn(const QString &value)
{
    SetUIStyle(TvekUIStyle::Custom);
    TvekCustomButton::SetPicMouseOn(value);
}

void TvekButton::SetPicMouseDown(const QString &value)
{
    SetUIStyle(TvekUIStyle::Custom);
    TvekCustomButton::SetPicMouseDown(value);
}

QString TvekButton::GetPicNormal() const
{
    // Outside Custom the names come from the theme and read back as empty.
    return FUIStyle == TvekUIStyle::Custom ? FPicNormalResName : QString();
}

QString TvekButton::GetPicMouseOn() const
{
    return FUIStyle == TvekUIStyle::Custom ? FPicMouseOnResName : QString();
}

QString TvekButton::GetPicMouseDown() const
{
    return FUIStyle == TvekUIStyle::Custom ? FPicMouseDownResName : QString();
}

// The MacOS pictures fit one height only.
bool TvekButton::CanResize(int &, int &newHeight)
{
    // A MacOS button asked for height 27 refuses; other styles take any height.
    return newHeight == 23 || FUIStyle != TvekUIStyle::MacOS;
}

void TvekButton::UIStyleChanged()
{
    if (FUIStyle == TvekUIStyle::MacOS)
        SetHeight(23);
    SetTransparent(FUIStyle == TvekUIStyle::BlueGlass);
}

void TvekButton::PaintPic(QPainter &canvas, const QImage &picture)
{
    canvas.setFont(DrawnFont());
    // Theme pictures are stretched over the whole button by SpitDraw; Custom pictures are drawn at
    // their own size by the base.
    if (FUIStyle != TvekUIStyle::Custom)
        SpitDraw(picture, canvas, rect(), PicTransparent());
    else
        TvekCustomButton::PaintPic(canvas, picture);
    if (!FGlyph.isNull())
        PaintGlyph(canvas);
}

// The glyph and the caption laid out together, as they stand unpressed; a
// glyph twice as wide as high holds an enabled and a disabled frame.
TvekButton::TGlyphLayout TvekButton::LayOutGlyph() const
{
    const QSize text = TextExtent(Caption());
    const int tw = text.width(), th = text.height();
    int gw = PictureSize(FGlyph).width();
    const int gh = PictureSize(FGlyph).height();
    // A 32 x 16 glyph counts as two 16 x 16 frames.
    const bool twoFrames = gw == 2 * gh;
    if (twoFrames)
        gw = gh;
    const int W = width(), H = height(), S = FSpacing;
    int gx = 0, gy = 0, tx = 0, ty = 0;
    switch (FLayout) {
    case blGlyphLeft:
        // With W 80, caption 30, glyph 16 and spacing 4: gx = 15 and tx = 35, so glyph, gap and
        // caption are centred together.
        gx = (W - tw - gw - S) / 2;
        gy = (H - gh) / 2;
        tx = gx + gw + S;
        ty = (H - th) / 2;
        break;
    case blGlyphRight:
        // With the same numbers, gx = (80 + 30 + 4 - 16) / 2 = 49 and tx = 15.
        gx = (W + tw + S - gw) / 2;
        gy = (H - gh) / 2;
        tx = gx - tw - S;
        ty = (H - th) / 2;
        break;
    case blGlyphTop:
        gx = (W - gw) / 2;
        gy = (H - th - gh - S) / 2;
        tx = (W - tw) / 2;
        ty = gy + gh + S;
        break;
    case blGlyphBottom:
        gx = (W - gw) / 2;
        gy = (H + th + S - gh) / 2;
        tx = (W - tw) / 2;
        ty = gy - th - S;
        break;
    }
    return {QRect(gx, gy, gw, gh), QPoint(tx, ty), twoFrames};
}

// The glyph moves one pixel while pressed, the caption too unless disabled.
QRect TvekButton::GlyphRect() const
{
    const QRect glyph = LayOutGlyph().glyph;
    return MouseDown() ? glyph.translated(1, 1) : glyph;
}

QPoint TvekButton::TextPos() const
{
    const QPoint text = LayOutGlyph().text;
    return MouseDown() && isEnabled() ? text + QPoint(1, 1) : text;
}

void TvekButton::PaintGlyph(QPainter &canvas) const
{
    const TGlyphLayout layout = LayOutGlyph();
    const QRect at = GlyphRect();
    // The glyph's top-left pixel names its transparent colour.
    const QColor mask = QColor::fromRgb(FGlyph.pixel(0, 0));
    const int frame = layout.twoFrames && !isEnabled() ? 1 : 0;
    // The frame is cut at the glyph rectangle's width, which is already halved for a two-frame
    // glyph.
    QImage image = FGlyph.copy(frame * at.width(), 0, at.width(), at.height());
    image = MaskedImage(image, FromQColor(mask));
    // The image is already masked. A two-frame glyph has its own disabled frame and is drawn as
    // is; a single frame is greyed by DrawImageList.
    DrawImageList(canvas, at.topLeft(), image, false, layout.twoFrames || isEnabled());
}

void TvekButton::PaintText(QPainter &canvas, const QString &text)
{
    if (FGlyph.isNull()) {
        TvekCustomButton::PaintText(canvas, text);
        return;
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(DrawnFont());
    const QPoint at = TextPos();
    // The caption is clipped at the button's right and bottom edges.
    const QPoint end(width() - 1, height() - 1);
    if (!isEnabled()) {
        canvas.setPen(vekDisabledShadow);
        canvas.drawText(QRect(at + QPoint(1, 1), end), vekLeftTopText, text);
        canvas.setPen(vekDisabledText);
    } else {
        canvas.setPen(ToQColor(FontColor()));
    }
    canvas.drawText(QRect(at, end), vekLeftTopText, text);
}

// MacOS and BlueGlass mark the focus with a blue line near the bottom.
void TvekButton::PaintFocus(QPainter &canvas)
{
    if (FUIStyle != TvekUIStyle::MacOS && FUIStyle != TvekUIStyle::BlueGlass) {
        TvekCustomButton::PaintFocus(canvas);
        return;
    }
    const int W = width(), H = height();
    // No line when the button is 20 pixels wide or less (W 20 gives 10 <= 10).
    if (W - 10 <= 10)
        return;
    canvas.save();
    canvas.setPen(QPen(ToQColor(clBlue), 1));
    canvas.drawLine(10, H - 5, W - 11, H - 5);
    canvas.restore();
}

void TvekButton::SetButtonPic(TvekUIStyle style)
{
    if (style == TvekUIStyle::Custom)
        return;
    // 0 selects the program's own module, the only place LoadResPicture finds pictures.
    SetResHandle(0);
    FPicNormalResName = GetThemeString(style, TvekThemeElement::ButtonNormalPic);
    FPicMouseOnResName = GetThemeString(style, TvekThemeElement::ButtonMouseOnPic);
    FPicMouseDownResName = GetThemeString(style, TvekThemeElement::ButtonMouseDownPic);
}

void TvekButton::ActionChange()
{
    TvekCustomButton::ActionChange();
    // A glyph given by hand wins over the action's icon.
    if (Action() && FGlyph.isNull() && !Action()->icon().isNull())
        SetGlyph(Action()->icon().pixmap(16, 16).toImage());
}
