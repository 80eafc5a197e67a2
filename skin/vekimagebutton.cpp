/*
 * Keeps four state pictures for a button and gives TvekCustomButton the one to paint in each
 * state. A null state picture falls back to the normal one. The picture setters do nothing for an
 * unchanged value; otherwise they reapply AutoSize and repaint. PaintPic draws the chosen picture,
 * optionally stretched to the button, and can clear the colour of its top-left pixel.
 */
#include "vekimagebutton.h"

#include "bitmapresource.h"

#include "vekbuttondraw.h"
#include "vekpublic.h"
#include "veksetter.h"

#include <QPainter>

TvekImageButton::TvekImageButton(QWidget *owner) : TvekCustomButton(owner) {}

TvekImageButton::~TvekImageButton() = default;

void TvekImageButton::SetPicNormalF(const QImage &value)
{
    if (!vekAssign(FPicNormal, value))
        return;
    AutoSizeChanged();
    Invalidate();
}

void TvekImageButton::SetPicMouseOnF(const QImage &value)
{
    if (!vekAssign(FPicMouseOn, value))
        return;
    AutoSizeChanged();
    Invalidate();
}

void TvekImageButton::SetPicMouseDownF(const QImage &value)
{
    if (!vekAssign(FPicMouseDown, value))
        return;
    AutoSizeChanged();
    Invalidate();
}

void TvekImageButton::SetPicDisabledF(const QImage &value)
{
    if (!vekAssign(FPicDisabled, value))
        return;
    AutoSizeChanged();
    Invalidate();
}

void TvekImageButton::SetStretch(bool value)
{
    if (!vekAssign(FStretch, value))
        return;
    Invalidate();
}

// The button follows the normal picture's size, whichever picture was set.
void TvekImageButton::AutoSizeChanged()
{
    // Skipped without a parent, with AutoSize off, or with no normal picture. The position is kept
    // and only width and height follow.
    if (parentWidget() && AutoSize() && !FPicNormal.isNull())
        SetBounds(x(), y(), PictureSize(FPicNormal).width(), PictureSize(FPicNormal).height());
}

void TvekImageButton::PaintPic(QPainter &canvas, const QImage &picture)
{
    // An empty picture draws nothing.
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    // The top-left pixel's colour is the one made clear when PicTransparent is set.
    const TColor mask = TopLeftColor(picture);
    // When the picture or the widget has a density other than 1, DrawPicture draws into a
    // logical-size rectangle. The path below works in raw pixels.
    if (picture.devicePixelRatio() != 1 || devicePixelRatioF() != 1) {
        const QRect dest(QPoint(0, 0), FStretch ? size() : PictureSize(picture));
        DrawPicture(canvas, dest, picture, QRect(), PicTransparent(), mask);
        return;
    }
    QImage image =
        FStretch ? picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation) : picture;
    if (PicTransparent())
        image = MaskedImage(image, mask);
    canvas.drawImage(0, 0, image);
}

QImage TvekImageButton::PaintButtonNormal()
{
    return FPicNormal;
}

QImage TvekImageButton::PaintButtonMouseOn()
{
    // A null state picture falls back to the normal one, and so do the two state methods below.
    return !FPicMouseOn.isNull() ? FPicMouseOn : FPicNormal;
}

QImage TvekImageButton::PaintButtonMouseDown()
{
    return !FPicMouseDown.isNull() ? FPicMouseDown : FPicNormal;
}

QImage TvekImageButton::PaintButtonDisabled()
{
    return !FPicDisabled.isNull() ? FPicDisabled : FPicNormal;
}
