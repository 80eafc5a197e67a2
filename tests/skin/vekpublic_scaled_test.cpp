// The skin at a scale factor of 2 (this binary's main asks for it): every
// control of every style draws its pictures from their 2x drawings, so each
// shows detail finer than a logical pixel, which a 1x picture doubled never
// does. Also the painting helpers' logical geometry on 2x pictures.
#include "bitmapresource.h"
#include "mouseinput.h"
#include "tform.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "vekform.h"
#include "vekimagepanel.h"
#include "vekpublic.h"
#include "vekscrollbar.h"
#include "vektrackbar.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const TvekUIStyle kStyles[] = {TvekUIStyle::MacOS, TvekUIStyle::WinXP, TvekUIStyle::DeepBlue,
                               TvekUIStyle::Protein, TvekUIStyle::BlueGlass};

// The device pixels of a widget's logical rectangle, grabbed at 2x.
QImage GrabPart(QWidget *widget, const QRect &logical)
{
    const QImage image = widget->grab(logical).toImage();
    EXPECT_EQ(image.size(), logical.size() * 2) << "not grabbed at 2x";
    return image;
}

// The image is not the 1x picture doubled: some 2 x 2 block of device
// pixels, aligned to the logical grid, holds more than one colour.
bool NotDoubled(const QImage &image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return true;
        }
    return false;
}

// A window of the style with a skinned frame, shown.
struct TStyledWindow
{
    explicit TStyledWindow(TvekUIStyle style)
    {
        frame = new TvekForm(&host);
        frame->SetUIStyle(style);
        frame->SetWidth(420);
        frame->SetHeight(260);
        host.show();
    }
    TForm host;
    TvekForm *frame;
};

// A control of the style placed on the window and shown.
template <typename T> T *Place(TStyledWindow &window, TvekUIStyle style, const QRect &r)
{
    auto *control = new T(window.frame);
    control->SetUIStyle(style);
    control->setGeometry(r);
    control->show();
    return control;
}

// The combo box with its drop-down button's rectangle in reach.
class TComboBox : public TvekComboBox
{
public:
    using TvekComboBox::TvekComboBox;
    using TvekCustomComboBox::DropDownButtonRect;
};

class ScaledStyle : public ::testing::TestWithParam<TvekUIStyle>
{
protected:
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 2.0); }
};

TEST_P(ScaledStyle, TitleBarSectionsAndButtons)
{
    TStyledWindow window(GetParam());
    TvekTitleBar *bar = window.frame->TitleBar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.host));
    // The client section between the caption's end and the buttons.
    const int buttonsLeft = bar->width() - 100;
    EXPECT_TRUE(NotDoubled(GrabPart(bar, QRect(buttonsLeft - 60, 0, 50, bar->height()))))
        << "sections";
    const std::vector<QRect> buttons = bar->ButtonRects();
    ASSERT_FALSE(buttons.empty());
    for (const QRect &r : buttons)
        EXPECT_TRUE(NotDoubled(GrabPart(bar, r))) << "button at " << r.x();
}

TEST_P(ScaledStyle, PushButtonInEachState)
{
    TStyledWindow window(GetParam());
    auto *button = Place<TvekButton>(window, GetParam(), QRect(20, 60, 90, 30));
    EXPECT_TRUE(NotDoubled(GrabPart(button, button->rect()))) << "normal";
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->MouseOn());
    EXPECT_TRUE(NotDoubled(GrabPart(button, button->rect()))) << "mouse on";
    Press(button, QPoint(5, 5));
    ASSERT_TRUE(button->MouseDown());
    EXPECT_TRUE(NotDoubled(GrabPart(button, button->rect()))) << "pressed";
    Release(button, QPoint(5, 5));
}

TEST_P(ScaledStyle, CheckBoxAndRadioButton)
{
    TStyledWindow window(GetParam());
    auto *check = Place<TvekCheckBox>(window, GetParam(), QRect(20, 60, 120, 20));
    check->SetChecked(true);
    auto *radio = Place<TvekRadioButton>(window, GetParam(), QRect(20, 90, 120, 20));
    radio->SetChecked(true);
    for (TvekCustomButtonEx *box :
         {static_cast<TvekCustomButtonEx *>(check), static_cast<TvekCustomButtonEx *>(radio)})
        EXPECT_TRUE(NotDoubled(GrabPart(box, box->CheckRect()))) << box->metaObject()->className();
}

TEST_P(ScaledStyle, ScrollBarArrowsAndThumb)
{
    TStyledWindow window(GetParam());
    auto *bar = Place<TvekScrollBar>(window, GetParam(), QRect(300, 40, 17, 200));
    for (QWidget *arrow :
         {static_cast<QWidget *>(bar->TopButton()), static_cast<QWidget *>(bar->BottomButton())})
        EXPECT_TRUE(NotDoubled(GrabPart(arrow, arrow->rect()))) << "arrow";
    QWidget *thumb = bar->Track()->Slider();
    ASSERT_GT(thumb->height(), 0);
    EXPECT_TRUE(NotDoubled(GrabPart(thumb, thumb->rect()))) << "thumb";
}

TEST_P(ScaledStyle, ComboBoxButton)
{
    TStyledWindow window(GetParam());
    auto *combo = Place<TComboBox>(window, GetParam(), QRect(20, 120, 150, 21));
    EXPECT_TRUE(NotDoubled(GrabPart(combo, combo->DropDownButtonRect())));
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, ScaledStyle, ::testing::ValuesIn(kStyles));

TEST(ScaledPictures, MessageIconsAreDrawnForTwiceTheDensity)
{
    for (const char *name :
         {"MSGDLG_WARNING", "MSGDLG_ERROR", "MSGDLG_INFORMATION", "MSGDLG_QUESTION"}) {
        const QImage picture = LoadBitmapResource(QString::fromLatin1(name));
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(PictureSize(picture), PictureSize(LoadBitmapResource(name, 1))) << name;
        QLabel label;
        label.setPixmap(QPixmap::fromImage(MaskedImage(picture)));
        label.resize(PictureSize(picture));
        EXPECT_TRUE(NotDoubled(GrabPart(&label, label.rect()))) << name;
    }
}

// SpitDraw cuts a 2x picture at its logical slices: drawn into its own
// logical size on a 2x canvas it gives back the picture pixel for pixel
// where the corners lie.
TEST(ScaledPictures, SpitDrawKeepsTheCornersOfA2xPicture)
{
    const QImage picture = LoadBitmapResource(QStringLiteral("DEEPBLUE_BUTTON_NORMAL"), 2);
    ASSERT_EQ(picture.devicePixelRatio(), 2.0);
    const QSize logical = PictureSize(picture);
    ASSERT_EQ(logical, QSize(74, 21));
    QImage canvas(QSize(80, 27) * 2, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        SpitDraw(picture, p, QRect(0, 0, 80, 27), false);
    }
    // Top-left corner 37 x 10 logical, bottom-right 36 x 9 at (44, 18).
    EXPECT_EQ(canvas.copy(0, 0, 74, 20), picture.copy(0, 0, 74, 20));
    EXPECT_EQ(canvas.copy(88, 36, 72, 18), picture.copy(76, 24, 72, 18));
}

// Tiles lie at the picture's logical size.
TEST(ScaledPictures, TileDrawStepsByTheLogicalSize)
{
    QImage tile(QSize(8, 8) * 2, QImage::Format_RGB32);
    tile.setDevicePixelRatio(2);
    tile.fill(Qt::white);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    QImage canvas(QSize(20, 20) * 2, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        TileDraw(p, tile, QRect(0, 0, 20, 20));
    }
    for (const QPoint at : {QPoint(0, 0), QPoint(16, 0), QPoint(16, 16), QPoint(32, 32)})
        EXPECT_EQ(canvas.pixel(at), qRgb(255, 0, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 255, 255));
}

// A quarter turn keeps the picture's density.
TEST(ScaledPictures, RoundPictureKeepsTheRatio)
{
    QImage picture = LoadBitmapResource(QStringLiteral("DEEPBLUE_SCROLLBAR_TRACK"), 2);
    const QSize before = PictureSize(picture);
    RoundPicture(picture);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(PictureSize(picture), before.transposed());
    RoundPicture3(picture);
    EXPECT_EQ(picture, LoadBitmapResource(QStringLiteral("DEEPBLUE_SCROLLBAR_TRACK"), 2));
}

} // namespace

namespace {

// The caption's application icon is the 32-pixel drawing where 16 logical
// pixels are 32 device pixels, not the 16-pixel icon doubled.
TEST(ScaledPictures, CaptionIconIsDrawnForItsDeviceSize)
{
    TStyledWindow window(TvekUIStyle::DeepBlue);
    TvekTitleBar *bar = window.frame->TitleBar();
    bar->SetDrawAppIcon(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.host));
    const QRect box = bar->ButtonRects().front();
    const QImage icon = GrabPart(bar, QRect(box.x() + 3, box.y(), 16, 16));
    EXPECT_TRUE(NotDoubled(icon));
    // Where the 32-pixel drawing is opaque, the grab shows it pixel for pixel.
    const QImage drawn = LoadBitmapResource(QStringLiteral("MAINICON"), 1);
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    int same = 0, opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if ((drawn.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                continue;
            ++opaque;
            same += (icon.pixel(x, y) & 0xFFFFFF) == (drawn.pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_GT(opaque, 200);
    EXPECT_GT(same, opaque * 9 / 10);
}

} // namespace
