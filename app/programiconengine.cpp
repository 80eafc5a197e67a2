/*
 * Serves the program icon from one image per side, each read through StoredPixels only when it is
 * first drawn. The constructor keeps the standard sides up to a limit, SideFor picks a side for a
 * requested size, Image caches what it reads, and pixmap scales the image down and applies the
 * style's look for the mode.
 */
#include "programiconengine.h"

#include "bitmapresource.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

const QList<int> &TProgramIconEngine::Sides()
{
    static const QList<int> sides{16, 24, 32, 48, 64, 128, 256};
    return sides;
}

TProgramIconEngine::TProgramIconEngine(int largestSide)
{
    for (int side : Sides()) {
        if (side <= largestSide)
            FSides << side;
    }
    // A limit below 16 keeps the smallest side, since SideFor and actualSize read FSides.last().
    if (FSides.isEmpty())
        FSides << Sides().first();
}

QIconEngine *TProgramIconEngine::clone() const
{
    return new TProgramIconEngine(*this);
}

QString TProgramIconEngine::key() const
{
    return QStringLiteral("TProgramIconEngine");
}

// The image drawn for a size: the smallest that is at least as large, or the
// largest there is.
int TProgramIconEngine::SideFor(const QSize &size) const
{
    // For 20×40, wanted is 40: 48 is chosen and pixmap scales it to 20×20; past the largest side
    // the last one is drawn unscaled.
    const int wanted = qMax(size.width(), size.height());
    for (int side : FSides) {
        if (side >= wanted)
            return side;
    }
    return FSides.last();
}

const QPixmap &TProgramIconEngine::Image(int side)
{
    auto found = FImages.find(side);
    if (found == FImages.end()) {
        const QImage image =
            StoredPixels(QStringLiteral(":/icons/%1x%1/org.quorvel.Marlune.pixels").arg(side));
        // std::map keeps its elements in place, so the returned reference stays valid as other
        // sides are added.
        found = FImages.emplace(side, QPixmap::fromImage(image)).first;
    }
    return found->second;
}

QPixmap TProgramIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    QPixmap image = Image(SideFor(size));
    if (image.width() > size.width() || image.height() > size.height())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // With no application object there is no style to ask.
    if (mode != QIcon::Normal && QApplication::instance()) {
        QStyleOption option;
        image = QApplication::style()->generatedIconPixmap(mode, image, &option);
    }
    return image;
}

void TProgramIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                               QIcon::State state)
{
    const QPixmap image = pixmap(rect.size(), mode, state);
    QRect target(QPoint(), image.size());
    // Centred in the rect, leaving a margin where the sizes differ.
    target.moveCenter(rect.center());
    painter->drawPixmap(target.topLeft(), image);
}

QSize TProgramIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int largest = FSides.last();
    return size.boundedTo(QSize(largest, largest));
}

QList<QSize> TProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int side : FSides)
        sizes << QSize(side, side);
    return sizes;
}
