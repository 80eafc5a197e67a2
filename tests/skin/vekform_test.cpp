/*
 * Tests for TvekForm, a skinned frame placed in a host TForm, which sizes the host around its
 * panel and draws the border. It also answers border hit tests and resize drags, and carries a
 * title bar, an optional menu bar and that menu's short cuts. Most tests use the fixture's host
 * and form, built from a 718 x 327 panel. Tests that need real cursors, activation or key input
 * show the host first. The key tests make the window active through TypeIn before typing.
 */
#include "vekform.h"

#include "bitmapresource.h"
#include "mouseinput.h"
#include "scripteddialogservices.h"
#include "skinnedwindow.h"
#include "tform.h"
#include "vekbutton.h"
#include "vekpublic.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The program's main window: a form whose panel is 718 x 327.
class MainWindowFrame : public SkinnedWindowTest
{
protected:
    void SetUp() override { MakeFrame(718, 327); }

    // Collects the message boxes the frame raises; FormPanelCannotBeTheFrameItself reads back
    // their text and kind.
    ScriptedDialogServices dialogs;
};

TEST_F(MainWindowFrame, DeepBlueDefaults)
{
    EXPECT_EQ(form->UIStyle(), TvekUIStyle::DeepBlue);
    EXPECT_FALSE(form->UIStyleAutoUpdateSub());
    EXPECT_EQ(form->BorderColor(), clBlack);
    EXPECT_EQ(form->BorderWidth(), 1);
    // TColor holds no alpha, so the same colour shows as 0xFFE8E8E8 when painted.
    EXPECT_EQ(form->Color(), TColor(0x00E8E8E8));
    EXPECT_EQ(form->MenuBarColor(), TColor(0x00E8E8E8));
    EXPECT_EQ(form->MenuBarHeight(), 22);
    EXPECT_TRUE(form->TitleBarVisible());
    EXPECT_EQ(form->TitleBar()->height(), 32);
    EXPECT_EQ(form->TitleBar()->geometry(), QRect(0, 0, 718, 32));
    EXPECT_EQ(host.minimumWidth(), 130);
    EXPECT_EQ(host.minimumHeight(), 50);
    EXPECT_EQ(host.maximumSize(), GetWorkAreaRect().size());
    EXPECT_TRUE(host.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(GetVEKFormStyle(&host), TvekUIStyle::DeepBlue);
    EXPECT_EQ(GetVEKFormColor(&host), TColor(0x00E8E8E8));
}

TEST_F(MainWindowFrame, HostSizedAroundThePanel)
{
    // With a one-pixel border the host is the panel plus 1 at left and right but only 1 at the
    // bottom: 718 + 2 = 720 and 327 + 1 = 328. The panel starts at y = 0 because the title bar
    // takes the top edge.
    EXPECT_EQ(host.size(), QSize(720, 328));
    EXPECT_EQ(form->geometry(), QRect(1, 0, 718, 327));
    EXPECT_EQ(form->Width(), 718);
    EXPECT_EQ(form->Height(), 327);
    // Resizing the host re-aligns the panel.
    host.show();
    host.resize(600, 300);
    // 600 - 2 = 598 wide and 300 - 1 = 299 high, still at (1, 0).
    EXPECT_EQ(form->geometry(), QRect(1, 0, 598, 299));
    // Without the title bar the border shows at the top as well.
    form->SetTitleBarVisible(false);
    // The top border now costs a pixel too: 300 - 2 = 298 high, starting at y = 1.
    EXPECT_EQ(form->geometry(), QRect(1, 1, 598, 298));
    EXPECT_FALSE(form->TitleBar()->isVisible());
}

TEST(FrameSizing, ThreePixelBorderGrowsTheHostByOneEachTime)
{
    TForm host;
    TvekForm form(&host);
    form.SetUIStyle(TvekUIStyle::WinXP);
    EXPECT_EQ(form.BorderWidth(), 3);
    form.SetWidth(400);
    form.SetHeight(200);
    // A WinXP border of 3 on three sides: 400 + 6 = 406 wide. The panel comes out 201 high, and
    // 201 + 3 = 204.
    EXPECT_EQ(host.size(), QSize(406, 204));
    EXPECT_EQ(form.geometry(), QRect(3, 0, 400, 201));
    const int h = host.height();
    // Setting the height to its current value still adds one pixel to the host, and it does so
    // again on each call.
    form.SetHeight(form.Height());
    EXPECT_EQ(host.height(), h + 1);
    form.SetHeight(form.Height());
    EXPECT_EQ(host.height(), h + 2);
}

TEST_F(MainWindowFrame, PaintsBorderAndPanel)
{
    const QImage image = host.grab().toImage();
    const QRgb borderColor = 0xFF000000, panel = 0xFFE8E8E8;
    // Column 0, column 719 and row 327 are the border. Columns 1 to 718 and rows up to 326 are the
    // panel.
    EXPECT_EQ(image.pixel(0, 100), borderColor);
    EXPECT_EQ(image.pixel(719, 100), borderColor);
    EXPECT_EQ(image.pixel(360, 327), borderColor);
    EXPECT_EQ(image.pixel(0, 327), borderColor);
    EXPECT_EQ(image.pixel(1, 100), panel);
    EXPECT_EQ(image.pixel(718, 326), panel);
    EXPECT_EQ(image.pixel(360, 100), panel);
}

TEST_F(MainWindowFrame, MacOSAndProteinTileTheirPattern)
{
    // Each style tiles its 8 x 8 bitmap from the panel's origin, so the pixel at (13, 50) matches
    // pattern pixel (13 % 8, 50 % 8) = (5, 2).
    for (const auto &[style, name] : {std::pair{TvekUIStyle::MacOS, "MACOS_FORM_BACKGROUND"},
                                      std::pair{TvekUIStyle::Protein, "PROTEIN_FORM_BACKGROUND"}}) {
        form->SetUIStyle(style);
        const QImage pattern = LoadBitmapResource(name);
        ASSERT_EQ(pattern.size(), QSize(8, 8));
        const QImage image = form->grab().toImage();
        for (const QPoint p : {QPoint(0, 40), QPoint(13, 50), QPoint(100, 101)})
            EXPECT_EQ(image.pixel(p), pattern.pixel(p.x() % 8, p.y() % 8)) << name;
    }
    form->SetUIStyle(TvekUIStyle::BlueGlass);
    // Unlike the patterned styles, BlueGlass fills with plain Color.
    EXPECT_EQ(form->grab().toImage().pixel(13, 50), ToQColor(form->Color()).rgb());
}

TEST_F(MainWindowFrame, CustomStyleChangesOnlyTheStoredValue)
{
    form->SetBorderColor(clRed);
    const QSize size = host.size();
    // Custom stores the value and nothing more: the red border, the title bar's DeepBlue style
    // with its three sections and the host size all stay.
    form->SetUIStyle(TvekUIStyle::Custom);
    EXPECT_EQ(form->UIStyle(), TvekUIStyle::Custom);
    EXPECT_EQ(form->BorderColor(), clRed);
    EXPECT_EQ(form->TitleBar()->UIStyle(), TvekUIStyle::DeepBlue);
    EXPECT_EQ(form->TitleBar()->Sections()->Count(), 3);
    EXPECT_EQ(host.size(), size);
}

TEST_F(MainWindowFrame, CaptionIsAlsoTheHostCaption)
{
    // Non-ASCII text passes unchanged to the host title and the title bar.
    form->SetCaption("txt文件转换为htm文件");
    EXPECT_EQ(host.windowTitle(), "txt文件转换为htm文件");
    EXPECT_EQ(form->TitleBar()->Caption(), "txt文件转换为htm文件");
    EXPECT_EQ(form->Caption(), "txt文件转换为htm文件");
}

TEST_F(MainWindowFrame, ActivationDrivesFormActive)
{
    // The host's activation events are what set the title bar's FormActive.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&host, &deactivate);
    EXPECT_FALSE(form->TitleBar()->FormActive());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&host, &activate);
    EXPECT_TRUE(form->TitleBar()->FormActive());
}

TEST_F(MainWindowFrame, SecondFrameIsRefused)
{
    try {
        // The refused frame must leave nothing behind: still one direct child and the original 720
        // x 328 size.
        new TvekForm(&host);
        FAIL() << "no exception";
    } catch (const EvekFormError &e) {
        EXPECT_STREQ(e.what(), "Sorry, You can create only one TvekForm component in one form!");
    }
    EXPECT_EQ(host.findChildren<TvekForm *>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(host.size(), QSize(720, 328));
}

TEST_F(MainWindowFrame, FormPanelCannotBeTheFrameItself)
{
    // The frame itself is refused as its own panel: FormPanel stays null and one ErrorOk message
    // is shown.
    form->SetFormPanel(form);
    EXPECT_EQ(form->FormPanel(), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Sorry, you can't select the Form assign to FormPanel property");
    EXPECT_EQ(dialogs.messages[0].kind, TMessageBoxKind::ErrorOk);
    auto *panel = new QWidget(form);
    form->SetFormPanel(panel);
    // An accepted panel fills the area under the 32-pixel title bar: 327 - 32 = 295 high, full
    // width.
    EXPECT_EQ(panel->geometry(), QRect(0, 32, 718, 327 - 32));
}

TEST_F(MainWindowFrame, StyleChangeReachesControlsOnlyWhenAsked)
{
    auto *button = new TvekButton(form);
    ASSERT_EQ(button->UIStyle(), TvekUIStyle::DeepBlue);
    // With UIStyleAutoUpdateSub false, the button keeps its own style.
    form->SetUIStyle(TvekUIStyle::MacOS);
    EXPECT_EQ(button->UIStyle(), TvekUIStyle::DeepBlue);
    form->SetUIStyleAutoUpdateSub(true);
    form->SetUIStyle(TvekUIStyle::WinXP);
    EXPECT_EQ(button->UIStyle(), TvekUIStyle::WinXP);
}

// The hit test: zones 5 pixels deep, corners first.
TEST_F(MainWindowFrame, ResizeZones)
{
    struct Case
    {
        QPoint pos;
        int expected;
    };
    // From these cases the left zone is x 0 to 4, the right zone x 716 to 719 and the bottom zone
    // y 324 to 327. A point in the corner rows is a corner: (0, 4) is TopLeft, while (0, 5) is
    // only Left.
    const Case cases[] = {
        {{4, 164}, vekHTLeft},     {{5, 164}, vekHTClient},        {{0, 4}, vekHTTopLeft},
        {{0, 5}, vekHTLeft},       {{719, 0}, vekHTTopRight},      {{715, 100}, vekHTClient},
        {{716, 100}, vekHTRight},  {{719, 327}, vekHTBottomRight}, {{0, 327}, vekHTBottomLeft},
        {{360, 323}, vekHTClient}, {{360, 324}, vekHTBottom},      {{360, 2}, vekHTTop},
    };
    for (const Case &c : cases)
        EXPECT_EQ(form->HitTest(c.pos), c.expected) << c.pos.x() << "," << c.pos.y();
    EXPECT_EQ(form->HitTest(QPoint(5, 164), 0), 0); // the saved result stays
}

TEST(FrameZones, NoneForAFixedBorderOrAMaximisedHost)
{
    TForm dialog;
    dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    TvekForm fixed(&dialog);
    // A bsDialog host is not resizable, so even the border column is client.
    EXPECT_EQ(fixed.HitTest(QPoint(0, 100)), vekHTClient);

    TForm host;
    TvekForm form(&host);
    form.SetWidth(300);
    form.SetHeight(200);
    EXPECT_EQ(form.HitTest(QPoint(0, 100)), vekHTLeft);
    host.show();
    host.showMaximized();
    // Once maximised, the same point that gave Left is client.
    EXPECT_EQ(form.HitTest(QPoint(0, 100)), vekHTClient);
}

TEST_F(MainWindowFrame, BorderShowsResizeCursors)
{
    host.show();
    SendMouse(&host, QEvent::MouseMove, QPoint(0, 100), Qt::NoButton);
    EXPECT_EQ(host.cursor().shape(), Qt::SizeHorCursor);
    SendMouse(&host, QEvent::MouseMove, QPoint(719, 327), Qt::NoButton);
    EXPECT_EQ(host.cursor().shape(), Qt::SizeFDiagCursor);
    SendMouse(&host, QEvent::MouseMove, QPoint(2, 327), Qt::NoButton);
    // (2, 327) lies within the left zone of the bottom row, so it is the bottom-left diagonal.
    EXPECT_EQ(host.cursor().shape(), Qt::SizeBDiagCursor);
    SendMouse(&host, QEvent::MouseMove, QPoint(360, 327), Qt::NoButton);
    EXPECT_EQ(host.cursor().shape(), Qt::SizeVerCursor);
    // Onto the panel: the resize cursor must not stay.
    QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), QPointF(100, 100));
    // Entering the panel has to reset the cursor, because the host set a resize cursor while over
    // the border.
    QApplication::sendEvent(form, &enter);
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindowFrame, DraggingTheBorderResizesWithinTheLimits)
{
    host.move(20, 30);
    host.show();
    // The offscreen platform has no system sizing: the frame sizes itself.
    SendMouse(&host, QEvent::MouseButtonPress, QPoint(719, 327));
    SendMouse(&host, QEvent::MouseMove, QPoint(719 + 40, 327 + 30));
    SendMouse(&host, QEvent::MouseButtonRelease, QPoint(719 + 40, 327 + 30));
    // Dragging the bottom-right corner by (40, 30) gives 720 + 40 by 328 + 30, with the top-left
    // corner unmoved.
    EXPECT_EQ(host.geometry(), QRect(20, 30, 760, 358));
    EXPECT_EQ(form->geometry(), QRect(1, 0, 758, 357));
    // Dragging the left edge keeps the right edge and stops at the minimum.
    SendMouse(&host, QEvent::MouseButtonPress, QPoint(0, 100));
    SendMouse(&host, QEvent::MouseMove, QPoint(700, 100));
    SendMouse(&host, QEvent::MouseButtonRelease, QPoint(700, 100));
    // Dragging to x = 700 would leave 60 pixels, so the width is clamped at the 130 minimum and
    // the left edge stops at 780 - 130.
    EXPECT_EQ(host.width(), 130);
    EXPECT_EQ(host.x() + host.width(), 20 + 760);
}

TEST_F(MainWindowFrame, MenuBarUnderTheTitleBar)
{
    QMenuBar menu(&host);
    QMenu *file = menu.addMenu("&File");
    QAction *open = file->addAction("Open");
    open->setShortcut(QKeySequence("Ctrl+O"));
    menu.addMenu("&Help");
    form->SetMenu(&menu);
    QWidget *bar = form->MenuBarWidget();
    ASSERT_NE(bar, nullptr);
    // The menu bar sits just under the 32-pixel title bar, spanning the panel width at the default
    // height of 22.
    EXPECT_EQ(bar->geometry(), QRect(0, 32, 718, 22));
    form->SetMenuBarHeight(25);
    EXPECT_EQ(bar->height(), 25);
    // Whatever the menu holds, the bar does not hide the menu's items: one
    // item more widens the row of buttons.
    const QImage before = bar->grab().toImage();
    menu.addMenu("&Tools");
    EXPECT_NE(bar->grab().toImage(), before);
    // Clearing the menu also removes the bar widget.
    form->SetMenu(nullptr);
    EXPECT_EQ(form->MenuBarWidget(), nullptr);
}

// Types a key as the user does: through the window system into the window,
// made the active one first, so that Qt's shortcut map sees it.
bool TypeIn(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window->show();
    window->activateWindow();
    // Returns false if the window never becomes active, so that callers fail at once instead of
    // checking a key that went nowhere.
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QTest::keyClick(window->windowHandle(), key, modifiers);
    return true;
}

// A menu item whose short cut is Ctrl+O, counting its runs.
struct OpenMenu
{
    // The QMenuBar has no parent. Each trigger of Open, whether by click or by short cut, adds one
    // to runs.
    OpenMenu()
    {
        QAction *open = menu.addMenu("&File")->addAction("Open");
        open->setShortcut(QKeySequence("Ctrl+O"));
        QObject::connect(open, &QAction::triggered, [this] { ++runs; });
    }

    QMenuBar menu;
    int runs = 0;
};

// A frame's menu short cut runs while the frame's window is the active one,
// as a window's own menu bar's does; typed in another window it runs nothing.
TEST_F(MainWindowFrame, MenuShortCutRunsInItsWindow)
{
    OpenMenu menu;
    form->SetMenu(&menu.menu);
    ASSERT_TRUE(TypeIn(&host, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(menu.runs, 1);
    // Ctrl+P matches no item, so the count stays at 1.
    ASSERT_TRUE(TypeIn(&host, Qt::Key_P, Qt::ControlModifier));
    EXPECT_EQ(menu.runs, 1);
    QWidget elsewhere;
    ASSERT_TRUE(TypeIn(&elsewhere, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(menu.runs, 1);
    form->SetMenu(nullptr);
    // After the menu is cleared its short cut no longer reaches the item.
    ASSERT_TRUE(TypeIn(&host, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(menu.runs, 1);
}

// Two frames whose menus share a short cut: a key typed in a window runs
// that window's item, whichever frame was built first, and the first frame
// going takes nothing of the second's with it.
TEST(FrameMenuShortCuts, EachWindowRunsItsOwnItem)
{
    // The menus are declared before the windows, so they are destroyed after the windows and the
    // frames they were given.
    OpenMenu firstMenu, secondMenu;
    auto first = std::make_unique<TForm>();
    TForm second;
    // The frame is parented to the first window, so first.reset() destroys it along with that
    // window.
    new TvekForm(first.get());
    auto *secondFrame = new TvekForm(&second);
    first->findChild<TvekForm *>()->SetMenu(&firstMenu.menu);
    secondFrame->SetMenu(&secondMenu.menu);

    ASSERT_TRUE(TypeIn(&second, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(secondMenu.runs, 1);
    EXPECT_EQ(firstMenu.runs, 0);
    ASSERT_TRUE(TypeIn(first.get(), Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(firstMenu.runs, 1);
    EXPECT_EQ(secondMenu.runs, 1);

    // Only the first window and its frame go; the second frame's short cut must still run its own
    // item.
    first.reset();
    ASSERT_TRUE(TypeIn(&second, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(secondMenu.runs, 2);
    EXPECT_EQ(firstMenu.runs, 1);
    // A key reaching a child widget of the window is the window's too.
    auto *edit = new QLineEdit(secondFrame);
    edit->show();
    edit->setFocus();
    // The key is sent to the window handle while the line edit holds focus, and it still counts as
    // the window's.
    QTest::keyClick(second.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(secondMenu.runs, 3);
}

TEST_F(MainWindowFrame, MaximiseButtonFillsTheWorkAreaAndRestores)
{
    host.move(40, 50);
    host.show();
    const QRect normal = host.geometry();
    TvekTitleBar *bar = form->TitleBar();
    // Index 2 of ButtonRects is used as the maximise button; clicking its centre is a press then a
    // release.
    const QPoint max = bar->ButtonRects()[2].center();
    SendMouse(bar, QEvent::MouseButtonPress, max);
    SendMouse(bar, QEvent::MouseButtonRelease, max);
    EXPECT_TRUE(host.isMaximized());
    EXPECT_EQ(host.geometry(), GetWorkAreaRect());
    // Maximised, the panel still keeps the one-pixel border at the sides and bottom.
    EXPECT_EQ(form->geometry(), QRect(1, 0, host.width() - 2, host.height() - 1));
    // The maximised title bar is wider, so the button's position has to be read again before
    // clicking restore.
    const QPoint restore = bar->ButtonRects()[2].center(); // the row moved right
    EXPECT_GT(restore.x(), max.x());
    SendMouse(bar, QEvent::MouseButtonPress, restore);
    SendMouse(bar, QEvent::MouseButtonRelease, restore);
    EXPECT_FALSE(host.isMaximized());
    // Restore returns exactly the geometry saved before maximising.
    EXPECT_EQ(host.geometry(), normal);
}

} // namespace
