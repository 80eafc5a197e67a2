/*
 * Drawing helpers for skinned buttons: a picture whose top-left colour counts as transparent, a
 * disabled look embossed from a picture's ink, a dotted XOR focus rectangle, and a rectangle built
 * from exclusive edges.
 */
#include "vekbuttondraw.h"

#include "bitmapresource.h"
#include "vekpublic.h"

#include <QPainter>

TColor TopLeftColor(const QImage &picture)
{
    // MaskedImage treats this colour as transparent.
    return FromQColor(QColor::fromRgb(picture.pixel(0, 0)));
}

namespace {

// The picture's ink (every pixel that is neither left out nor white) in one colour.
QImage InkImage(const QImage &image, const QColor &color)
{
    QImage ink(image.size(), QImage::Format_ARGB32);
    ink.setDevicePixelRatio(image.devicePixelRatio());
    ink.fill(Qt::transparent);
    const QRgb paint = color.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // White and fully transparent pixels stay clear, so only the drawn lines turn into
            // ink.
            if (qAlpha(p) != 0 && (p & RGB_MASK) != 0xFFFFFF)
                ink.setPixel(x, y, paint);
        }
    return ink;
}

} // namespace

void DrawImageList(QPainter &canvas, const QPoint &at, const QImage &picture, bool masked,
                   bool enabled)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    // In the masked case, pixels in the picture's top-left colour are left out.
    const QImage image = masked ? MaskedImage(picture, TopLeftColor(picture)) : picture;
    // In logical pixels: the picture covers its logical size and the greyed
    // shadow lies one logical pixel to the lower right.
    const QRect r(at, PictureSize(picture));
    if (enabled) {
        DrawPicture(canvas, r, image);
        return;
    }
    // The highlight goes first, so the shadow covers it except along the lower and right edges.
    DrawPicture(canvas, r.translated(1, 1), InkImage(image, ToQColor(clBtnHighlight)));
    DrawPicture(canvas, r, InkImage(image, ToQColor(clBtnShadow)));
}

void DrawFocusRect(QPainter &canvas, const QRect &r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    canvas.save();
    // XOR lets the same rectangle drawn twice erase itself.
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.setPen(QPen(Qt::white, 1));
    const auto dot = [&](int x, int y) {
        // Dots follow the parity of x + y from the corner, so the pattern runs on unbroken round
        // the corners.
        if ((x - r.left() + y - r.top()) % 2 == 0)
            canvas.drawPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        // A one-row rectangle is dotted once; a second pass would XOR the dots away.
        if (r.bottom() != r.top())
            dot(x, r.bottom());
    }
    // The sides skip the top and bottom rows, which are already dotted.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left())
            dot(r.right(), y);
    }
    canvas.restore();
}

QRect EdgesRect(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive: EdgesRect(2, 2, 80, 27) covers x 2 to 79 and y 2 to 26.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
