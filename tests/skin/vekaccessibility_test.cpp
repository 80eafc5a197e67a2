/*
 * Checks, through Qt's accessibility interfaces, that the skinned buttons, check boxes, links,
 * combo boxes, title bars, scroll and track bars, lists and dialogs give screen readers the roles,
 * names, states, actions and values they expect, and that acting through those interfaces behaves
 * like the mouse or keyboard. Each test builds a TForm host owning the control, asks for its
 * interface with the helpers below, and asserts on it. A press or toggle only takes effect once
 * RunQueued delivers the posted events, so tests check the state both before and after that call.
 * Modal dialogs are inspected while they run through InspectModal, with values copied out and
 * asserted once the dialog returns. The event tests install a global update handler that appends
 * to the fixture's vector only while seenEvents points at it, and they skip on platforms whose
 * accessibility bridge never becomes active.
 */
#include "frminput.h"
#include "frmmessage.h"
#include "frmpassword.h"
#include "modalloop.h"
#include "scripteddialogservices.h"
#include "skinnedwindow.h"
#include "tform.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "vekdlg.h"
#include "vekform.h"
#include "veklistbox.h"
#include "vekprogressbar.h"
#include "vekscrollbar.h"
#include "vektitlebar.h"
#include "vektrackbar.h"
#include "vekurllabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Qt builds or finds the interface for the object through its registered factories; a null result
// means no interface, which the tests that need one check with ASSERT_NE.
QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Reads the Name text directly from the interface, so callers use it only on objects the tests
// expect to have one.
QString Name(QObject *object)
{
    return Iface(object)->text(QAccessible::Name);
}

// Gives an empty list both when there is no action interface and when it names no action, so a
// disabled control compares equal to QStringList() either way.
QStringList Actions(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// Only asks for the action; as the tests show, a press or toggle changes nothing until RunQueued
// runs.
void Act(QAccessibleInterface *iface, const QString &action)
{
    iface->actionInterface()->doAction(action);
}

// Accessible actions run from the event loop, as a click arrives.
void RunQueued()
{
    // Delivers only the events already posted and does not wait for new input, which is enough for
    // an action queued by Act to run synchronously inside the test.
    QCoreApplication::sendPostedEvents();
}

// Qt's fixed action names, compared against what each control's actionNames returns.
const QString press = QAccessibleActionInterface::pressAction();
const QString toggle = QAccessibleActionInterface::toggleAction();

} // namespace

// ---------------------------------------------------------------------------
// Push button and image button

class AccessibleButton : public ::testing::Test
{
protected:
    // The caption's "&O" marks O as the mnemonic, which the tests expect back as the Alt+O
    // accelerator, and the modal result is what PressClicksLikeTheMouse reads from the form inside
    // OnClick.
    void SetUp() override
    {
        host.resize(300, 200);
        button = new TvekButton(&host);
        button->SetCaption(QStringLiteral("打开(&O)"));
        button->SetModalResult(mrOk);
    }

    // The host owns the button as its Qt parent; a test that deletes the button first takes it out
    // of the host's children, so the host does not delete it again.
    TForm host;
    TvekButton *button = nullptr;
};

TEST_F(AccessibleButton, RoleNameAndShortcut)
{
    QAccessibleInterface *iface = Iface(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::PushButton);
    // The mnemonic marker is dropped from the name while its letter stays, so "打开(&O)" reads as
    // "打开(O)".
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("打开(O)"));
    EXPECT_EQ(iface->text(QAccessible::Accelerator), QStringLiteral("Alt+O"));
    EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(press),
              QStringList{QStringLiteral("Alt+O")});
}

TEST_F(AccessibleButton, AmpersandsAndNamesGivenByTheProgram)
{
    // A doubled ampersand is an escaped literal: the name shows one "&" and there is no
    // accelerator to report.
    button->SetCaption(QStringLiteral("R&&D"));
    EXPECT_EQ(Name(button), QStringLiteral("R&D"));
    EXPECT_EQ(Iface(button)->text(QAccessible::Accelerator), QString());
    // A name set by the program takes precedence over the caption.
    button->setAccessibleName(QStringLiteral("研究"));
    EXPECT_EQ(Name(button), QStringLiteral("研究"));
}

TEST_F(AccessibleButton, HintIsTheDescription)
{
    button->setToolTip(QStringLiteral("添加文件"));
    EXPECT_EQ(Iface(button)->text(QAccessible::Description), QStringLiteral("添加文件"));
}

TEST_F(AccessibleButton, States)
{
    QAccessibleInterface *iface = Iface(button);
    // Focusable follows the tab stop rather than Qt's focus policy alone.
    button->SetTabStop(false);
    EXPECT_FALSE(iface->state().focusable) << "no tab stop, no keyboard focus";
    button->SetTabStop(true);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_FALSE(iface->state().defaultButton);
    button->SetDefault(true);
    EXPECT_TRUE(iface->state().defaultButton);
    EXPECT_FALSE(iface->state().disabled);
    button->SetEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    // Once disabled, the button offers no actions at all, not even press.
    EXPECT_TRUE(Actions(iface).isEmpty());
}

TEST_F(AccessibleButton, FocusedState)
{
    button->SetTabStop(true);
    // Focus only lands in a shown, active window, so the host is shown and activated before
    // setFocus.
    host.show();
    QApplication::setActiveWindow(&host);
    button->setFocus();
    EXPECT_TRUE(Iface(button)->state().focused);
}

// The press is the click: the form's modal result first, then OnClick, and
// only once the caller has been answered.
TEST_F(AccessibleButton, PressClicksLikeTheMouse)
{
    std::vector<int> resultsSeen;
    // Records the form's modal result as OnClick sees it, so {mrOk} proves the result was set
    // before the handler ran.
    button->OnClick = [&](QObject *) { resultsSeen.push_back(host.ModalResult()); };
    QAccessibleInterface *iface = Iface(button);
    EXPECT_EQ(Actions(iface), QStringList{press});
    Act(iface, press);
    EXPECT_TRUE(resultsSeen.empty()) << "clicked before the caller was answered";
    RunQueued();
    EXPECT_EQ(resultsSeen, std::vector<int>{mrOk});
}

TEST_F(AccessibleButton, PressOnADisabledButtonDoesNothing)
{
    int clicks = 0;
    button->OnClick = [&](QObject *) { ++clicks; };
    QAccessibleInterface *iface = Iface(button);
    // The press is queued while the button is still enabled; since no click comes of it, enabled
    // is checked when the click is delivered, not when it is asked for.
    Act(iface, press);
    button->SetEnabled(false); // disabled before the click arrives
    RunQueued();
    Act(iface, press);
    RunQueued();
    EXPECT_EQ(clicks, 0);
}

TEST_F(AccessibleButton, PressAfterTheButtonIsGone)
{
    // The queued click outlives its target here, and delivering it after the delete must do
    // nothing.
    Act(Iface(button), press);
    delete button;
    RunQueued(); // nothing left to click, nothing crashes
    SUCCEED();
}

TEST(AccessibleImageButton, NamedByAccessibleNameElseHint)
{
    TForm host;
    // An image button has no caption, so its name comes from the tooltip until an accessible name
    // is set.
    auto *button = new TvekImageButton(&host);
    button->setToolTip(QStringLiteral("上一页"));
    EXPECT_EQ(Iface(button)->role(), QAccessible::PushButton);
    EXPECT_EQ(Name(button), QStringLiteral("上一页"));
    button->setAccessibleName(QStringLiteral("后退"));
    EXPECT_EQ(Name(button), QStringLiteral("后退"));
    int clicks = 0;
    button->OnClick = [&](QObject *) { ++clicks; };
    Act(Iface(button), press);
    RunQueued();
    EXPECT_EQ(clicks, 1);
}

// A control class of the program that derives from a skinned one.
class TProgramButton : public TvekButton
{
    Q_OBJECT

public:
    using TvekButton::TvekButton;
};

// TProgramButton has its own metaobject through Q_OBJECT, so a lookup by exact class name would
// miss it; getting the push button role and caption shows the interface is found through the
// skinned base class.
TEST(AccessibleFactory, SubclassesOfSkinnedControlsAreCovered)
{
    TForm host;
    auto *button = new TProgramButton(&host);
    button->SetCaption(QStringLiteral("确定"));
    EXPECT_EQ(Iface(button)->role(), QAccessible::PushButton);
    EXPECT_EQ(Name(button), QStringLiteral("确定"));
}

// ---------------------------------------------------------------------------
// Check box and radio button

TEST(AccessibleCheckBox, RoleNameCheckedAndToggle)
{
    TForm host;
    auto *box = new TvekCheckBox(&host);
    // The ampersand before "h" is a mnemonic, which is why the expected name has none.
    box->SetCaption(QStringLiteral("使用&html标记"));
    bool seenInClick = false;
    box->OnClick = [&](QObject *) { seenInClick = box->Checked(); };
    QAccessibleInterface *iface = Iface(box);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("使用html标记"));
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    box->SetChecked(true);
    EXPECT_TRUE(iface->state().checked);
    // Check boxes offer toggle first, then press; both flip the check state.
    EXPECT_EQ(Actions(iface), (QStringList{toggle, press}));

    // The box starts checked, so toggle unchecks it, and OnClick, reading Checked() while it runs,
    // records false: the state changes before the handler.
    Act(iface, toggle);
    RunQueued();
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(iface->state().checked);
    EXPECT_FALSE(seenInClick) << "OnClick sees the new state";
    // Unlike a radio button, a press on a check box also flips it, here back to checked.
    Act(iface, press);
    RunQueued();
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(seenInClick);
}

TEST(AccessibleCheckBox, DisabledOffersNoAction)
{
    TForm host;
    auto *box = new TvekCheckBox(&host);
    box->SetEnabled(false);
    EXPECT_TRUE(Iface(box)->state().disabled);
    EXPECT_TRUE(Actions(Iface(box)).isEmpty());
    // Even a direct doAction on the disabled box, bypassing the empty action list, leaves it
    // unchecked.
    Act(Iface(box), toggle);
    RunQueued();
    EXPECT_FALSE(box->Checked());
}

TEST(AccessibleRadioButton, PressSetsItAndClearsTheGroup)
{
    TForm host;
    auto *first = new TvekRadioButton(&host);
    auto *second = new TvekRadioButton(&host);
    first->SetChecked(true);
    QAccessibleInterface *iface = Iface(second);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    // With no caption set, the radio button's name is the default text "vekRadioButton".
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("vekRadioButton"));
    Act(iface, press);
    RunQueued();
    EXPECT_TRUE(iface->state().checked);
    EXPECT_FALSE(Iface(first)->state().checked);
    Act(iface, toggle); // a checked radio button stays checked
    RunQueued();
    EXPECT_TRUE(second->Checked());
}

// ---------------------------------------------------------------------------
// Link label

TEST(AccessibleLinkLabel, RoleNameAddressAndOpen)
{
    // Collects the addresses the link asks to open, so the test can read back what the press
    // opened.
    ScriptedDialogServices services;
    TForm host;
    auto *link = new TvekURLLabel(&host);
    // The caption's trailing spaces do not reach the accessible name, while the address is given
    // as the value.
    link->SetCaption(QStringLiteral("访问作者主页    "));
    link->SetURL(QStringLiteral("https://example.org/"));
    int clicks = 0;
    link->OnClick = [&](QObject *) { ++clicks; };
    QAccessibleInterface *iface = Iface(link);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("访问作者主页"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("https://example.org/"));
    EXPECT_TRUE(iface->state().linked);
    EXPECT_EQ(Actions(iface), QStringList{press});
    Act(iface, press);
    // Nothing is opened until the queued press is delivered; then the URL is opened once and
    // OnClick runs once.
    EXPECT_TRUE(services.opened.isEmpty());
    RunQueued();
    EXPECT_EQ(services.opened, QStringList{QStringLiteral("https://example.org/")});
    EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------------------
// Combo box

namespace {

// Six items with index 1 current, so every combo box built here starts with "2" as its current
// text.
TvekComboBox *SizeList(QWidget *host, TComboBoxStyle style)
{
    auto *combo = new TvekComboBox(host);
    combo->SetStyle(style);
    combo->addItems({"1", "2", "3", "4", "5", "6"});
    combo->setCurrentIndex(1);
    return combo;
}

// The interface's whole text, readable in a failure's message.
std::string AllText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface->textInterface();
    return text ? text->text(0, text->characterCount()).toStdString() : "(no text)";
}

} // namespace

// Qt's own shape: named by the current item (its caption is its label's),
// its drop-down list first, the edit field of an editable one after it. Only
// the pick list gives its current item as text: an editable one's edit field
// does.
TEST(AccessibleComboBox, ShapedAsQtsOwnWithTheCurrentItemAsText)
{
    struct Case
    {
        TComboBoxStyle style;
        int children;
        std::string text;
    };
    // A pick list has only its drop-down list as child and gives "2" as text; an editable box adds
    // its line edit as a second child and has no text interface of its own.
    for (const Case &c : {Case{TComboBoxStyle::csDropDownList, 1, "2"},
                          Case{TComboBoxStyle::csDropDown, 2, "(no text)"}}) {
        // Tags failures with the style's number, since both cases run in one test.
        SCOPED_TRACE(int(c.style));
        TForm host;
        TvekComboBox *combo = SizeList(&host, c.style);
        QAccessibleInterface *iface = Iface(combo);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("2"));
        EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("2"));
        ASSERT_EQ(iface->childCount(), c.children);
        QAccessibleInterface *list = iface->child(0);
        // The first child is the box's own view, reported as a List whose parent is the box.
        EXPECT_EQ(list->object(), combo->view());
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->parent()->object(), combo) << "the list names the box as its parent";
        EXPECT_EQ(iface->indexOfChild(list), 0);
        if (c.children == 2) {
            EXPECT_EQ(iface->child(1)->object(), combo->lineEdit());
            EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);
        }
        // Asking for the child one past the last gives null rather than a stale interface.
        EXPECT_EQ(iface->child(c.children), nullptr);
        EXPECT_EQ(AllText(iface), c.text);
        EXPECT_TRUE(iface->state().expandable);
        EXPECT_EQ(Actions(iface),
                  (QStringList{QAccessibleActionInterface::showMenuAction(), press}));
        // Index 4 is the fifth item, "5", and the name follows the current item at once.
        combo->setCurrentIndex(4);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("5"));
        if (c.children == 1) {
            EXPECT_EQ(AllText(iface), "5");
            // Text is one character long, so asking for 0..9 is cut to 0..1 and returns "5".
            EXPECT_EQ(iface->textInterface()->text(0, 9), QStringLiteral("5"))
                << "an end past the text stops at it";
            // Selected as the chosen item, as a change brings it in.
            ASSERT_EQ(iface->textInterface()->selectionCount(), 1);
            int start = -1, end = -1;
            // The whole one-character text, 0 to 1, is the single selection.
            iface->textInterface()->selection(0, &start, &end);
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));
        }
    }
}

// Unlike the button, the combo's press opens or closes the list right away, with no RunQueued; the
// host is shown so the view can become visible.
TEST(AccessibleComboBox, PressOpensAndClosesTheList)
{
    TForm host;
    host.resize(200, 100);
    TvekComboBox *combo = SizeList(&host, TComboBoxStyle::csDropDownList);
    host.show();
    QAccessibleInterface *iface = Iface(combo);
    EXPECT_FALSE(iface->state().expanded);
    Act(iface, press);
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_TRUE(iface->state().expanded);
    Act(iface, press);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_FALSE(iface->state().expanded);
}

// ---------------------------------------------------------------------------
// Title bar and skinned frame

class AccessibleTitleBar : public SkinnedWindowTest
{
protected:
    // The caption set here is what both the window and its title bar are expected to report as
    // their names, and the host is shown so visibility and maximising can be checked.
    void SetUp() override
    {
        MakeFrame(400, 200);
        form->SetCaption(QStringLiteral("对文本大小进行详细设置"));
        host.show();
    }

    TvekTitleBar *bar() const { return form->TitleBar(); }

    // Names in child order; the tests find buttons by name with indexOf rather than relying on
    // where the frame put them.
    QStringList ChildNames() const
    {
        QStringList names;
        QAccessibleInterface *iface = Iface(bar());
        for (int i = 0; i < iface->childCount(); ++i)
            names << iface->child(i)->text(QAccessible::Name);
        return names;
    }
};

TEST_F(AccessibleTitleBar, WindowAndBarNamedByTheCaption)
{
    EXPECT_EQ(Name(&host), QStringLiteral("对文本大小进行详细设置"));
    EXPECT_EQ(Iface(&host)->role(), QAccessible::Window);
    EXPECT_EQ(Iface(bar())->role(), QAccessible::TitleBar);
    EXPECT_EQ(Name(bar()), QStringLiteral("对文本大小进行详细设置"));
}

TEST_F(AccessibleTitleBar, ButtonsAreNamedPushButtonChildren)
{
    TvekTitleBarButtons *buttons = bar()->Buttons();
    // Clearing first and adding one button per type makes child i match types[i] in the loop
    // below.
    buttons->Clear();
    const TvekTitleBarBtnType types[] = {
        TvekTitleBarBtnType::vekControlBox, TvekTitleBarBtnType::vekClose,
        TvekTitleBarBtnType::vekMin,        TvekTitleBarBtnType::vekMax,
        TvekTitleBarBtnType::vekHelp,       TvekTitleBarBtnType::vekCustom};
    for (TvekTitleBarBtnType type : types) {
        TvekTitleBarButton *button = buttons->Add();
        button->SetButtonType(type);
        button->LoadPictures();
    }
    EXPECT_EQ(ChildNames(), (QStringList{QStringLiteral("控制菜单"), QStringLiteral("关闭"),
                                         QStringLiteral("最小化"), QStringLiteral("最大化"),
                                         QStringLiteral("帮助"), QStringLiteral("按钮6")}));
    // Each child is checked to be a press-only push button that knows its parent and index, and,
    // unless invisible, to lie within the bar and be found by childAt at its own centre.
    QAccessibleInterface *barIface = Iface(bar());
    const QRect barRect = barIface->rect();
    for (int i = 0; i < barIface->childCount(); ++i) {
        QAccessibleInterface *child = barIface->child(i);
        EXPECT_EQ(child->role(), QAccessible::PushButton);
        EXPECT_EQ(child->parent(), barIface);
        EXPECT_EQ(barIface->indexOfChild(child), i);
        // Asking twice gives the same pointer, so a screen reader can keep a button's interface.
        EXPECT_EQ(barIface->child(i), child) << "a button keeps its interface";
        EXPECT_EQ(Actions(child), QStringList{press});
        if (types[i] == TvekTitleBarBtnType::vekCustom) {
            EXPECT_TRUE(child->state().invisible) << "a custom button without a picture";
            continue;
        }
        EXPECT_FALSE(child->state().invisible) << i;
        EXPECT_TRUE(barRect.contains(child->rect())) << i;
        EXPECT_EQ(barIface->childAt(child->rect().center().x(), child->rect().center().y()), child);
    }
}

TEST_F(AccessibleTitleBar, CloseButtonClosesTheWindow)
{
    QAccessibleInterface *barIface = Iface(bar());
    // Found by name, so the test holds whatever order the frame gave its buttons.
    const int close = ChildNames().indexOf(QStringLiteral("关闭"));
    ASSERT_GE(close, 0);
    ASSERT_TRUE(host.isVisible());
    Act(barIface->child(close), press);
    EXPECT_TRUE(host.isVisible()) << "the caller is answered first";
    RunQueued();
    // Only after the queued press runs is the window hidden.
    EXPECT_FALSE(host.isVisible());
}

TEST_F(AccessibleTitleBar, MaximiseTurnsIntoRestore)
{
    // The maximise button keeps its index after the press, but its name becomes the restore text.
    const int max = ChildNames().indexOf(QStringLiteral("最大化"));
    ASSERT_GE(max, 0);
    Act(Iface(bar())->child(max), press);
    RunQueued();
    EXPECT_TRUE(host.isMaximized());
    EXPECT_EQ(ChildNames().at(max), QStringLiteral("还原"));
}

TEST_F(AccessibleTitleBar, HelpAndCustomButtonsRaiseTheBarsEvents)
{
    TvekTitleBarButtons *buttons = bar()->Buttons();
    // With only these two buttons, help is child 0 and custom is child 1, and each event receives
    // that index.
    buttons->Clear();
    buttons->Add()->SetButtonType(TvekTitleBarBtnType::vekHelp);
    buttons->Add()->SetButtonType(TvekTitleBarBtnType::vekCustom);
    std::vector<int> help, custom;
    bar()->OnHelpBtnClick = [&](TvekTitleBar *, int index) { help.push_back(index); };
    bar()->OnCustomBtnsClick = [&](TvekTitleBar *, int index) { custom.push_back(index); };
    Act(Iface(bar())->child(0), press);
    Act(Iface(bar())->child(1), press);
    RunQueued();
    EXPECT_EQ(help, std::vector<int>{0});
    EXPECT_EQ(custom, std::vector<int>{1});
}

TEST_F(AccessibleTitleBar, RemovedButtonIsNoLongerValid)
{
    // The interface of the last button is taken before the button is deleted.
    QAccessibleInterface *last = Iface(bar())->child(Iface(bar())->childCount() - 1);
    ASSERT_TRUE(last->isValid());
    bar()->Buttons()->Delete(bar()->Buttons()->Count() - 1);
    // The old interface reports itself invalid and the bar no longer finds it among its children.
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(Iface(bar())->indexOfChild(last), -1);
}

// ---------------------------------------------------------------------------
// Scroll bar and track bar

TEST(AccessibleScrollBar, ValueInterface)
{
    TForm host;
    // Range 5 to 50 with a small change of 3, which the value interface reports as its minimum
    // step.
    auto *bar = new TvekScrollBar(&host);
    bar->SetMin(5);
    bar->SetMax(50);
    bar->SetSmallChange(3);
    bar->SetPosition(20);
    QAccessibleInterface *iface = Iface(bar);
    EXPECT_EQ(iface->role(), QAccessible::ScrollBar);
    EXPECT_EQ(iface->childCount(), 0) << "arrows and track are parts of the bar";
    QAccessibleValueInterface *value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(value->minimumValue().toInt(), 5);
    EXPECT_EQ(value->maximumValue().toInt(), 50);
    EXPECT_EQ(value->minimumStepSize().toInt(), 3);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("20"));
    // 99 is past the maximum, and the bar holds the position at 50.
    value->setCurrentValue(99);
    EXPECT_EQ(bar->Position(), 50) << "clamped by the bar";
}

TEST(AccessibleTrackBar, ValueInterface)
{
    TForm host;
    // Nothing but the position is set, so 0, 100 and 1 are the track bar's defaults.
    auto *bar = new TvekTrackBar(&host);
    bar->SetPosition(30);
    QAccessibleInterface *iface = Iface(bar);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    QAccessibleValueInterface *value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 30);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    int changes = 0;
    bar->OnChange = [&](QObject *) { ++changes; };
    // Setting the value goes through the bar, so OnChange fires exactly once for 30 to 40.
    value->setCurrentValue(40);
    EXPECT_EQ(bar->Position(), 40);
    EXPECT_EQ(changes, 1) << "set through the bar's own setter";
}

// ---------------------------------------------------------------------------
// Message, input and password dialogs

namespace {

// Runs the dialog and calls inspect on its window while it runs modally;
// the window is closed afterwards.
template <typename W>
void InspectModal(const std::function<int()> &show, const std::function<void(W *)> &inspect)
{
    // The inspect callbacks copy what they read into captured variables, because the window is
    // closed by the time InspectModal returns and the assertions run.
    RunModal<W>(show, inspect);
}

// Parameterised over the icon type; INSTANTIATE_TEST_SUITE_P runs the test for five icons,
// including none.
class AccessibleMessageDialog : public ::testing::TestWithParam<TvekIconType>
{
};

} // namespace

TEST_P(AccessibleMessageDialog, RoleNameAndMessage)
{
    TvekMessageDialog dialog;
    dialog.SetCaption(QStringLiteral("警告"));
    dialog.SetText(QStringLiteral("请先在列表框中选中要删除的文件！"));
    dialog.SetIconType(GetParam());
    QAccessible::Role role{};
    QString name, description, labelName;
    QAccessible::Role labelRole{};
    InspectModal<TfrmMsg>([&] { return dialog.ShowModal(); },
                          [&](TfrmMsg *frm) {
                              QAccessibleInterface *iface = Iface(frm);
                              role = iface->role();
                              name = iface->text(QAccessible::Name);
                              description = iface->text(QAccessible::Description);
                              // The message is read from the dialog's label, which should carry it
                              // as a static text name.
                              labelRole = Iface(frm->lbl)->role();
                              labelName = Name(frm->lbl);
                          });
    // An alert whatever the icon, as Qt's own message box: a screen reader
    // reads a dialog's labels only from three words on.
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, QStringLiteral("警告"));
    // The text once, as the label's name: a description would be read again.
    EXPECT_EQ(description, QString());
    EXPECT_EQ(labelRole, QAccessible::StaticText);
    EXPECT_EQ(labelName, QStringLiteral("请先在列表框中选中要删除的文件！"));
}

INSTANTIATE_TEST_SUITE_P(Icons, AccessibleMessageDialog,
                         ::testing::Values(TvekIconType::vekWarning, TvekIconType::vekStop,
                                           TvekIconType::vekInformation, TvekIconType::vekHelp,
                                           TvekIconType::vekNone));

TEST(AccessibleInputDialog, EditLabelledByThePrompt)
{
    TvekInputDialog dialog;
    dialog.SetCaption(QStringLiteral("输入"));
    dialog.SetPromptText(QStringLiteral("文件名："));
    QString windowName, editName;
    QAccessible::Role role{};
    InspectModal<TfrmInput>([&] { return dialog.ShowModal(); },
                            [&](TfrmInput *frm) {
                                role = Iface(frm)->role();
                                windowName = Name(frm);
                                editName = Name(frm->edtValue);
                            });
    // The input dialog is a plain Dialog, unlike the message dialog's alert.
    EXPECT_EQ(role, QAccessible::Dialog);
    EXPECT_EQ(windowName, QStringLiteral("输入"));
    // The edit is named by the prompt, colon included, so it is announced with its label.
    EXPECT_EQ(editName, QStringLiteral("文件名："));
}

TEST(AccessiblePasswordDialog, EditsLabelledByTheirCaptions)
{
    TvekPasswordDialog dialog;
    dialog.SetItem1Caption(QStringLiteral("用户："));
    dialog.SetItem2Caption(QStringLiteral("密码："));
    QString first, second;
    InspectModal<TfrmPass>([&] { return dialog.ShowModal(); },
                           [&](TfrmPass *frm) {
                               first = Name(frm->edtItem1);
                               second = Name(frm->edtItem2);
                           });
    EXPECT_EQ(first, QStringLiteral("用户："));
    EXPECT_EQ(second, QStringLiteral("密码："));
}

// ---------------------------------------------------------------------------
// Events, seen through Qt's update handler. They need a platform with an
// accessibility bridge; CTest runs them again under X (see CMakeLists.txt).

namespace {

// One recorded event: value is filled only for ValueChanged and TextInserted, checkedChanged only
// for StateChanged, and child is the index Qt gave the event.
struct SeenEvent
{
    QObject *object;
    QAccessible::Event type;
    QVariant value;
    bool checkedChanged;
    int child;
};

// Null outside a running AccessibleEvents test, so events from other tests and fixtures are
// dropped.
std::vector<SeenEvent> *seenEvents = nullptr;

// Each cast is taken only under the matching event type, and only the fields that type carries are
// copied.
void RecordEvent(QAccessibleEvent *event)
{
    if (!seenEvents)
        return;
    SeenEvent seen{event->object(), event->type(), {}, false, event->child()};
    if (event->type() == QAccessible::ValueChanged)
        seen.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::TextInserted)
        seen.value = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    if (event->type() == QAccessible::StateChanged)
        seen.checkedChanged =
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
    seenEvents->push_back(seen);
}

} // namespace

class AccessibleEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler sees every update Qt sends from here on, and RecordEvent ignores them until
        // seenEvents is set.
        QAccessible::installUpdateHandler(RecordEvent);
        // The bridge turns itself on once the accessibility bus answers.
        QDeadlineTimer deadline(5000);
        // Waits at most 5000 ms, in 50 ms rounds of event processing, for the bridge to become
        // active.
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Without an active bridge Qt sends no updates, so every count would be zero; the test is
        // skipped instead.
        if (!QAccessible::isActive())
            GTEST_SKIP() << "the platform " << qPrintable(QGuiApplication::platformName())
                         << " has no accessibility bridge";
        // Set only after the skip check, so a skipped test records nothing.
        seenEvents = &events;
    }

    void TearDown() override
    {
        // Cleared before the handler is removed, so a late event cannot reach a vector that is
        // about to be destroyed.
        seenEvents = nullptr;
        QAccessible::installUpdateHandler(nullptr);
    }

    // A list of three texts in the shown, active window, focused on a row.
    static TvekListBox *FocusedFileList(TForm &host, int row)
    {
        // Extended selection is the mode in which Qt's Ctrl+Space toggles the current item's
        // selection, which the last test relies on.
        auto *list = new TvekListBox(&host);
        list->resize(200, 100);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->addItems({"t1.txt", "t2.txt", "t3.txt"});
        host.show();
        QApplication::setActiveWindow(&host);
        list->setFocus();
        list->setCurrentRow(row);
        return list;
    }

    // Each matching event adds the bool as 1, others add 0.
    int Count(QObject *object, QAccessible::Event type) const
    {
        int n = 0;
        for (const SeenEvent &e : events)
            n += e.object == object && e.type == type;
        return n;
    }

    std::vector<SeenEvent> events;
};

TEST_F(AccessibleEvents, NameChangesWithTheCaption)
{
    TForm host;
    auto *button = new TvekButton(&host);
    auto *link = new TvekURLLabel(&host);
    auto *bar = new TvekTitleBar(&host);
    // Events from building the controls are dropped, so each count below comes from the caption
    // changes alone.
    events.clear();
    button->SetCaption(QStringLiteral("新"));
    link->SetCaption(QStringLiteral("主页"));
    bar->SetCaption(QStringLiteral("标题"));
    EXPECT_EQ(Count(button, QAccessible::NameChanged), 1);
    EXPECT_EQ(Count(link, QAccessible::NameChanged), 1);
    EXPECT_EQ(Count(bar, QAccessible::NameChanged), 1);
    // The same captions again: the counts must stay at 1.
    button->SetCaption(QStringLiteral("新"));
    bar->SetCaption(QStringLiteral("标题"));
    EXPECT_EQ(Count(button, QAccessible::NameChanged), 1) << "no event without a change";
    EXPECT_EQ(Count(bar, QAccessible::NameChanged), 1) << "no event without a change";
}

TEST_F(AccessibleEvents, WindowNameFollowsTheFrameCaption)
{
    TForm host;
    auto *form = new TvekForm(&host);
    events.clear();
    form->SetCaption(QStringLiteral("提示"));
    // The name change is sent for the host window, not for the form inside it.
    EXPECT_EQ(Count(&host, QAccessible::NameChanged), 1);
    EXPECT_EQ(Name(&host), QStringLiteral("提示"));
}

TEST_F(AccessibleEvents, CheckedStateChangesFromCodeAndFromTheUser)
{
    TForm host;
    auto *box = new TvekCheckBox(&host);
    events.clear();
    box->SetChecked(true);
    // Setting true twice changes the state once, so only one StateChanged, and it carries the
    // checked flag.
    box->SetChecked(true);
    ASSERT_EQ(Count(box, QAccessible::StateChanged), 1);
    EXPECT_TRUE(events.back().checkedChanged);
    // A click unchecks the box and sends a second state change.
    box->Click();
    EXPECT_EQ(Count(box, QAccessible::StateChanged), 2);

    auto *first = new TvekRadioButton(&host);
    auto *second = new TvekRadioButton(&host);
    first->SetChecked(true);
    events.clear();
    // Checking the second radio button also unchecks the first, and each sends one state change.
    second->Click();
    EXPECT_EQ(Count(second, QAccessible::StateChanged), 1);
    EXPECT_EQ(Count(first, QAccessible::StateChanged), 1) << "the group's other button";
}

TEST_F(AccessibleEvents, ValueChangesOfScrollBarAndTrackBar)
{
    TForm host;
    auto *scroll = new TvekScrollBar(&host);
    auto *track = new TvekTrackBar(&host);
    events.clear();
    scroll->SetPosition(7);
    track->SetPosition(9);
    track->SetPosition(9);
    // The scroll bar's event is sent for the bar itself, none for its Track() child.
    ASSERT_EQ(Count(scroll, QAccessible::ValueChanged), 1) << "the track speaks for the bar";
    EXPECT_EQ(Count(scroll->Track(), QAccessible::ValueChanged), 0);
    EXPECT_EQ(Count(track, QAccessible::ValueChanged), 1);
    // The scroll bar reports 7 and the track bar 9, its repeated position sending nothing.
    for (const SeenEvent &e : events) {
        if (e.type == QAccessible::ValueChanged) {
            EXPECT_EQ(e.value.toInt(), e.object == scroll ? 7 : 9);
        }
    }
}

TEST_F(AccessibleEvents, ProgressBarValueChangesOncePerNewPosition)
{
    TForm host;
    auto *bar = new TvekProgressBar(&host);
    events.clear();
    bar->SetPosition(30);
    bar->SetPosition(30);
    // 500 is held at the maximum 100, so the values seen are 30 once and then 100; the repeated 30
    // sends nothing.
    bar->SetPosition(500); // held at Max
    std::vector<int> values;
    for (const SeenEvent &e : events)
        if (e.object == bar && e.type == QAccessible::ValueChanged)
            values.push_back(e.value.toInt());
    EXPECT_EQ(values, (std::vector<int>{30, 100}));
}

TEST_F(AccessibleEvents, FocusMovesBetweenSkinnedControls)
{
    TForm host;
    auto *first = new TvekButton(&host);
    auto *second = new TvekCheckBox(&host);
    first->SetTabStop(true);
    second->SetTabStop(true);
    host.show();
    QApplication::setActiveWindow(&host);
    first->setFocus();
    events.clear();
    // Each move of the focus sends one Focus event for the control that gains it.
    second->setFocus();
    EXPECT_EQ(Count(second, QAccessible::Focus), 1);
    first->setFocus();
    EXPECT_EQ(Count(first, QAccessible::Focus), 1);
}

// What a screen reader hears of the link: the focus when Tab brings it.
TEST_F(AccessibleEvents, TheLinkAnnouncesItsFocus)
{
    TForm host;
    auto *button = new TvekButton(&host);
    button->SetTabStop(true);
    auto *link = new TvekURLLabel(&host);
    link->move(0, 40);
    host.show();
    QApplication::setActiveWindow(&host);
    button->setFocus();
    events.clear();
    // The link sits below the button at y 40, so Tab moves the focus from the button to the link.
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    EXPECT_EQ(Count(link, QAccessible::Focus), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(link)->state().focused);
}

// A size list's change made with the arrow keys comes with its new value.
TEST_F(AccessibleEvents, AComboBoxAnnouncesItsNewValue)
{
    TForm host;
    auto *combo = new TvekComboBox(&host);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->addItems({"1", "2", "3", "4", "5", "6"});
    combo->setCurrentIndex(1);
    host.show();
    QApplication::setActiveWindow(&host);
    combo->setFocus();
    events.clear();
    // Down moves the current item from "2" to "3".
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), QStringLiteral("3"));
    // Only at least one ValueChanged is required; the last one must carry the new text.
    ASSERT_GE(Count(combo, QAccessible::ValueChanged), 1);
    QVariant last;
    for (const SeenEvent &e : events)
        if (e.object == combo && e.type == QAccessible::ValueChanged)
            last = e.value;
    EXPECT_EQ(last.toString(), QStringLiteral("3"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Value),
              QStringLiteral("3"));
}

// Moving through the file list focuses and selects its items one by one.
TEST_F(AccessibleEvents, TheListAnnouncesTheItemMovedTo)
{
    TForm host;
    TvekListBox *list = FocusedFileList(host, 0);
    events.clear();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentRow(), 1);
    EXPECT_GE(Count(list, QAccessible::Focus), 1);
    // Row 1, column 0 is the item moved to; it must be both selected and focused.
    QAccessibleInterface *item =
        QAccessible::queryAccessibleInterface(list)->tableInterface()->cellAt(1, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(item->state().focused);
    EXPECT_EQ(item->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->tableInterface()->rowCount(), 3);
}

// A change made with the arrow keys while the list is closed brings in the
// box's new text, with the focus staying on the box (a focus sent to the
// list's item would take a screen reader's where-am-I there); not a change
// made by the program while the focus is elsewhere, nor one in an edit
// field, which announces its own text.
TEST_F(AccessibleEvents, AKeyChangeOfAClosedListBringsInItsNewText)
{
    struct Case
    {
        TComboBoxStyle style;
        bool focused;
        bool announced;
    };
    // Arrow key on a focused pick list announces; a program change with the focus on the other
    // button does not; nor does an arrow key on an editable box.
    for (const Case &c : {Case{TComboBoxStyle::csDropDownList, true, true},
                          Case{TComboBoxStyle::csDropDownList, false, false},
                          Case{TComboBoxStyle::csDropDown, true, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.style) << (c.focused ? " focused" : ""));
        TForm host;
        auto *other = new TvekButton(&host);
        other->SetTabStop(true);
        auto *combo = new TvekComboBox(&host);
        combo->move(0, 40);
        combo->SetStyle(c.style);
        combo->addItems({"1", "2", "3", "4", "5", "6"});
        combo->setCurrentIndex(1);
        host.show();
        QApplication::setActiveWindow(&host);
        (c.focused ? static_cast<QWidget *>(combo) : other)->setFocus();
        events.clear();
        if (c.focused)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        else
            combo->setCurrentIndex(2);
        ASSERT_EQ(combo->currentText(), QStringLiteral("3"));
        QStringList inserted;
        for (const SeenEvent &e : events) {
            // No case may send the focus to the drop-down list while it is closed.
            EXPECT_FALSE(e.object == combo->view() && e.type == QAccessible::Focus)
                << "the focus went to the list";
            if (e.object == combo && e.type == QAccessible::TextInserted)
                inserted << e.value.toString();
        }
        EXPECT_EQ(inserted, c.announced ? QStringList{QStringLiteral("3")} : QStringList());
    }
}

// Ctrl+Space takes the current item of the file list out of the selection
// and puts it back, each time with the item's selection event: Orca says
// "unselected" and "selected".
TEST_F(AccessibleEvents, CtrlSpaceTogglesTheCurrentItemsSelection)
{
    TForm host;
    TvekListBox *list = FocusedFileList(host, 1);
    QAccessibleInterface *item =
        QAccessible::queryAccessibleInterface(list)->tableInterface()->cellAt(1, 0);
    ASSERT_TRUE(item->state().selected);
    // The item's child index in the list is what the selection events carry, so it is used to
    // match them.
    const int child = QAccessible::queryAccessibleInterface(list)->indexOfChild(item);
    // Row 1 starts selected, so the first Ctrl+Space removes it and the second adds it back;
    // events are cleared each round so each press counts alone.
    for (const auto &[type, selected] : {std::pair{QAccessible::SelectionRemove, false},
                                         std::pair{QAccessible::SelectionAdd, true}}) {
        events.clear();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(item->state().selected, selected);
        int seen = 0;
        for (const SeenEvent &e : events)
            seen += e.object == list && e.type == type && e.child == child;
        EXPECT_EQ(seen, 1) << "selected " << selected;
    }
}

#include "vekaccessibility_test.moc"
