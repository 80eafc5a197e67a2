/*
 * Checks the text-size dialog `morefont` as the main window `form` uses it: its starting controls,
 * how its check boxes enable and lock one another, how it closes, and the pages a conversion
 * writes with its options. Most page tests compare the window's page byte for byte with the page
 * the built txt2htm tool writes for the same text with the matching flags. PageOf runs one
 * conversion through the window and reads the page written beside the text. Txt2htmPage runs the
 * tool on a copy in a txt2htm subfolder, so the two pages never overwrite each other. ModalWatcher
 * collects the caption of each modal box opened while it lives.
 */
#include "apptestfixture.h"
#include "modalloop.h"

#include "tlabel.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "vekform.h"
#include "veklistbox.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

// Clicks the centre of the control's rectangle, so the control's own click handling runs; a check
// box toggles once per call.
void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// Returns every item of the combo box in list order, or an empty list when it has no items.
QStringList ItemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Runs the built txt2htm on a copy of `text` in a folder of its own and returns
// its page.
QByteArray Txt2htmPage(const QString &text, const QStringList &options)
{
    const QFileInfo info(text);
    // The subfolder is made next to the text, so the tool's page cannot replace the page the
    // window wrote beside the original.
    const QString folder = info.dir().filePath(QStringLiteral("txt2htm"));
    QDir().mkpath(folder);
    const QString copy = folder + QLatin1Char('/') + info.fileName();
    // QFile::copy does not overwrite an existing file, so a copy left from an earlier call is
    // removed first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(text, copy));
    QProcess tool;
    tool.setWorkingDirectory(folder);
    // Only the bare file name is passed, and the tool resolves it against the working directory
    // set just above.
    tool.start(QStringLiteral(TXT2HTM_PATH), QStringList(options) << info.fileName());
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    // Any output on standard error fails the test, even when the exit code is 0.
    EXPECT_EQ(tool.readAllStandardError(), QByteArray());
    // completeBaseName keeps everything before the last dot, so "b c#.txt" gives "b c#.htm".
    QFile page(folder + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".htm"));
    // A page that was never written comes back empty, and the byte comparison with the window's
    // page then fails.
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

} // namespace

class MorefontTest : public AppTest
{
protected:
    // Shown from the start so its controls take clicks; the closing test hides it again before
    // opening it modally.
    MorefontTest() { morefont.show(); }

    // Converts one text through the main window and returns its page.
    QByteArray PageOf(const QString &text)
    {
        // The list is cleared so that this one text is the whole batch.
        form.vekListBox1->clear();
        form.vekListBox1->addItem(text);
        ModalWatcher watcher;
        form.vekButton2Click(nullptr);
        // A successful conversion ends with exactly one box with this caption; a run stopped by an
        // error shows none, as the contents-page test checks.
        EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("提示")});
        // Swaps the last three characters for "htm", so ".../t.txt" becomes ".../t.htm"; this
        // assumes a three-letter extension.
        return ReadFile(text.left(text.size() - 3) + QStringLiteral("htm"));
    }

    // Sets the two page options by clicking their check boxes.
    void SetPageOptions(bool charset, bool escape)
    {
        // Clicks only when the state differs, because each click toggles. The asserts below catch
        // a box that ignored the click, as a disabled box does while HTML5 is on.
        if (morefont.vekCheckBox3->Checked() != charset)
            Click(morefont.vekCheckBox3);
        if (morefont.vekCheckBox4->Checked() != escape)
            Click(morefont.vekCheckBox4);
        ASSERT_EQ(morefont.vekCheckBox3->Checked(), charset);
        ASSERT_EQ(morefont.vekCheckBox4->Checked(), escape);
    }
};

TEST_F(MorefontTest, StartsWithHeadingCentredSizeTwoBodyFourBlack)
{
    EXPECT_EQ(ItemTexts(morefont.vekComboBox1), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(morefont.vekComboBox1->currentText(), QStringLiteral("2"));
    EXPECT_EQ(ItemTexts(morefont.vekComboBox2), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(morefont.vekComboBox2->currentText(), QStringLiteral("4"));
    EXPECT_EQ(morefont.vekComboBox1->Style(), TComboBoxStyle::csDropDownList);

    // Both sizes are set to "?" first, so a pass shows that ReadOptions wrote them and did not
    // leave values already there.
    ConversionOptions options;
    options.HeadingSize = options.BodySize = "?";
    morefont.ReadOptions(options);
    EXPECT_TRUE(options.HeadingFromFirstLine);
    EXPECT_TRUE(options.CenterHeading);
    EXPECT_EQ(options.HeadingSize, "2");
    EXPECT_EQ(options.BodySize, "4");
    EXPECT_EQ(options.HeadingColor, clBlack);
}

TEST_F(MorefontTest, HeadingOffUnchecksAndDisablesItsSettingsAndBack)
{
    // Turning the heading off also unchecks the centring box and disables every heading control.
    // The body-size list and its label stay enabled.
    Click(morefont.vekCheckBox1);
    EXPECT_FALSE(morefont.vekCheckBox1->Checked());
    EXPECT_FALSE(morefont.vekCheckBox2->Checked());
    const QList<QWidget *> headingControls = {morefont.vekCheckBox2, morefont.Label2,
                                              morefont.vekComboBox1, morefont.vekButton1};
    // The object name is streamed into the failure so it names the control that was still enabled.
    for (QWidget *control : headingControls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(morefont.vekComboBox2->isEnabled());
    EXPECT_TRUE(morefont.Label1->isEnabled());

    // Turning the heading back on checks the centring box again.
    Click(morefont.vekCheckBox1);
    EXPECT_TRUE(morefont.vekCheckBox2->Checked());
    for (QWidget *control : headingControls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(MorefontTest, WithTheHeadingOffItsSettingsDoNotShowButTheBodySizeDoes)
{
    const QString text = WriteText("t.txt", "Title\nbody text\n");
    const QByteArray withHeading = PageOf(text);
    // A fatal assert, so the later comparisons only run once the heading is known to produce <h2>.
    ASSERT_TRUE(withHeading.contains("<h2>"));

    Click(morefont.vekCheckBox1);
    const QByteArray plain = PageOf(text);
    EXPECT_FALSE(plain.contains("</h2>"));
    EXPECT_FALSE(plain.contains("center"));

    // Index 5 is "6". With the heading off, neither this size nor the colour may change the page.
    morefont.vekComboBox1->setCurrentIndex(5);
    morefont.Label3->SetFontColor(clRed);
    EXPECT_EQ(PageOf(text), plain);

    // Index 6 is "7", the largest body size, which must appear as size=7.
    morefont.vekComboBox2->setCurrentIndex(6);
    const QByteArray larger = PageOf(text);
    EXPECT_NE(larger, plain);
    EXPECT_TRUE(larger.contains("size=7"));
}

TEST_F(MorefontTest, ColourDialogSetsTheHeadingColourOrReportsCancel)
{
    // The colour queued here is what the first colour request returns.
    dialogs.colors.push_back(TColor(0x00008000));
    Click(morefont.vekButton1);
    EXPECT_EQ(morefont.Label3->FontColor(), 0x00008000);

    // Nothing is queued now, so the request fails: the label keeps its colour and one error box is
    // recorded.
    Click(morefont.vekButton1);
    EXPECT_EQ(morefont.Label3->FontColor(), 0x00008000);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("不能打开颜色选择框!"));
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("出错"));
    // The dialog's own colour dialog, not the main window's.
    EXPECT_EQ(dialogs.colorRequests, (std::vector<TColor>{clBlack, 0x00008000}));
    EXPECT_EQ(form.ColorDialog1.Color, clBlack);
}

// OK, the title bar's close button and Escape (which the focused size list
// leaves to the dialog) each end the modal run and keep every change.
TEST_F(MorefontTest, ClosingByOkTitleBarOrEscapeKeepsTheChanges)
{
    enum class TClose { Ok, TitleBar, Escape };
    // Hidden so that the main window's button can open it as a modal run.
    morefont.hide();
    // True when the control or key itself ended the modal run.
    const auto closeBy = [this](TClose how, int sizeIndex) {
        ModalWatcher watcher;
        bool closed = false;
        // Runs while the dialog's modal run is active, so the changes below are made in the open
        // dialog.
        watcher.OnModal = [&](QWidget *) {
            // Each call sets a size and toggles the heading box. The calls use index 4 ("5",
            // heading off), index 5 ("6", heading on) and index 2 ("3", heading off).
            morefont.vekComboBox1->setCurrentIndex(sizeIndex);
            Click(morefont.vekCheckBox1);
            switch (how) {
            case TClose::Ok:
                Click(morefont.vekButton2);
                break;
            case TClose::TitleBar: {
                // Clicks each title-bar button whose type is the close button.
                TvekTitleBarButtons *buttons = morefont.vekForm1->TitleBarButtons();
                for (int i = 0; i < buttons->Count(); ++i)
                    if (buttons->Items(i)->ButtonType() == TvekTitleBarBtnType::vekClose)
                        buttons->Items(i)->DoClick();
                break;
            }
            case TClose::Escape:
                // Focus goes to the body-size list so that Escape reaches that list first.
                morefont.vekComboBox2->setFocus();
                QTest::keyClick(morefont.vekComboBox2, Qt::Key_Escape);
                break;
            }
            // Read inside the modal run, right after the action, so it shows whether that action
            // alone hid the dialog.
            closed = !morefont.isVisible();
        };
        form.vekButton9Click(nullptr);
        // Each call must open exactly one modal run.
        EXPECT_EQ(watcher.Captions.size(), 1);
        return closed;
    };

    EXPECT_TRUE(closeBy(TClose::Ok, 4));
    EXPECT_FALSE(morefont.isVisible());
    EXPECT_EQ(morefont.vekComboBox1->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(morefont.vekCheckBox1->Checked());

    EXPECT_TRUE(closeBy(TClose::TitleBar, 5));
    EXPECT_FALSE(morefont.isVisible());
    EXPECT_EQ(morefont.vekComboBox1->currentText(), QStringLiteral("6"));
    EXPECT_TRUE(morefont.vekCheckBox1->Checked());

    EXPECT_TRUE(closeBy(TClose::Escape, 2));
    EXPECT_FALSE(morefont.isVisible());
    EXPECT_EQ(morefont.vekComboBox1->currentText(), QStringLiteral("3"));
    EXPECT_FALSE(morefont.vekCheckBox1->Checked());
}

TEST_F(MorefontTest, PageOptionsStartOffAndReadAsTheirCheckBoxes)
{
    ConversionOptions options;
    // Both fields are set to non-default values first, so the read must clear them while both
    // boxes are off.
    options.Charset = "latin1";
    options.Escape = true;
    morefont.ReadOptions(options);
    EXPECT_EQ(options.Charset, "");
    EXPECT_FALSE(options.Escape);

    SetPageOptions(true, false);
    morefont.ReadOptions(options);
    // With the charset box on, the charset reads as kAutoCharset; with it off, it reads as an
    // empty string.
    EXPECT_EQ(options.Charset, kAutoCharset);
    EXPECT_FALSE(options.Escape);

    SetPageOptions(false, true);
    morefont.ReadOptions(options);
    EXPECT_EQ(options.Charset, "");
    EXPECT_TRUE(options.Escape);
}

// A page from the window with a page option on is txt2htm's page with the
// same option, byte for byte.
TEST_F(MorefontTest, PageOptionsGiveTxt2htmsPages)
{
    struct TextCase
    {
        const char *name;
        QByteArray bytes;
        const char *charset; // what --charset=auto declares for it
    };
    // Four inputs: UTF-8 with CRLF, UTF-8 with a byte order mark, GBK given as raw bytes, and text
    // full of markup characters.
    const TextCase texts[] = {
        {"utf8.txt", "中文标题\r\n第二行 text\r\n", "utf-8"},
        {"bom.txt", "\xEF\xBB\xBF中文标题\n正文\n", "utf-8"},
        // With a sentence, so that GBK is found, not guessed.
        {"gbk.txt",
         "\xD6\xD0\xCE\xC4\xB1\xEA\xCC\xE2\r\n\xD5\xFD\xCE\xC4 GBK\r\n"
         "\xD5\xE2\xCA\xC7\xD2\xBB\xB8\xF6\xBC\xF2\xB5\xA5\xB5\xC4\xCE\xC4\xB1\xBE\xCE\xC4\xBC\xFE"
         "\xA3\xAC\xD3\xC3\xC0\xB4\xB2\xE2\xCA\xD4\xCD\xF8\xD2\xB3\xD7\xAA\xBB\xBB\xB3\xCC\xD0\xF2"
         "\xCA\xC7\xB7\xF1\xC4\xDC\xD5\xFD\xC8\xB7\xCA\xB6\xB1\xF0\xB1\xE0\xC2\xEB\xA1\xA3\r\n",
         "gb18030"},
        {"markup.txt", "a <b> & \"c\"\r\n<p>x > y && z</p>\r\n", "utf-8"},
    };
    struct OptionCase
    {
        bool charset, escape;
        QStringList arguments;
    };
    // Each set pairs the two box states with the tool flags that must give the same page.
    const OptionCase optionSets[] = {
        {true, false, {"--charset=auto"}},
        {false, true, {"--escape"}},
        {true, true, {"--charset=auto", "--escape"}},
    };
    // 4 texts times 3 option sets gives 12 comparisons, each labelled by the trace below.
    for (const TextCase &text : texts) {
        const QString path = WriteText(QString::fromLatin1(text.name), text.bytes);
        for (const OptionCase &set : optionSets) {
            SCOPED_TRACE(std::string(text.name) + " " + set.arguments.join(' ').toStdString());
            SetPageOptions(set.charset, set.escape);
            const QByteArray page = PageOf(path);
            EXPECT_EQ(page, Txt2htmPage(path, set.arguments));
            // The declaration must appear, for example as charset=utf-8">, exactly when the
            // charset box is on.
            const QByteArray declaration = QByteArray("charset=") + text.charset + "\">";
            EXPECT_EQ(page.contains(declaration), set.charset);
        }
    }
    // markup.txt is already in dir, written by the loop above.
    const QString markup = dir.filePath(QStringLiteral("markup.txt"));
    SetPageOptions(false, true);
    // With escaping on, the markup characters become entities and each space becomes &nbsp;.
    EXPECT_TRUE(PageOf(markup).contains("a&nbsp;&lt;b&gt;&nbsp;&amp;&nbsp;&quot;c&quot;"));
    SetPageOptions(false, false);
    // With both options off, the page must match the tool run without flags, and nothing is
    // escaped.
    EXPECT_EQ(PageOf(markup), Txt2htmPage(markup, {}));
    EXPECT_FALSE(PageOf(markup).contains("&lt;"));
}

// The HTML5 page implies the other two page options (shown checked and
// locked) and gives txt2htm --html5's pages, byte for byte, in every encoding
// and with the other options; turned off, the two options are as they were.
TEST_F(MorefontTest, Html5PageImpliesThePageOptionsAndGivesTxt2htmsPages)
{
    // Escape on and charset off beforehand, so the end of the test can check that both come back
    // to these states.
    SetPageOptions(false, true);
    Click(morefont.vekCheckBox5);
    ASSERT_TRUE(morefont.vekCheckBox5->Checked());
    // HTML5 forces both page options on and disables their boxes.
    for (TvekCheckBox *box : {morefont.vekCheckBox3, morefont.vekCheckBox4}) {
        EXPECT_TRUE(box->Checked());
        EXPECT_FALSE(box->isEnabled());
    }
    ConversionOptions options;
    morefont.ReadOptions(options);
    EXPECT_TRUE(options.Html5);

    // The UTF-16 literal is given a length of 10, because it holds a zero byte that would
    // otherwise end it.
    const std::pair<const char *, QByteArray> texts[] = {
        {"utf8.txt", "中文标题\r\n第二行 <b>\r\n"},
        {"gbk.txt",
         "\xD6\xD0\xCE\xC4\r\n\xD5\xFD\xCE\xC4 & GBK\r\n"
         "\xD5\xE2\xCA\xC7\xD2\xBB\xB8\xF6\xBC\xF2\xB5\xA5\xB5\xC4\xCE\xC4\xB1\xBE\xCE\xC4\xBC\xFE"
         "\xA3\xAC\xD3\xC3\xC0\xB4\xB2\xE2\xCA\xD4\xCD\xF8\xD2\xB3\xD7\xAA\xBB\xBB\xB3\xCC\xD0\xF2"
         "\xCA\xC7\xB7\xF1\xC4\xDC\xD5\xFD\xC8\xB7\xCA\xB6\xB1\xF0\xB1\xE0\xC2\xEB\xA1\xA3\r\n"},
        {"utf16.txt", QByteArray("\xFF\xFE\x2D\x4E\x87\x65\n\0\x1A\x4E", 10)},
    };
    for (const auto &[name, bytes] : texts) {
        SCOPED_TRACE(name);
        const QString path = WriteText(QString::fromLatin1(name), bytes);
        const QByteArray page = PageOf(path);
        // An HTML5 page begins with this doctype line and a CRLF line ending.
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\r\n"));
        EXPECT_EQ(page, Txt2htmPage(path, {"--html5"}));
    }
    const QString utf8 = dir.filePath(QStringLiteral("utf8.txt"));
    // The heading turned off and body size "7" must match --no-heading and --body-size=7.
    Click(morefont.vekCheckBox1);
    morefont.vekComboBox2->setCurrentIndex(6);
    EXPECT_EQ(PageOf(utf8), Txt2htmPage(utf8, {"--html5", "--no-heading", "--body-size=7"}));

    // Turning HTML5 off restores the earlier states (charset off, escape on) and re-enables both
    // boxes.
    Click(morefont.vekCheckBox5);
    EXPECT_FALSE(morefont.vekCheckBox3->Checked());
    EXPECT_TRUE(morefont.vekCheckBox4->Checked());
    EXPECT_TRUE(morefont.vekCheckBox3->isEnabled());
    EXPECT_TRUE(morefont.vekCheckBox4->isEnabled());
    // The same options object is read again, so Html5 must be cleared, not just left unset.
    morefont.ReadOptions(options);
    EXPECT_FALSE(options.Html5);
}

// The batch's options start off; on, the window writes each page and the
// contents page as txt2htm --index --nav does, classic and HTML5 alike.
TEST_F(MorefontTest, ContentsPageAndLinksGiveTxt2htmsPages)
{
    EXPECT_FALSE(morefont.vekCheckBox6->Checked());
    EXPECT_FALSE(morefont.vekCheckBox7->Checked());
    ConversionOptions options;
    // With both boxes off, IndexName reads as empty and Nav as false.
    morefont.ReadOptions(options);
    EXPECT_EQ(options.IndexName, "");
    EXPECT_FALSE(options.Nav);

    // The names include a space, a '#' and non-Latin letters. The second text holds only blank
    // lines.
    const std::pair<QString, QByteArray> texts[] = {
        {QStringLiteral("a.txt"), "First\r\none\r\n"},
        {QStringLiteral("b c#.txt"), "\r\n \r\n"},
        {QStringLiteral("第三章.txt"), "第三章 终\r\n"},
    };
    // Every text is written both in dir and in the txt2htm subfolder, so the tool converts copies
    // in a folder of its own.
    const QString folder = dir.filePath(QStringLiteral("txt2htm"));
    QDir().mkpath(folder);
    QStringList names;
    for (const auto &[name, bytes] : texts) {
        WriteText(name, bytes);
        WriteText(QStringLiteral("txt2htm/") + name, bytes);
        names << name;
    }
    Click(morefont.vekCheckBox6);
    Click(morefont.vekCheckBox7);
    morefont.ReadOptions(options);
    EXPECT_EQ(options.IndexName, "index.htm");
    EXPECT_TRUE(options.Nav);
    // Classic pass first, then HTML5. The HTML5 box is clicked once, before the second pass, and
    // stays on.
    for (const bool html5 : {false, true}) {
        SCOPED_TRACE(html5 ? "HTML5" : "classic");
        if (html5)
            Click(morefont.vekCheckBox5);
        form.vekListBox1->clear();
        for (const QString &name : names)
            form.vekListBox1->addItem(dir.filePath(name));
        // One conversion of the whole batch, ending in a single box.
        ModalWatcher watcher;
        // The second pass runs with the first pass's index.htm in place, which the window accepts
        // as its own contents page.
        form.vekButton2Click(nullptr);
        EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("提示")});
        QProcess tool;
        tool.setWorkingDirectory(folder);
        QStringList arguments{QStringLiteral("--index"), QStringLiteral("--nav")};
        if (html5)
            arguments << QStringLiteral("--html5");
        // The names are relative, resolved inside the tool's working folder.
        tool.start(QStringLiteral(TXT2HTM_PATH), arguments + names);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0);
        for (const QString &page : {QStringLiteral("a.htm"), QStringLiteral("b c#.htm"),
                                    QStringLiteral("第三章.htm"), QStringLiteral("index.htm")}) {
            const QByteArray written = ReadFile(dir.filePath(page));
            // The doctype or the bare <html> tag shows which pass wrote the file.
            EXPECT_TRUE(written.contains(html5 ? "<!DOCTYPE html>" : "<html>"));
            EXPECT_EQ(written, ReadFile(folder + QLatin1Char('/') + page)) << page.toStdString();
        }
    }
}

// A file of the user's own where the contents page would go stops the run
// before any page is written, with the plain error box naming it.
TEST_F(MorefontTest, ContentsPageNeverReplacesAFileOfTheUsers)
{
    const QString text = WriteText(QStringLiteral("a.txt"), "Title\r\nbody\r\n");
    const QString index = WriteText(QStringLiteral("index.htm"), "<html>my own</html>\r\n");
    Click(morefont.vekCheckBox6);
    form.vekListBox1->clear();
    form.vekListBox1->addItem(text);
    ModalWatcher watcher;
    form.vekButton2Click(nullptr);
    // No modal box; the error goes through the recorded message boxes instead.
    EXPECT_TRUE(watcher.Captions.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message text is followed by a newline and the path of the file that blocks the run.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("不能覆盖不是目录页的文件!\n") + index);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("出错"));
    // The user's file is untouched, and no page at all was written for a.txt.
    EXPECT_EQ(ReadFile(index), QByteArray("<html>my own</html>\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.htm"))));
}

// Without markup there is nothing to declare or escape: the page is the text.
TEST_F(MorefontTest, WithoutMarkupThePageOptionsDoNotApply)
{
    const QString text = WriteText("plain.txt", "中文 <b> & c\r\nline\r\n");
    SetPageOptions(true, true);
    // Turns on the main window's no-markup option, which matches the tool's --no-markup.
    Click(form.vekCheckBox2);
    ASSERT_TRUE(form.vekCheckBox2->Checked());
    const QByteArray page = PageOf(text);
    EXPECT_EQ(page, Txt2htmPage(text, {"--no-markup"}));
    // Even with the charset and escape options on, the page equals the input bytes exactly.
    EXPECT_EQ(page, QByteArray("中文 <b> & c\r\nline\r\n"));
}
