// The rounded corners of a skinned window as the X server shapes it, at the
// scale factor the test runs with (QT_SCALE_FACTOR). The curve is cut in
// device pixels: each row's cut stays within half a pixel of the circle, where
// a mask scaled from logical pixels steps by whole logical pixels.

#include "skinnedwindow.h"
#include "tapplication.h"
#include "vekthemes.h"

#include <QGuiApplication>
#include <QRegion>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QSize NativeSize(xcb_window_t window)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), window), nullptr),
        &std::free);
    return reply ? QSize(reply->width, reply->height) : QSize();
}

QRegion BoundingShape(xcb_window_t window)
{
    std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)> reply(
        xcb_shape_get_rectangles_reply(
            Connection(), xcb_shape_get_rectangles(Connection(), window, XCB_SHAPE_SK_BOUNDING),
            nullptr),
        &std::free);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t *r = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        region += QRect(r[i].x, r[i].y, r[i].width, r[i].height);
    return region;
}

// The first and last pixel of a row that the shape holds (-1 for none).
std::pair<int, int> RowSpan(const QRegion &shape, int y, int width)
{
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
        if (!shape.contains(QPoint(x, y)))
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    return {first, last};
}

// Checks the top corners against a circle of the corner's size in device
// pixels, and every row below them at full width.
void ExpectCornersCutInDevicePixels(const QRegion &shape, QSize size, double corner)
{
    const double r = corner / 2;
    for (int y = 0; y < size.height(); ++y) {
        const double dy = r - (y + 0.5);
        const double cut = dy > 0 ? r - std::sqrt(r * r - dy * dy) : 0.0;
        const auto [first, last] = RowSpan(shape, y, size.width());
        ASSERT_LE(std::abs(first - cut), 0.5 + 1e-9) << "row " << y << " starts at " << first;
        ASSERT_EQ(last, size.width() - 1 - first) << "row " << y;
        if (dy <= 0 && y > r + 2)
            break; // the rest is the plain rectangle, checked at the bottom row
    }
    EXPECT_EQ(RowSpan(shape, size.height() - 1, size.width()), std::make_pair(0, size.width() - 1));
}

class WindowShape : public SkinnedWindowTest, public ::testing::WithParamInterface<TvekUIStyle>
{
};

TEST_P(WindowShape, RoundCornersAreCutInDevicePixels)
{
    const int corner = GetThemeInt(GetParam(), TvekThemeElement::WindowRoundCorner);
    ASSERT_GT(corner, 0);
    MakeFrame(400, 200);
    form->SetUIStyle(GetParam());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const qreal ratio = host.devicePixelRatioF();
    const auto window = xcb_window_t(host.winId());
    ExpectCornersCutInDevicePixels(BoundingShape(window), NativeSize(window), corner * ratio);

    // The shape follows the window's size.
    host.resize(host.width() + 37, host.height());
    const QSize wanted = host.size() * ratio;
    ASSERT_TRUE(QTest::qWaitFor([&] { return NativeSize(window) == wanted; }));
    QCoreApplication::processEvents();
    ExpectCornersCutInDevicePixels(BoundingShape(window), wanted, corner * ratio);
}

// The styles with round corners.
INSTANTIATE_TEST_SUITE_P(RoundStyles, WindowShape,
                         ::testing::Values(TvekUIStyle::WinXP, TvekUIStyle::BlueGlass));

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "runs under X only (platform %s)\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
