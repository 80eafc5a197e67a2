/*
 * Checks how the skinned combo box looks and behaves: its button, arrow and border colours for
 * each style, where it paints the drop-down button and its arrow, the disabled and focused looks,
 * the two-ring border and the CloseUp hook. The fixture builds a shown 57 x 21 drop-down-list
 * combo with seven items on a host widget, and each test grabs its pixels. TFixedButtonCombo lets
 * a test pin the button rectangle, so the arrow's columns can be checked against fixed numbers.
 * Expected colours are written as TColor values and passed through Rgb before they are compared.
 */
#include "bitmapresource.h"
#include "buttontestsupport.h"
#include "vekcombobox.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sends the colour through ColorToRGB and then ToQColor, so an expectation written as a TColor,
// clWindow included, compares directly with QImage::pixelColor.
QColor Rgb(TColor color)
{
    return ToQColor(ColorToRGB(color));
}

// A combo box whose drop-down button lies where the test says.
class TFixedButtonCombo : public TvekComboBox
{
public:
    using TvekComboBox::TvekComboBox;
    // A null rectangle, which is the default, keeps the base class's button; any non-null one
    // replaces it both for painting and for Reported.
    QRect button;
    int closeUps = 0;
    // Only counts the calls and does not run the base CloseUp, so ClosingTheListCallsCloseUp can
    // check for exactly one call.
    void CloseUp() override { ++closeUps; }
    // Exposes the protected rectangle, so tests aim their probes at the button that is actually
    // painted.
    QRect Reported() const { return DropDownButtonRect(); }

protected:
    QRect DropDownButtonRect() const override
    {
        return button.isNull() ? TvekComboBox::DropDownButtonRect() : button;
    }
};

// The dialog's pick list: 57 x 21, DeepBlue, items "1" to "7".
class ComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host owns the combo through Qt parenting, so destroying host at teardown also frees
        // combo, which is only a borrowed pointer.
        host = std::make_unique<QWidget>();
        host->resize(120, 60);
        combo = new TFixedButtonCombo(host.get());
        // The list style makes the combo non-editable, as the last test shows, so the grabs show
        // only the skin.
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        for (int i = 1; i <= 7; ++i)
            combo->addItem(QString::number(i));
        combo->setGeometry(10, 10, 57, 21);
        // Shown so that grab paints at the real geometry and the focus test can give the combo
        // focus.
        host->show();
    }

    QImage Grab() const { return combo->grab().toImage(); }
    QRect Button() const { return combo->Reported(); }

    std::unique_ptr<QWidget> host;
    TFixedButtonCombo *combo = nullptr;
};

TEST(ComboBoxArrow, OriginOfAnOddWidthButton)
{
    // From 30 to 47: the centre is truncated, and y is half the height.
    EXPECT_EQ(TvekCustomComboBox::ArrowOrigin(QRect(QPoint(30, 0), QPoint(46, 20))),
              QPoint(34, 10));
    // Here the height is 17 and y is 17 / 2 = 8: the top offset of 2 is not added, so y is half
    // the height, not the middle row.
    EXPECT_EQ(TvekCustomComboBox::ArrowOrigin(QRect(QPoint(30, 2), QPoint(46, 18))), QPoint(34, 8));
}

TEST_F(ComboBoxTest, StyleColoursOfDeepBlue)
{
    // A new combo starts in DeepBlue. The button colour it reports is the one the pixel probes
    // below expect.
    EXPECT_EQ(combo->UIStyle(), TvekUIStyle::DeepBlue);
    EXPECT_EQ(combo->ButtonColor(), 0x00E8E8E8);
    EXPECT_EQ(combo->ArrowColor(), clBlack);
    EXPECT_EQ(combo->BorderColor(), clBlack);
}

TEST_F(ComboBoxTest, StyleColoursTable)
{
    struct Row
    {
        TvekUIStyle style;
        TColor button, border;
    };
    const Row rows[] = {
        {TvekUIStyle::MacOS, 0x00E7E7E7, 0x007F7F7F}, {TvekUIStyle::WinXP, 0x00DEEBEF, 0x00686868},
        {TvekUIStyle::Protein, 0x00FBFBFB, clBlack},  {TvekUIStyle::BlueGlass, 0x00E9D6D5, clBlack},
        {TvekUIStyle::Custom, clBlack, clBlack},
    };
    for (const Row &row : rows) {
        // Each row restyles the same combo, so the loop also checks switching from one style
        // straight to the next.
        combo->SetUIStyle(row.style);
        EXPECT_EQ(combo->ButtonColor(), row.button) << int(row.style);
        EXPECT_EQ(combo->ArrowColor(), row.border) << int(row.style);
        EXPECT_EQ(combo->BorderColor(), row.border) << int(row.style);
    }
}

TEST_F(ComboBoxTest, RestylingReplacesExplicitColours)
{
    combo->SetBorderColor(clRed);
    combo->SetArrowColor(clBlue);
    combo->SetButtonColor(clWhite);
    combo->SetUIStyle(TvekUIStyle::DeepBlue); // the same style still restyles
    EXPECT_EQ(combo->ButtonColor(), 0x00E8E8E8);
    EXPECT_EQ(combo->ArrowColor(), clBlack);
    EXPECT_EQ(combo->BorderColor(), clBlack);
}

TEST_F(ComboBoxTest, ButtonFilledAtTheReportedRectangle)
{
    const QRect b = Button();
    // At least 11 pixels wide, so the probe two columns in from the right edge stays clear of the
    // arrow.
    ASSERT_GE(b.width(), 11);
    const QImage image = Grab();
    // A pixel of the button beside the arrow, inside the border rings.
    const QPoint probe(b.right() - 2, b.top() + 3);
    EXPECT_EQ(image.pixelColor(probe), Rgb(0x00E8E8E8));
}

TEST_F(ComboBoxTest, EnabledArrowInArrowColour)
{
    combo->SetArrowColor(clRed);
    const QPoint o = TvekCustomComboBox::ArrowOrigin(Button());
    const QImage image = Grab();
    EXPECT_EQ(image.pixelColor(o), Rgb(clRed));
    // The origin and origin + 6 are the two ends of the top row, and origin + (3, 3) is the tip,
    // four rows down.
    EXPECT_EQ(image.pixelColor(o + QPoint(6, 0)), Rgb(clRed));
    EXPECT_EQ(image.pixelColor(o + QPoint(3, 3)), Rgb(clRed));
    // Beside the point of the triangle lies the button.
    EXPECT_EQ(image.pixelColor(o + QPoint(2, 3)), Rgb(0x00E8E8E8));
    EXPECT_EQ(image.pixelColor(o + QPoint(4, 3)), Rgb(0x00E8E8E8));
}

TEST_F(ComboBoxTest, DisabledArrowGreyWithWhiteShadowThenBlackAgain)
{
    combo->setEnabled(false);
    const QPoint o = TvekCustomComboBox::ArrowOrigin(Button());
    QImage image = Grab();
    EXPECT_EQ(image.pixelColor(o), Rgb(clGray));
    EXPECT_EQ(image.pixelColor(o + QPoint(3, 3)), Rgb(clGray));
    // The white shadow is the triangle shifted one pixel right and down: (6, 0) becomes (7, 1) and
    // the tip (3, 3) becomes (4, 4).
    EXPECT_EQ(image.pixelColor(o + QPoint(7, 1)), Rgb(clWhite));
    EXPECT_EQ(image.pixelColor(o + QPoint(4, 4)), Rgb(clWhite));
    EXPECT_EQ(image.pixelColor(o + QPoint(-1, 0)), Rgb(0x00E8E8E8));

    combo->setEnabled(true);
    image = Grab();
    // Enabled again, the arrow returns to the style's black and the shadow pixel at (4, 4) returns
    // to the button colour.
    EXPECT_EQ(image.pixelColor(o), Rgb(clBlack));
    EXPECT_EQ(image.pixelColor(o + QPoint(4, 4)), Rgb(0x00E8E8E8));
}

TEST_F(ComboBoxTest, OddWidthButtonArrowCoversColumns34To40)
{
    // The pinned button covers columns 30 to 46. Row 10 is half of 21, and the arrow fills columns
    // 34 to 40 of that row, as ArrowOrigin predicts.
    combo->button = QRect(30, 0, 17, 21);
    const QImage image = Grab();
    EXPECT_EQ(image.pixelColor(33, 10), Rgb(0x00E8E8E8));
    EXPECT_EQ(image.pixelColor(34, 10), Rgb(clBlack));
    EXPECT_EQ(image.pixelColor(40, 10), Rgb(clBlack));
    EXPECT_EQ(image.pixelColor(41, 10), Rgb(0x00E8E8E8));
}

// Focused, the box shows the dotted focus mark of the buttons in its text
// field, inside the border rings and left of the button; unfocused, its
// pixels are what they were.
TEST_F(ComboBoxTest, FocusMarkIsADottedRectangleInTheTextField)
{
    const QImage plain = Grab();
    // The window must be active, or setFocus does not give focus and the ASSERT below fails.
    QApplication::setActiveWindow(host.get());
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    const QImage focused = Grab();
    // The mark inverts pixels with XOR 0xFFFFFF. The pixel beside the corner is unchanged because
    // the line is dotted.
    EXPECT_EQ(PixelAt(focused, 3, 3), PixelAt(plain, 3, 3) ^ 0xFFFFFF);
    EXPECT_EQ(PixelAt(focused, 4, 3), PixelAt(plain, 4, 3)) << "dotted";
    EXPECT_EQ(PixelAt(focused, 3, 17), PixelAt(plain, 3, 17) ^ 0xFFFFFF);
    // Exactly this rectangle changes: from inside the two rings at (3, 3) to two columns left of
    // the button, and down to row 17.
    EXPECT_EQ(DiffBox(plain, focused), QRect(QPoint(3, 3), QPoint(Button().left() - 2, 17)));

    combo->clearFocus();
    // Once focus is cleared, every pixel matches the unfocused grab again.
    EXPECT_TRUE(DiffBox(plain, Grab()).isEmpty());
}

TEST_F(ComboBoxTest, TwoRingBorder)
{
    combo->SetBorderColor(clRed);
    combo->SetColor(clBlue);
    const QImage image = Grab();
    const int w = image.width(), h = image.height();
    // The outer ring in the border colour, at the corners and the middle of each side.
    for (const QPoint p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h - 1), QPoint(0, h / 2)})
        EXPECT_EQ(image.pixelColor(p), Rgb(clRed)) << p.x() << "," << p.y();
    // The inner ring, one pixel in, takes the combo's Color rather than the border colour.
    for (const QPoint p : {QPoint(1, 1), QPoint(w / 4, 1), QPoint(w - 2, h - 2), QPoint(1, h / 2)})
        EXPECT_EQ(image.pixelColor(p), Rgb(clBlue)) << p.x() << "," << p.y();
}

TEST_F(ComboBoxTest, BorderInnerRingResolvesTheSystemWindowColour)
{
    // The default Color is the system window colour, which the inner ring paints as its RGB.
    EXPECT_EQ(combo->Color(), clWindow);
    const QImage image = Grab();
    EXPECT_EQ(image.pixelColor(1, 1), Rgb(clWindow));
}

TEST_F(ComboBoxTest, CustomTurnsButtonArrowAndBorderBlack)
{
    combo->SetUIStyle(TvekUIStyle::Custom);
    const QRect b = Button();
    const QImage image = Grab();
    // The same probe as ButtonFilledAtTheReportedRectangle, now black, since Custom has no button
    // colour of its own.
    EXPECT_EQ(image.pixelColor(b.right() - 2, b.top() + 3), Rgb(clBlack));
    EXPECT_EQ(image.pixelColor(0, 0), Rgb(clBlack));
}

TEST_F(ComboBoxTest, MacOSButtonBitmapUnderTheGreyArrow)
{
    // Skipped rather than failed when the bitmap resource cannot be found.
    if (!HasBitmapResource(QStringLiteral("MACOS_COMBOBOX_BUTTON")))
        GTEST_SKIP() << "no MacOS button bitmap";
    combo->SetUIStyle(TvekUIStyle::MacOS);
    const QPoint o = TvekCustomComboBox::ArrowOrigin(Button());
    const QImage image = Grab();
    // The arrow takes the MacOS arrow colour from the style table and is drawn over the bitmap.
    EXPECT_EQ(image.pixelColor(o), Rgb(0x007F7F7F));
    EXPECT_EQ(image.pixelColor(o + QPoint(3, 3)), Rgb(0x007F7F7F));
}

TEST_F(ComboBoxTest, ClosingTheListCallsCloseUp)
{
    combo->showPopup();
    combo->hidePopup();
    // One showPopup and hidePopup pair gives exactly one CloseUp.
    EXPECT_EQ(combo->closeUps, 1);
}

} // namespace

namespace {

// The framework's default style keeps an edit field; the skin still draws over it.
TEST(ComboBoxStyle, DefaultDropDownHasAnEditFieldUnderTheSkin)
{
    QWidget host;
    auto *combo = new TvekComboBox(&host);
    combo->setGeometry(0, 0, 57, 21);
    host.show();
    // A new combo is csDropDown and editable, yet its corner pixels are the black DeepBlue border.
    // Switching to the list style makes it non-editable.
    EXPECT_EQ(combo->Style(), TComboBoxStyle::csDropDown);
    EXPECT_TRUE(combo->isEditable());
    const QImage image = combo->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(56, 20), QColor(Qt::black));
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    EXPECT_FALSE(combo->isEditable());
}

} // namespace
