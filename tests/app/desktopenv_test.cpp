// Behaviour that depends on the environment the program starts in: run once
// per environment by CTest (see CMakeLists.txt), with the expectation passed
// in QM_EXPECT_SCALE.
#include "apptestfixture.h"

#include "dialogservices.h"
#include "mouseinput.h"
#include "vektitlebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace {

// The plain box of the real dialog services, read and closed from a timer
// running in its own event loop.
QStringList PlainBoxButtonTexts()
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QMessageBox::StandardButton which : {QMessageBox::Ok, QMessageBox::Cancel}) {
            if (QAbstractButton *button = box->button(which))
                texts << button->text();
        }
        box->reject();
    });
    poll.start();
    DialogServices().MessageBox(QStringLiteral("不能打开文件!"), QStringLiteral("出错"));
    return texts;
}

// Whether the device pixels of one row (or column) from `from` to `to`,
// both included, all have one colour: a line with no seam where the pieces
// of the skin meet.
bool OneColour(const QImage &image, QPoint from, QPoint to)
{
    const QPoint step(from.x() == to.x() ? 0 : 1, from.x() == to.x() ? 1 : 0);
    const QRgb first = image.pixel(from);
    for (QPoint p = from; p.x() <= to.x() && p.y() <= to.y(); p += step)
        if (image.pixel(p) != first) {
            ADD_FAILURE() << "seam at device pixel (" << p.x() << ", " << p.y() << ")";
            return false;
        }
    return true;
}

// The scale factor this run expects (QM_EXPECT_SCALE), 0 when none is set.
double ExpectedScale()
{
    const QByteArray expected = qgetenv("QM_EXPECT_SCALE");
    return expected.isEmpty() ? 0 : expected.toDouble();
}

// The window grabbed at the factor: the factor times its logical size in
// device pixels, give or take one.
QImage GrabbedAtScale(QWidget &window, double scale)
{
    const QImage image = window.grab().toImage();
    EXPECT_NEAR(image.width(), window.width() * scale, 1);
    EXPECT_NEAR(image.height(), window.height() * scale, 1);
    return image;
}

int Device(int logical, double scale)
{
    return int(std::lround(logical * scale));
}

} // namespace

TEST(DesktopEnvironment, ThePlainBoxButtonsAreInChinese)
{
    EXPECT_EQ(PlainBoxButtonTexts(), (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}))
        << "LANG=" << qgetenv("LANG").constData();
}

// The factor is used as given: the window keeps its logical layout and has
// the factor times its pixels; the frame's border and the title bar's edges
// stay unbroken lines of one colour.
TEST(DesktopEnvironment, ScaleFactorsAreHonouredAndTheFrameHasNoSeams)
{
    const double scale = ExpectedScale();
    if (scale == 0)
        GTEST_SKIP() << "QM_EXPECT_SCALE is not set";
    TForm1 form;
    form.Show();
    EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), scale);
    EXPECT_EQ(form.size(), QSize(720, 328));
    const QImage image = GrabbedAtScale(form, scale);

    const auto *bar = form.findChild<TvekTitleBar *>();
    ASSERT_NE(bar, nullptr);
    const QRect r(bar->mapTo(&form, QPoint(0, 0)), bar->size());
    const int left = Device(r.x(), scale), right = Device(r.x() + r.width(), scale) - 1;
    const int top = Device(r.y(), scale), bottom = Device(r.y() + r.height(), scale) - 1;
    EXPECT_TRUE(OneColour(image, QPoint(left, top), QPoint(right, top))) << "title bar, top";
    EXPECT_TRUE(OneColour(image, QPoint(left, bottom), QPoint(right, bottom)))
        << "title bar, bottom";
    const int w = image.width(), h = image.height();
    EXPECT_TRUE(OneColour(image, QPoint(0, bottom + 1), QPoint(0, h - 1))) << "left border";
    EXPECT_TRUE(OneColour(image, QPoint(w - 1, bottom + 1), QPoint(w - 1, h - 1)))
        << "right border";
    EXPECT_TRUE(OneColour(image, QPoint(0, h - 1), QPoint(w - 1, h - 1))) << "bottom border";
    EXPECT_EQ(image.pixel(0, h - 1), image.pixel(0, bottom + 1)) << "border colour";
}

// A drag of the bottom-right corner by the frame's own sizing (no window
// manager offscreen) at the factor: the window follows and paints.
TEST(DesktopEnvironment, ScaleFactorsAndAResizeByTheBorder)
{
    const double scale = ExpectedScale();
    if (scale == 0)
        GTEST_SKIP() << "QM_EXPECT_SCALE is not set";
    TForm1 form;
    form.Show();
    const QPoint corner(719, 327);
    SendMouse(&form, QEvent::MouseButtonPress, corner);
    SendMouse(&form, QEvent::MouseMove, corner + QPoint(40, 30));
    SendMouse(&form, QEvent::MouseButtonRelease, corner + QPoint(40, 30));
    EXPECT_EQ(form.size(), QSize(760, 358));
    const QImage image = GrabbedAtScale(form, scale);
    const int w = image.width(), h = image.height();
    EXPECT_TRUE(OneColour(image, QPoint(0, h - 1), QPoint(w - 1, h - 1))) << "bottom border";
}
