/*
 * Shows a range control's position as a filled part inside a one-pixel border. The base class
 * reports bound and position changes through BoundsChanged and PositionSet, and both lead to
 * UpdateLayout, which computes FDoneRect. paintEvent draws the background, the filled part from
 * the bar picture, and the border into a buffer. A UI style other than Custom loads its picture
 * and colours from the theme; with Custom, the values set by hand stay.
 */
#include "vekprogressbar.h"

#include "vekaccessibleevent.h"
#include "vekpublic.h"
#include "veksetter.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

TvekProgressBar::TvekProgressBar(QWidget *owner) : TvekRangeControl(owner, TBounds::Ordered)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse events pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(150, 16);
    SetUIStyle(GetVEKFormStyle(owner));
}

// Max stays at or above Min; the position follows into the new range.
void TvekProgressBar::BoundsChanged()
{
    SetPosition(Position());
    // The layout is recomputed even when the position did not move, since the same position now
    // covers another share of the bar.
    UpdateLayout();
}

void TvekProgressBar::PositionSet(bool changed)
{
    // A position set to its old value neither relayouts nor reports a change.
    if (!changed)
        return;
    UpdateLayout();
    VekNotifyValueChanged(this, Position());
}

void TvekProgressBar::SetOrientation(TvekProgressBarOrientation value)
{
    if (!vekAssign(FOrientation, value))
        return;
    LoadPictures();
    UpdateLayout();
}

void TvekProgressBar::SetUIStyle(TvekUIStyle value)
{
    // There is no unchanged-value check, so setting the same style again reloads the theme's
    // picture and colours over any set by hand.
    FUIStyle = value;
    LoadPictures();
    update();
}

void TvekProgressBar::SetColor(TColor value)
{
    if (!vekAssign(FColor, value))
        return;
    update();
}

void TvekProgressBar::SetBorderColor(TColor value)
{
    if (!vekAssign(FBorderColor, value))
        return;
    update();
}

void TvekProgressBar::SetBarImage(const QImage &value)
{
    FBarImage = value;
    update();
}

void TvekProgressBar::LoadPictures()
{
    if (FUIStyle == TvekUIStyle::Custom)
        return;
    FBarImage = LoadThemeBitmap(FUIStyle, FOrientation == vekVertical
                                              ? TvekThemeElement::ProgressBarVerticalPic
                                              : TvekThemeElement::ProgressBarPic);
    FColor = GetThemeColor(FUIStyle, TvekThemeElement::ControlColor);
    FBorderColor = GetThemeColor(FUIStyle, TvekThemeElement::ControlBorderColor);
}

int TvekProgressBar::Percent() const
{
    // An empty range gives 0 rather than dividing by zero.
    if (Max() == Min())
        return 0;
    // 64-bit arithmetic keeps the differences and the product with 100 from overflowing. Example:
    // Min 0, Max 200, Position 50 gives 5000 / 200 = 25.
    return static_cast<int>((std::int64_t(Position()) - Min()) * 100 /
                            (std::int64_t(Max()) - Min()));
}

void TvekProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateLayout();
}

// The done part inside the one-pixel border, its length in proportion.
void TvekProgressBar::UpdateLayout()
{
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const bool vertical = FOrientation == vekVertical;
    const std::int64_t room = vertical ? inside.height() : inside.width();
    // Example: width 150 gives an inside width of 148. Min 0, Max 100, Position 25 gives 25 * 148
    // / 100 = 37 pixels.
    const std::int64_t length =
        Max() == Min() ? 0
                       : (std::int64_t(Position()) - Min()) * room / (std::int64_t(Max()) - Min());
    QRect done = inside;
    // Vertical bars fill from the bottom. Example: height 16 gives inside rows 1..14, and a length
    // of 7 gives a top of 14 + 1 - 7 = 8, covering rows 8..14.
    if (vertical)
        done.setTop(inside.bottom() + 1 - static_cast<int>(length));
    else
        done.setWidth(static_cast<int>(length));
    // An unchanged rectangle triggers no repaint.
    if (done == FDoneRect)
        return;
    FDoneRect = done;
    update();
}

// The picture is three parts along the bar: the ends keep their size, the
// middle stretches. The vertical picture is turned, drawn as a horizontal
// one, and turned back.
void TvekProgressBar::DrawDone(QPainter &canvas) const
{
    if (FBarImage.isNull() || FDoneRect.isEmpty())
        return;
    if (FOrientation == vekHorizontal) {
        SpitDrawHorizontal(FBarImage, canvas, FDoneRect, false);
        return;
    }
    QImage picture = FBarImage.convertToFormat(QImage::Format_ARGB32);
    RoundPicture3(picture);
    // The strip at the picture's own density, measured in logical pixels.
    const qreal k = picture.devicePixelRatio();
    // The strip is the filled part with width and height swapped, so the horizontal drawing fills
    // it lengthwise. Example: a 14x37 filled part gives a 37x14 strip, times k in device pixels.
    QImage strip(FDoneRect.size().transposed() * k, QImage::Format_ARGB32);
    strip.setDevicePixelRatio(k);
    // A new QImage holds undefined pixels, so the strip is cleared first.
    strip.fill(Qt::transparent);
    QPainter stripCanvas(&strip);
    SpitDrawHorizontal(picture, stripCanvas, QRect(QPoint(0, 0), FDoneRect.size().transposed()),
                       false);
    // The painter ends before RoundPicture changes the strip.
    stripCanvas.end();
    RoundPicture(strip);
    canvas.drawImage(FDoneRect.topLeft(), strip);
}

void TvekProgressBar::paintEvent(QPaintEvent *)
{
    // At the screen's density, so the bar's picture keeps its detail.
    const qreal ratio = devicePixelRatioF();
    QImage buffer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(ratio);
    QPainter canvas(&buffer);
    // The fill covers the whole buffer, so no uninitialised pixel reaches the screen.
    canvas.fillRect(rect(), ToQColor(FColor));
    DrawDone(canvas);
    canvas.setPen(ToQColor(FBorderColor));
    // Shrunk by one pixel so the one-pixel outline stays inside the widget. Example: a 150x16 bar
    // gives a rectangle from (0,0) to (149,15).
    canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    canvas.end();
    QPainter(this).drawImage(0, 0, buffer);
}
