/*
 * Exercises the main window through its own controls: adding and deleting list entries, the markup
 * and colour options, the text-size and about dialogs, and conversions compared with the engine
 * run directly. File and colour dialogs are scripted through the fixture's dialogs object. Its
 * queued answers reply to the next requests, and it records what was asked and which message boxes
 * appeared. A nullopt file answer, or an empty colour queue, acts as a cancel. ModalWatcher
 * records the captions of the modal windows opened during a click.
 */
#include "apptestfixture.h"
#include "modalloop.h"

#include "apptexts.h"
#include "batchrun.h"
#include "enginetexts.h"
#include "tlabel.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "vekform.h"
#include "veklistbox.h"
#include "vekurllabel.h"

#include <QDir>
#include <QIcon>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <vector>

namespace {

void Click(QWidget *control)
{
    // Clicks at the centre, where the control's own hit area is sure to be.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

QStringList Items(const TvekListBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Records what a batch run reports.
class RecordingSink : public MessageSink
{
public:
    void ShowMessage(const std::string &text, MessageIcon, const std::string &) override
    {
        messages.push_back(text);
    }
    void ShowPlainError(const std::string &text, const std::string &) override
    {
        messages.push_back(text);
    }
    // Only the texts are kept; EnginePage needs the sink only so that ConvertFiles has somewhere
    // to report.
    std::vector<std::string> messages;
};

const QString kCannotOpenFile = QStringLiteral("不能打开文件!");
const QString kCannotOpenColorDialog = QStringLiteral("不能打开颜色选择框!");
const QString kErrorCaption = QStringLiteral("出错");

} // namespace

class Form1Test : public AppTest
{
protected:
    Form1Test() { form.show(); }

    // Runs the engine itself over copies of the texts in a folder of their own.
    QByteArray EnginePage(const QString &textPath, const ConversionOptions &options)
    {
        // A separate engine folder, so the engine's page for a copy never overwrites the page the
        // window wrote next to the original.
        QDir(dir.path()).mkpath(QStringLiteral("engine"));
        const QString copy =
            dir.filePath(QStringLiteral("engine/") + QFileInfo(textPath).fileName());
        // QFile::copy does not overwrite an existing file, so an earlier copy of the same name is
        // removed first.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(textPath, copy));
        RecordingSink sink;
        ConvertFiles(StringItemList({QFile::encodeName(copy).toStdString()}), options, sink);
        return ReadFile(PagePath(copy));
    }

    static QString PagePath(const QString &textPath)
    {
        // Replaces everything after the last dot, so "dir/a.txt" gives "dir/a.htm". With no dot,
        // lastIndexOf gives -1, left(-1) returns the whole path, and ".htm" is simply appended.
        return textPath.left(textPath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".htm");
    }

    // Converts through the window's button; the completion message is closed.
    QStringList Convert()
    {
        ModalWatcher watcher;
        Click(form.vekButton2);
        return watcher.Captions;
    }
};

TEST_F(Form1Test, AddingFilesAppendsThemInOrderWithDuplicates)
{
    const QString a = WriteText("a.txt", "a"), b = WriteText("b.txt", "b");
    // Two queued answers for two clicks; the second adds a again, so the list holds a duplicate.
    dialogs.files.push_back(QStringList{a, b});
    dialogs.files.push_back(QStringList{a});
    Click(form.vekButton1);
    Click(form.vekButton1);

    EXPECT_EQ(Items(form.vekListBox1), (QStringList{a, b, a}));
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("纯文本文件|.txt"));
    // The dialog opens with "*.txt" in its name field, and the form keeps that name afterwards.
    EXPECT_EQ(dialogs.fileRequests[0].fileName, QStringLiteral("*.txt")); // in the name field
    EXPECT_EQ(form.OpenDialog1.FileName, QStringLiteral("*.txt"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, CancellingTheOpenDialogShowsTheErrorBoxAndKeepsTheList)
{
    dialogs.files.push_back(QStringList{WriteText("a.txt", "a")});
    Click(form.vekButton1);
    // The second request is cancelled; the error box appears, but the first file stays.
    dialogs.files.push_back(std::nullopt);
    Click(form.vekButton1);

    EXPECT_EQ(form.vekListBox1->count(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kCannotOpenFile);
    EXPECT_EQ(dialogs.messages[0].caption, kErrorCaption);
    EXPECT_EQ(dialogs.messages[0].kind, TMessageBoxKind::OkCancel);
}

// "删除选定" and the Delete key in the list remove the same texts.
class Form1DeleteTest : public Form1Test, public ::testing::WithParamInterface<bool>
{
protected:
    void DeleteSelected()
    {
        // The parameter chooses between the button and the Delete key pressed in the focused list.
        if (!GetParam()) {
            Click(form.vekButton3);
            return;
        }
        // The key press reaches the list only once the window is active and the list has focus.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.vekListBox1->setFocus();
        QTest::keyClick(form.vekListBox1, Qt::Key_Delete);
    }
};

TEST_P(Form1DeleteTest, RemovesThreeNeighbouringSelectedItems)
{
    form.vekListBox1->addItems({"0", "1", "2", "3", "4"});
    // Items 1 to 3 are selected, so only "0" and "4" remain.
    for (int i = 1; i <= 3; ++i)
        form.vekListBox1->item(i)->setSelected(true);
    ModalWatcher watcher;
    DeleteSelected();

    EXPECT_EQ(Items(form.vekListBox1), (QStringList{"0", "4"}));
    EXPECT_TRUE(watcher.Captions.isEmpty());
}

TEST_P(Form1DeleteTest, WithNothingSelectedWarns)
{
    form.vekListBox1->addItems({"0", "1"});
    ModalWatcher watcher;
    DeleteSelected();

    EXPECT_EQ(form.vekListBox1->count(), 2);
    EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("警告")});
    EXPECT_EQ(form.vekMessageDialog1->Text(), QStringLiteral("请先在列表框中选中要删除的文件！"));
    EXPECT_EQ(form.vekMessageDialog1->IconType(), TvekIconType::vekWarning);
}

INSTANTIATE_TEST_SUITE_P(ButtonAndKey, Form1DeleteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "DeleteKey" : "Button";
                         });

TEST_F(Form1Test, NoMarkupDisablesTitleLayoutColoursAndSizeAndBack)
{
    // Box 4 is ticked first, so the test can show that ticking box 2 clears it and that unticking
    // box 2 does not bring it back.
    Click(form.vekCheckBox4);
    ASSERT_TRUE(form.vekCheckBox4->Checked());

    Click(form.vekCheckBox2);
    EXPECT_TRUE(form.vekCheckBox2->Checked());
    EXPECT_FALSE(form.vekCheckBox1->Checked());
    EXPECT_FALSE(form.vekCheckBox4->Checked());
    const QList<QWidget *> locked = {form.vekCheckBox1, form.vekCheckBox4, form.vekButton4,
                                     form.vekButton5, form.vekButton9};
    for (QWidget *control : locked)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(form.vekCheckBox3->isEnabled());

    Click(form.vekCheckBox2);
    EXPECT_FALSE(form.vekCheckBox2->Checked());
    // Unticking box 2 ticks box 1 again but leaves box 4 unticked.
    EXPECT_TRUE(form.vekCheckBox1->Checked());
    EXPECT_FALSE(form.vekCheckBox4->Checked());
    for (QWidget *control : locked)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(Form1Test, ColourButtonsShareOneDialogThatKeepsTheLastChoice)
{
    dialogs.colors.push_back(TColor(0x00123456));
    Click(form.vekButton4);
    dialogs.colors.push_back(TColor(0x0000A0C0));
    Click(form.vekButton5);

    EXPECT_EQ(form.Label1->FontColor(), 0x00123456);
    EXPECT_EQ(form.Label1->Color(), 0x0000A0C0);
    // Each request starts from the last choice made in the shared dialog: black first, then the
    // text colour just chosen.
    EXPECT_EQ(dialogs.colorRequests, (std::vector<TColor>{clBlack, 0x00123456}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, CancelledColourDialogsLeaveTheColoursAndShowTheErrorBox)
{
    Click(form.vekButton4);
    Click(form.vekButton5);

    // Both colours keep their starting values.
    EXPECT_EQ(form.Label1->FontColor(), clBlack);
    EXPECT_EQ(form.Label1->Color(), clWhite);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto &message : dialogs.messages) {
        EXPECT_EQ(message.text, kCannotOpenColorDialog);
        EXPECT_EQ(message.caption, kErrorCaption);
        EXPECT_EQ(message.kind, TMessageBoxKind::OkCancel);
    }
}

TEST_F(Form1Test, TextSizeButtonShowsTheDialogOnThePageBackground)
{
    dialogs.colors.push_back(TColor(0x00336699));
    Click(form.vekButton5);
    // The preview is set to white beforehand, so the page colour seen while the dialog is shown
    // must come from the button.
    morefont.Label3->SetColor(clWhite);

    ModalWatcher watcher;
    TColor previewWhileShown = clWhite;
    // Reads the preview while the dialog is modal, because it is hidden again once the click
    // returns.
    watcher.OnModal = [&](QWidget *window) {
        if (window == &morefont)
            previewWhileShown = morefont.Label3->Color();
    };
    Click(form.vekButton9);

    EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("对文本大小进行详细设置")});
    EXPECT_EQ(previewWhileShown, 0x00336699);
    EXPECT_FALSE(morefont.isVisible());
}

TEST_F(Form1Test, AboutShowsTheFiveLineText)
{
    ModalWatcher watcher;
    Click(form.vekButton8);

    EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("About")});
    const QStringList lines = form.vekMessageDialog1->Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("       Quorvel Marlune v1.10"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("          by ")));
    // Requires exactly ten leading spaces before "by".
    EXPECT_FALSE(lines[2].startsWith(QStringLiteral("           ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" 2005,8")));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Email:  ")));
    EXPECT_EQ(form.vekMessageDialog1->IconType(), TvekIconType::vekInformation);
}

TEST_F(Form1Test, ExitClosesTheWindow)
{
    Click(form.vekButton7);
    EXPECT_FALSE(form.isVisible());
}

// The window's texts and the engine's, both in one file: each layer's
// captions are names of their own (one global name defined by both left the
// program with only one of them, and empty captions in a debug build).
TEST(AppTexts, EachLayerKeepsItsOwnCaptions)
{
    // Both layers must hold the same text under their own names, and that text must not be empty.
    EXPECT_EQ(appText::kErrorCaption, QString::fromUtf8(engineText::kErrorCaption));
    EXPECT_EQ(appText::kWarningCaption, QString::fromUtf8(engineText::kWarningCaption));
    EXPECT_EQ(appText::kErrorCaption, QStringLiteral("出错"));
    EXPECT_EQ(appText::kWarningCaption, QStringLiteral("警告"));
}

TEST_F(Form1Test, ConvertingAnEmptyListWarns)
{
    EXPECT_EQ(Convert(), QStringList{QStringLiteral("警告")});
    EXPECT_EQ(form.vekMessageDialog1->Text(), QStringLiteral("  列表框中没有任何文件！"));
    EXPECT_EQ(form.vekMessageDialog1->IconType(), TvekIconType::vekWarning);
}

// Every option set through its control reaches the pages, which equal the
// engine's own for the same options.
TEST_F(Form1Test, ConversionWritesTheEnginesPagesForTheControlsOptions)
{
    const QString a = WriteText("a.txt", "  First line\r\nsecond\tline  x\r\n\r\nend");
    // b's first bytes lie outside ASCII, so the page must come out the same as the engine's for a
    // non-ASCII text.
    const QString b = WriteText("b.txt", "\xc4\xe3\xba\xc3 GBK\nline two\n");
    dialogs.files.push_back(QStringList{a, b});
    Click(form.vekButton1);
    Click(form.vekCheckBox3);
    Click(form.vekCheckBox4);
    dialogs.colors.push_back(TColor(0x00123456));
    Click(form.vekButton4);
    dialogs.colors.push_back(TColor(0x0000A0C0));
    Click(form.vekButton5);
    dialogs.colors.push_back(TColor(0x00FF0000));
    Click(morefont.vekButton1);
    // Index 2 gives HeadingSize "3" and index 4 gives BodySize "5": the size is the index plus
    // one.
    morefont.vekComboBox1->setCurrentIndex(2);
    morefont.vekComboBox2->setCurrentIndex(4);

    EXPECT_EQ(Convert(), QStringList{QStringLiteral("提示")});
    EXPECT_EQ(form.vekMessageDialog1->Text(), QStringLiteral("列表框中所有txt文件已经成功转换！"));
    EXPECT_EQ(form.vekMessageDialog1->IconType(), TvekIconType::vekInformation);

    ConversionOptions expected;
    expected.StripLeadingSpace = true;
    expected.KeepFormat = true;
    expected.TextColor = 0x00123456;
    expected.PageColor = 0x0000A0C0;
    expected.HeadingColor = 0x00FF0000;
    expected.HeadingSize = "3";
    expected.BodySize = "5";
    for (const QString &text : {a, b}) {
        const QByteArray page = ReadFile(PagePath(text));
        ASSERT_FALSE(page.isEmpty()) << text.toStdString();
        EXPECT_EQ(page, EnginePage(text, expected)) << text.toStdString();
    }
    // The page writes the colour bytes in reverse order, so 0x0000A0C0 appears as #C0A000.
    EXPECT_TRUE(ReadFile(PagePath(a)).contains("bgcolor=#C0A000 text=#563412"));
    EXPECT_EQ(form.vekListBox1->count(), 2);
}

TEST_F(Form1Test, AMissingTextStopsTheRunWithThePlainErrorBox)
{
    const QString a = WriteText("a.txt", "a");
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const QString c = WriteText("c.txt", "c");
    // The missing file sits between two readable ones.
    dialogs.files.push_back(QStringList{a, missing, c});
    Click(form.vekButton1);

    // The error goes through the scripted dialogs, so no modal window opens.
    EXPECT_TRUE(Convert().isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.split(QLatin1Char('\n')),
              (QStringList{kCannotOpenFile, missing}));
    EXPECT_EQ(dialogs.messages[0].caption, kErrorCaption);
    EXPECT_TRUE(QFileInfo::exists(PagePath(a)));
    // The run stops at the missing text: a's page exists, while c's is never written.
    EXPECT_FALSE(QFileInfo::exists(PagePath(c)));
}

// Two texts with one page: the plain error box names the page, and no page
// of the list is written, not even the first text's.
TEST_F(Form1Test, TwoTextsWithOnePageStopTheRunBeforeAnyPage)
{
    const QString a = WriteText("a.txt", "a");
    const QString b = WriteText("b.txt", "b");
    // b.doc gives the same page path as b.txt, so the run must refuse before writing any page.
    const QString other = WriteText("b.doc", "other");
    dialogs.files.push_back(QStringList{a, b, other});
    Click(form.vekButton1);

    EXPECT_TRUE(Convert().isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("不能新建文件!"), PagePath(b)}));
    EXPECT_EQ(dialogs.messages[0].caption, kErrorCaption);
    EXPECT_FALSE(QFileInfo::exists(PagePath(a)));
    EXPECT_FALSE(QFileInfo::exists(PagePath(b)));
}

// The main window is the application's main window, a normal top-level
// window; the text-size dialog is a dialog tied to it.
TEST_F(Form1Test, MainWindowIsANormalWindowAndTheDialogIsTiedToIt)
{
    EXPECT_EQ(TForm::MainForm(), &form);
    EXPECT_EQ(form.windowType(), Qt::Window);
    EXPECT_EQ(morefont.windowType(), Qt::Dialog);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    morefont.show();
    ASSERT_NE(morefont.windowHandle(), nullptr);
    // Only the dialog is transient for another window; the main window has no transient parent.
    EXPECT_EQ(morefont.windowHandle()->transientParent(), form.windowHandle());
    EXPECT_EQ(form.windowHandle()->transientParent(), nullptr);
    morefont.hide();
}

// Task bars and title bars ask for 16, 32, 48 and more: each size has an
// image of its own, and the small ones are drawn for their size, not the
// large one scaled down.
TEST_F(Form1Test, WindowIconHasAnImageForEverySize)
{
    const QIcon icon = form.windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    const QImage large = icon.pixmap(QSize(256, 256)).toImage();
    ASSERT_EQ(large.size(), QSize(256, 256));
    for (int side : {16, 24, 32}) {
        const QImage small =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(small.size(), QSize(side, side));
        const QImage scaled =
            large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        int different = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = small.pixel(x, y), b = scaled.pixel(x, y);
                // A pixel counts as different when its alpha or grey level is more than 60 away
                // from the scaled image's pixel.
                if (std::abs(qAlpha(a) - qAlpha(b)) > 60 || std::abs(qGray(a) - qGray(b)) > 60)
                    ++different;
            }
        // For example, at side 16 more than 16 of the 256 pixels must differ.
        EXPECT_GT(different, side) << side << " looks like the large image scaled";
        // Drawn on the pixel grid: its edges are whole pixels, opaque or clear.
        int partial = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int alpha = qAlpha(small.pixel(x, y));
                partial += alpha > 0 && alpha < 255;
            }
        // Fewer partly transparent pixels than the side length, for example under 16 at side 16.
        EXPECT_LT(partial, side) << side;
    }
}

// The link label shows the panel's colour, not a lighter button-face box.
TEST_F(Form1Test, LinkLabelShowsThePanelColour)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.vekURLLabel1->ParentColor());
    const QImage panel = form.vekForm1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = form.vekURLLabel1->geometry();
    int lighter = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lighter += panel.pixel(x, y) == qRgb(0xEF, 0xEF, 0xEF);
    EXPECT_EQ(lighter, 0);
    // The link's bottom-right pixel must show the panel's grey.
    EXPECT_EQ(panel.pixel(area.right(), area.bottom()), qRgb(0xE8, 0xE8, 0xE8));
}
