#include "apptestfixture.h"

#include "tlabel.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "veklistbox.h"
#include "vekurllabel.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject *object)
{
    return Iface(object)->text(QAccessible::Name);
}

// What a label names, as its relations give it.
QList<QObject *> LabelledBy(QObject *label)
{
    QList<QObject *> controls;
    for (const auto &relation : Iface(label)->relations(QAccessible::Labelled))
        controls << relation.first->object();
    return controls;
}

} // namespace

using AccessibilityTest = AppTest;

TEST_F(AccessibilityTest, MainWindowAndItsControlsAreNamed)
{
    EXPECT_EQ(Iface(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Name(&form), QStringLiteral("Quorvel Marlune v1.10"));
    EXPECT_EQ(Iface(form.vekListBox1)->role(), QAccessible::List);
    EXPECT_EQ(Name(form.vekListBox1), QStringLiteral("txt文件列表"));
    EXPECT_EQ(Iface(form.vekURLLabel1)->role(), QAccessible::Link);
    EXPECT_EQ(Name(form.vekURLLabel1), QStringLiteral("访问作者主页"));
    EXPECT_EQ(Iface(form.Label1)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(form.Label1), QStringLiteral("预览 Hello!"));
    EXPECT_EQ(Name(form.vekButton8), QStringLiteral("关于"));
    EXPECT_EQ(Iface(form.vekCheckBox1)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(Iface(form.vekCheckBox1)->state().checked);
}

// The controls a label names, as the control's relations give them. (On
// Linux Qt names a combo box by its current text and finds its label here.)
QList<QObject *> LabelsOf(QObject *control)
{
    QList<QObject *> labels;
    for (const auto &relation : Iface(control)->relations(QAccessible::Label))
        labels << relation.first->object();
    return labels;
}

TEST_F(AccessibilityTest, SizeListsAreNamedAndLabelledByTheirCaptions)
{
    EXPECT_EQ(morefont.vekComboBox1->accessibleName(), QStringLiteral("请选择标题字号(1号最大)："));
    EXPECT_EQ(morefont.vekComboBox2->accessibleName(), QStringLiteral("请选择正文字号(1号最小)："));
    EXPECT_EQ(LabelsOf(morefont.vekComboBox1), QList<QObject *>{morefont.Label2});
    EXPECT_EQ(LabelsOf(morefont.vekComboBox2), QList<QObject *>{morefont.Label1});
    EXPECT_EQ(Iface(morefont.Label2)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(morefont.Label2), QStringLiteral("请选择标题字号(1号最大)："));
    EXPECT_EQ(LabelledBy(morefont.Label2), QList<QObject *>{morefont.vekComboBox1});
    EXPECT_EQ(LabelledBy(morefont.Label1), QList<QObject *>{morefont.vekComboBox2});
    EXPECT_TRUE(LabelledBy(morefont.Label3).isEmpty()) << "the preview names nothing";
    EXPECT_EQ(Name(&morefont), QStringLiteral("对文本大小进行详细设置"));
}

// The link is reached like the buttons: focusable and focused after
// vekButton9, with a Press action. (Its focus event: skin's accessibility test.)
TEST_F(AccessibilityTest, TheLinkIsAFocusableTabStopWithPress)
{
    QAccessibleInterface *link = Iface(form.vekURLLabel1);
    EXPECT_TRUE(link->state().focusable);
    EXPECT_FALSE(link->state().focused);
    EXPECT_TRUE(
        link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    form.show();
    QApplication::setActiveWindow(&form);
    form.vekButton9->setFocus();
    QTest::keyClick(form.vekButton9, Qt::Key_Tab);
    ASSERT_TRUE(form.vekURLLabel1->hasFocus());
    EXPECT_TRUE(link->state().focused);
}

// A size list gives its current item as its value, also after a change made
// with the arrow keys. (The change event: skin's accessibility test.)
TEST_F(AccessibilityTest, SizeListsGiveTheirValueAndItsChanges)
{
    QAccessibleInterface *heading = Iface(morefont.vekComboBox1);
    EXPECT_EQ(heading->role(), QAccessible::ComboBox);
    EXPECT_EQ(heading->text(QAccessible::Value), QStringLiteral("2"));
    EXPECT_EQ(Iface(morefont.vekComboBox2)->text(QAccessible::Value), QStringLiteral("4"));
    QTest::keyClick(morefont.vekComboBox1, Qt::Key_Down);
    EXPECT_EQ(heading->text(QAccessible::Value), QStringLiteral("3"));
}

// A size list also shows its current item as text, where Orca reads a combo
// box's value when the focus arrives, and as children the list of its sizes.
TEST_F(AccessibilityTest, SizeListsShowTheirValueAsTextAndHoldTheirSizes)
{
    for (const auto &[combo, value, sizes] :
         {std::tuple{morefont.vekComboBox1, QStringLiteral("2"), 6},
          std::tuple{morefont.vekComboBox2, QStringLiteral("4"), 7}}) {
        QAccessibleInterface *iface = Iface(combo);
        QAccessibleTextInterface *text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), value);
        ASSERT_EQ(iface->childCount(), 1);
        QAccessibleInterface *list = iface->child(0);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->childCount(), sizes);
        EXPECT_EQ(list->child(sizes - 1)->text(QAccessible::Name), QString::number(sizes));
    }
    QTest::keyClick(morefont.vekComboBox1, Qt::Key_Down);
    QAccessibleTextInterface *text = Iface(morefont.vekComboBox1)->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("3"));
}

// Each item of the file list says whether it is selected and where it stands
// in the list.
TEST_F(AccessibilityTest, ListItemsGiveTheirSelectionAndPlace)
{
    form.vekListBox1->addItems({"t1.txt", "t2.txt", "t3.txt"});
    form.vekListBox1->item(1)->setSelected(true);
    QAccessibleInterface *list = Iface(form.vekListBox1);
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->tableInterface()->rowCount(), 3);
    QAccessibleInterface *second = list->tableInterface()->cellAt(1, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("t2.txt"));
    EXPECT_TRUE(second->state().selected);
    EXPECT_TRUE(second->state().selectable);
    EXPECT_EQ(second->tableCellInterface()->rowIndex(), 1);
    EXPECT_FALSE(list->tableInterface()->cellAt(0, 0)->state().selected);
}
