#include "appicon.h"
#include "bitmapresource.h"
#include "programiconengine.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QList<int> Sides(const QIcon &icon)
{
    QList<int> sides;
    for (const QSize &size : icon.availableSizes())
        sides << size.width();
    return sides;
}

const QList<int> kAllSides{16, 24, 32, 48, 64, 128, 256};

} // namespace

// An icon limited to a largest side has the images up to it and draws
// larger requests with the largest it has, never scaled up.
TEST(ProgramIconEngine, ALimitedIconHasTheImagesUpToItsLargestSide)
{
    struct Case
    {
        int largest;
        QList<int> sides;
    };
    const Case cases[] = {
        {256, kAllSides}, {48, {16, 24, 32, 48}}, {50, {16, 24, 32, 48}}, {16, {16}}, {4, {16}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.largest);
        const QIcon icon(new TProgramIconEngine(c.largest));
        EXPECT_EQ(Sides(icon), c.sides);
        const int largest = c.sides.last();
        EXPECT_EQ(icon.pixmap(QSize(256, 256)).size(), QSize(largest, largest));
        EXPECT_EQ(icon.actualSize(QSize(256, 256)), QSize(largest, largest));
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    }
}

// The images are the icon's PNG files pixel for pixel, transparency and all,
// though the program decodes no PNG for them.
TEST(ProgramIconEngine, EveryImageIsItsPngPixelForPixel)
{
    for (int side : kAllSides) {
        SCOPED_TRACE(side);
        const QString png =
            QStringLiteral(QM_ICONS_DIR "/hicolor/%1x%1/apps/org.quorvel.Marlune.png").arg(side);
        const QImage expected =
            QImageReader(png, "png").read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        ASSERT_TRUE(expected.hasAlphaChannel());
        const QImage stored =
            StoredPixels(QStringLiteral(":/icons/%1x%1/org.quorvel.Marlune.pixels").arg(side));
        ASSERT_EQ(stored.format(), QImage::Format_ARGB32);
        EXPECT_EQ(stored, expected);
        const QImage drawn = QIcon(new TProgramIconEngine).pixmap(QSize(side, side)).toImage();
        EXPECT_EQ(drawn, QPixmap::fromImage(expected).toImage());
    }
}

// Before its first frame the window (and so X) has the small images only;
// after it the window has the whole icon again, and the application the
// same icon for its other windows.
TEST(ProgramWindowIcon, TheLargeImagesFollowTheFirstFrame)
{
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(120, 80);
    window.setWindowIcon(ProgramWindowIcon());
    const qint64 whole = window.windowIcon().cacheKey();

    GiveLargeIconImagesAfterFirstFrame(&window);
    EXPECT_EQ(Sides(window.windowIcon()), (QList<int>{16, 24, 32, 48}));
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.windowHandle(), nullptr);
    QDeadlineTimer deadline(10000);
    while (window.windowIcon().cacheKey() != whole && !deadline.hasExpired())
        QTest::qWait(10);

    EXPECT_EQ(window.windowIcon().cacheKey(), whole);
    EXPECT_EQ(Sides(window.windowIcon()), kAllSides);
    EXPECT_EQ(Sides(window.windowHandle()->icon()), kAllSides);
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), whole);
    QApplication::setWindowIcon(QIcon());
}
