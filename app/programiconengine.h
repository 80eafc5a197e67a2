#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

#include <map>

/*
    The program icon's images, each made when a size is first asked for:
    Qt's own icon engine decodes every image as it is added, the 256-pixel
    one included, before the window has painted anything. The build stores
    them as their pixels, so none is decoded from PNG. Each size has an
    image of its own; a size in between is scaled from the next larger one.
*/
class TProgramIconEngine : public QIconEngine
{
public:
    // The sides of the images, smallest first.
    static const QList<int> &Sides();

    // An icon with the images up to `largestSide` pixels only.
    explicit TProgramIconEngine(int largestSide = Sides().last());

    QIconEngine *clone() const override;
    QString key() const override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return false; }

private:
    int SideFor(const QSize &size) const;
    const QPixmap &Image(int side);

    QList<int> FSides;              // the sides this icon has, smallest first
    std::map<int, QPixmap> FImages; // decoded so far, by side
};
