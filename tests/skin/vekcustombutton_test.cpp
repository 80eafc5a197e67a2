// The behaviour every skinned button shares, shown on the push button: the
// mouse and keyboard state machine, auto-repeat, modal results, dialog keys,
// accelerators and the caption.
#include "buttontestsupport.h"

#include "vekbutton.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST_F(PushButtonTest, PressDragOffAndReleaseOutsideGivesNoClick)
{
    // The repeat callback counts its ticks. No tick may follow the drag off, and none may follow
    // the release.
    int ticks = 0;
    button->OnMouseContinuouslyDown = [&](QObject *) { ++ticks; };
    QTest::mouseMove(button, QPoint(40, 13));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    ASSERT_TRUE(button->MouseDown());
    ASSERT_NE(button->RepeatTimer(), nullptr);

    // x 150 lies outside the button. A move there while held clears both MouseDown and MouseOn at
    // once, without waiting for a release.
    QTest::mouseMove(button, QPoint(150, 13));
    EXPECT_FALSE(button->MouseDown());
    EXPECT_FALSE(button->MouseOn());
    EXPECT_EQ(button->RepeatTimer(), nullptr) << "leaving stops the repeat";
    // The normal picture is drawn, not the pressed one and not the hover one.
    EXPECT_EQ(Middle(), PictureMiddle("DEEPBLUE_BUTTON_NORMAL"));
    EXPECT_EQ(exits, 1);

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 13));
    // Delivers any queued leave event. The exits count must still be 1, so a leave is reported
    // only once.
    QApplication::processEvents();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(exits, 1) << "the late leave after the release is not reported twice";
    // Half a second of timer time after the release must produce no repeat tick.
    AdvanceTimers(button, 500);
    EXPECT_EQ(ticks, 0);
}

TEST_F(PushButtonTest, PressLeaveAndReturnShowsHoverAndStillClicks)
{
    QTest::mouseMove(button, QPoint(40, 13));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    // Off to the left, then back on while the button is still held.
    QTest::mouseMove(button, QPoint(-15, 13));
    QTest::mouseMove(button, QPoint(40, 13));
    EXPECT_TRUE(button->MouseOn());
    EXPECT_FALSE(button->MouseDown());
    // On return the button shows the hover picture and not the pressed one, because MouseDown was
    // dropped on leaving. The release over the button still counts as a click.
    EXPECT_EQ(Middle(), PictureMiddle("DEEPBLUE_BUTTON_MOUSEON"));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(exits, 1);
}

TEST_F(PushButtonTest, ClickRunsWhileStillDrawnPressed)
{
    // Both flags are recorded from inside OnClick, so they show the state at the moment the click
    // is handled.
    bool pressedDuringClick = false;
    bool timerDuringClick = false;
    button->OnClick = [&](QObject *) {
        pressedDuringClick = button->MouseDown();
        timerDuringClick = button->RepeatTimer() != nullptr;
    };
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    // OnClick runs before the release clears the pressed look and the repeat timer. Both are
    // cleared only after it returns.
    EXPECT_TRUE(pressedDuringClick);
    EXPECT_TRUE(timerDuringClick);
    EXPECT_FALSE(button->MouseDown());
    EXPECT_EQ(button->RepeatTimer(), nullptr);
}

TEST_F(PushButtonTest, ModalLoopInOnClickSeesNoRepeat)
{
    int ticks = 0;
    button->OnMouseContinuouslyDown = [&](QObject *) { ++ticks; };
    // Time passes inside OnClick, as in a message box it shows.
    button->OnClick = [&](QObject *) { AdvanceTimers(button, 500); };
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(ticks, 0);
}

TEST_F(PushButtonTest, ClickDoesNotTakeTheFocus)
{
    auto *other = new QLineEdit(form.get());
    other->setGeometry(150, 20, 80, 20);
    other->show();
    other->setFocus();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(clicks.size(), 1u);
    // A click leaves the focus on the line edit, so a mouse click never takes the focus from
    // another control.
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(PushButtonTest, QuickSecondClickIsASecondClick)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    // The double-click event counts as a new press, so after the release there are two clicks
    // rather than one.
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(clicks.size(), 2u);
}

struct RepeatCase
{
    // Repeat interval in milliseconds, as passed to SetMouseContinuouslyDownInterval.
    int interval;
    // How long the button is held, in timer milliseconds.
    int heldMs;
    int expectedTicks;
};

// Makes gtest show a readable case instead of raw bytes when a parameter fails.
void PrintTo(const RepeatCase &c, std::ostream *os)
{
    *os << "interval " << c.interval << " held " << c.heldMs << " ms";
}

class AutoRepeatTest : public PushButtonTest, public ::testing::WithParamInterface<RepeatCase>
{
};

TEST_P(AutoRepeatTest, TicksOncePerIntervalWhileHeld)
{
    const RepeatCase c = GetParam();
    int ticks = 0;
    button->SetMouseContinuouslyDownInterval(c.interval);
    button->OnMouseContinuouslyDown = [&](QObject *sender) {
        // The callback receives the button itself as sender.
        EXPECT_EQ(sender, button);
        ++ticks;
    };
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    AdvanceTimers(button, c.heldMs);
    EXPECT_EQ(ticks, c.expectedTicks);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 13));
    AdvanceTimers(button, 1000);
    EXPECT_EQ(ticks, c.expectedTicks) << "the release stops the repeat";
}

// At 100 ms, holding for 350 ms gives ticks at 100, 200 and 300, so 3. Holding for 99 ms is less
// than one interval, so 0. An interval of zero or below gives no repeat at all.
INSTANTIATE_TEST_SUITE_P(Intervals, AutoRepeatTest,
                         ::testing::Values(RepeatCase{100, 350, 3}, RepeatCase{100, 99, 0},
                                           RepeatCase{0, 350, 0}, RepeatCase{-5, 350, 0}));

TEST_F(PushButtonTest, KeyboardPressesStartNoRepeat)
{
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    // A key press draws the button as pressed but starts no repeat timer, unlike the mouse.
    EXPECT_TRUE(button->MouseDown());
    EXPECT_EQ(button->RepeatTimer(), nullptr);
    QTest::keyRelease(button, Qt::Key_Space);
}

TEST_F(PushButtonTest, LeaveWithoutMoveStopsTheRepeat)
{
    int ticks = 0;
    button->OnMouseContinuouslyDown = [&](QObject *) { ++ticks; };
    // Only enter and leave events, with no mouse move, so this checks that leaving on its own
    // stops the repeat.
    SendEnter(button);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    AdvanceTimers(button, 150);
    SendLeave(button);
    AdvanceTimers(button, 500);
    // One tick fires in the first 150 ms. The leave stops the rest and also drops MouseDown.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(button->MouseDown());
}

TEST_F(PushButtonTest, EveryClickWritesTheModalResult)
{
    // The form starts at mrOk. The first click writes the button's result of 0 over it, and the
    // second writes mrCancel.
    form->SetModalResult(mrOk);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    button->SetModalResult(mrCancel);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    // OnClick already sees the result it wrote: 0 resets, 2 sets.
    EXPECT_EQ(clicks, (std::vector<int>{0, mrCancel}));
}

TEST_F(PushButtonTest, ButtonWithModalResultEndsAModalForm)
{
    TForm dialog;
    auto *ok = new TvekButton(&dialog);
    ok->SetModalResult(mrOk);
    bool clicked = false;
    ok->OnClick = [&](QObject *) { clicked = true; };
    // The zero-delay timer clicks once the modal loop is running. The 2000 ms timer only ends a
    // run that is still open, so a broken click fails the test instead of hanging it.
    QTimer::singleShot(0, ok, [ok] { ok->Click(); });
    QTimer::singleShot(2000, &dialog, [&dialog] { dialog.SetModalResult(mrAbort); }); // never hang
    // ShowModal returns the result the clicked button wrote to the form.
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(clicked);
}

TEST_F(PushButtonTest, SpaceAndEnterClickOnRelease)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        clicks.clear();
        button->setFocus();
        // Both keys draw the pressed picture on the press, and the click comes only on the
        // release.
        QTest::keyPress(button, key);
        EXPECT_TRUE(button->MouseDown());
        EXPECT_EQ(Middle(), PictureMiddle("DEEPBLUE_BUTTON_MOUSEDOWN"));
        EXPECT_TRUE(clicks.empty()) << "the click waits for the key to go up";
        QTest::keyRelease(button, key);
        EXPECT_FALSE(button->MouseDown());
        EXPECT_EQ(clicks.size(), 1u);
    }
}

TEST_F(PushButtonTest, AcceleratorTakesTheFocusAndClicks)
{
    button->SetCaption("&Go");
    // The ampersand in the caption marks G, so Alt+G on the form clicks the button and moves the
    // focus to it.
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(PushButtonTest, PlainLetterOnAFocusedButtonIsAnotherButtonsAccelerator)
{
    button->SetCaption("&Go");
    auto *other = new TvekButton(form.get());
    other->SetBounds(150, 20, 80, 27);
    other->SetCaption("Other");
    other->show();
    int otherClicks = 0;
    other->OnClick = [&](QObject *) { ++otherClicks; };
    other->setFocus();
    // G without Alt, typed on a different focused button, clicks the button that G marks, and not
    // the focused one.
    QTest::keyClick(other, Qt::Key_G);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(otherClicks, 0);
    // A disabled button ignores its accelerator.
    button->SetEnabled(false);
    other->setFocus();
    // Once the button is disabled, its mark clicks nothing.
    QTest::keyClick(other, Qt::Key_G);
    EXPECT_EQ(clicks.size(), 1u);
}

// The form keeps its buttons' mnemonics: in a window of thirty buttons a
// character typed on a focused one clicks the button it marks, and no short
// cut of the window that is no button's mnemonic.
TEST(ButtonMnemonics, ACharacterOnAFocusedButtonClicksTheButtonItMarks)
{
    // Thirty buttons in rows of six, each marked with one character from marks. Index 16 is Q and
    // index 28 is the digit 2.
    const auto form = MakeHostForm();
    const QString marks = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    std::vector<TvekButton *> buttons;
    std::vector<int> clicks(marks.size());
    for (int i = 0; i < marks.size(); ++i) {
        auto *button = new TvekButton(form.get());
        button->SetBounds(10 * (i % 6), 30 * (i / 6), 10, 27);
        button->SetTabStop(true);
        button->SetCaption(QStringLiteral("&") + marks[i]);
        // Each button increments its own slot, so the expected vector shows exactly which button
        // was clicked.
        button->OnClick = [&clicks, i](QObject *) { ++clicks[i]; };
        button->show();
        buttons.push_back(button);
    }
    int foreign = 0;
    // A window shortcut that is no button's mark, used to check that typing 5 on a button does not
    // trigger it.
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+5")), form.get());
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++foreign; });

    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Q);
    std::vector<int> expected(marks.size());
    expected[16] = 1;
    EXPECT_EQ(clicks, expected);
    // The accelerator also moves the focus to the button it clicks, so the next key is sent to
    // buttons[16].
    EXPECT_TRUE(buttons[16]->hasFocus());
    QTest::keyClick(buttons[16], '2');
    expected[28] = 1;
    EXPECT_EQ(clicks, expected);
    QTest::keyClick(buttons[28], '5');
    EXPECT_EQ(foreign, 0);
    EXPECT_EQ(clicks, expected);
    // A button whose caption changes carries its new mark only.
    buttons[3]->SetCaption(QStringLiteral("&5"));
    QTest::keyClick(buttons[28], 'D');
    QTest::keyClick(buttons[28], '5');
    expected[3] = 1;
    EXPECT_EQ(clicks, expected);
}

TEST_F(PushButtonTest, DefaultAndCancelAnswerEnterAndEscape)
{
    auto *edit = new QLineEdit(form.get());
    edit->setGeometry(150, 60, 80, 20);
    edit->show();
    auto *cancel = new TvekButton(form.get());
    cancel->SetBounds(150, 20, 80, 27);
    cancel->show();
    int cancels = 0;
    cancel->OnClick = [&](QObject *) { ++cancels; };
    // The Default button answers Enter and the Cancel button answers Escape, even while a line
    // edit has the focus.
    button->SetDefault(true);
    cancel->SetCancel(true);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1u);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // A focused button hands Enter to the Default button.
    cancel->setFocus();
    // Keypad Enter pressed on the focused Cancel button still goes to the Default button, and does
    // not click the Cancel button.
    QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(cancels, 1);
    // Shift, Ctrl or Alt held: no dialog key.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(cancels, 1);
    // A Default button that cannot take the focus does not answer.
    button->SetEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 2u);
}

// Hover repaints only when the look changes: the first move off a held
// button shows the normal look, further moves outside paint nothing.
TEST_F(PushButtonTest, MovesOutsideRepaintOnlyWhenTheLookChanges)
{
    // Counts paint events on the button and passes every event on unchanged.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QTest::mouseMove(button, QPoint(40, 13));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 13));
    button->installEventFilter(&counter);
    // Builds the move with the left button among the held buttons, so the button sees a drag
    // rather than a plain hover.
    const auto moveHeld = [&](int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 13), button->mapToGlobal(QPointF(x, 13)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
    };
    moveHeld(120);
    EXPECT_FALSE(button->MouseDown());
    EXPECT_GT(counter.paints, 0) << "the look changed";
    const int paints = counter.paints;
    // Thirteen more moves, at x 121, 124 and so on up to 157, all outside the button.
    for (int x = 121; x < 160; x += 3)
        moveHeld(x);
    EXPECT_EQ(counter.paints, paints) << "nothing changed outside";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 13));
}

TEST_F(PushButtonTest, UnloadablePictureFallsBackToBlank74x21)
{
    button->SetColor(clRed);
    button->SetPicNormal("NO_SUCH_PICTURE");
    const QImage shot = Grab(button);
    // The fallback is a white 74 x 21 blank: (73, 20) is its last pixel. (74, 21) lies just past
    // it and shows the red Color.
    EXPECT_EQ(PixelAt(shot, 5, 5), Rgb(255, 255, 255));
    EXPECT_EQ(PixelAt(shot, 73, 20), Rgb(255, 255, 255));
    EXPECT_EQ(PixelAt(shot, 74, 21), Rgb(255, 0, 0));
    // AutoSize takes the size of the blank.
    button->SetAutoSize(true);
    EXPECT_EQ(button->size(), QSize(74, 21));
    // Another module carries no pictures either.
    button->SetPicNormal("DEEPBLUE_BUTTON_NORMAL");
    // A picture that loads from the default module turns blank once ResHandle points somewhere
    // else.
    button->SetResHandle(0x1234);
    EXPECT_EQ(button->ResHandle(), 0x1234u);
    EXPECT_EQ(PixelAt(Grab(button), 5, 5), Rgb(255, 255, 255));
}

TEST_F(PushButtonTest, CaptionMovesOnePixelWhilePressed)
{
    button->SetFont(CrispFont());
    // The DiffBox between a grab without a caption and one with it gives the caption's bounding
    // box.
    const QImage bare = Grab(button);
    button->SetCaption("OK");
    const QRect normal = DiffBox(bare, Grab(button));
    ASSERT_FALSE(normal.isEmpty());
    // Forces the pressed look and keeps the hover state as it was. The bare grab is then taken
    // again in that look, so only the text differs.
    TvekButtonLook::Show(button, button->MouseOn(), true);
    button->SetCaption(QString());
    const QImage barePressed = Grab(button);
    button->SetCaption("OK");
    const QRect pressed = DiffBox(barePressed, Grab(button));
    // Pressed, the same text box is shifted exactly one pixel right and one pixel down.
    EXPECT_EQ(pressed, normal.translated(1, 1));
}

TEST_F(PushButtonTest, DisabledCaptionIsEmbossedWhiteOnGrey)
{
    button->SetFont(CrispFont());
    button->SetEnabled(false);
    const QImage bare = Grab(button);
    button->SetCaption("OK");
    const QImage shot = Grab(button);
    const QRect text = DiffBox(bare, shot);
    ASSERT_FALSE(text.isEmpty());
    // Disabled text shows both the grey copy and the white copy within the text box.
    EXPECT_TRUE(HasPixel(shot, text, Rgb(0x80, 0x80, 0x80)));
    EXPECT_TRUE(HasPixel(shot, text, Rgb(255, 255, 255)));
    // The white copy lies one pixel right and down: the last row is white only.
    EXPECT_TRUE(
        HasPixel(shot, QRect(text.left(), text.bottom(), text.width(), 1), Rgb(255, 255, 255)));
    EXPECT_FALSE(
        HasPixel(shot, QRect(text.left(), text.bottom(), text.width(), 1), Rgb(0x80, 0x80, 0x80)));
}

TEST_F(PushButtonTest, BlankCaptionDrawsNoText)
{
    const QImage bare = Grab(button);
    // A caption of spaces only changes no pixel.
    button->SetCaption("   ");
    EXPECT_TRUE(DiffBox(bare, Grab(button)).isEmpty());
}

} // namespace
