/*
 * Checks how local files reach the file list: TextFilesOf expanding paths, drag and drop onto the
 * list box and its viewport, and the parsing of startup arguments. Drags are simulated by sending
 * a QDragEnterEvent and then a QDropEvent straight to a widget. The fixture builds a temporary
 * folder with two top-level texts and a subfolder. The subfolder holds texts written out of order,
 * a file without the .txt suffix and a nested text. Each test can then check which of these are
 * picked up and in what order.
 */
#include "apptestfixture.h"

#include "filedrop.h"
#include "startuparguments.h"
#include "veklistbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// The list's texts from top to bottom.
QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Returned as a unique_ptr because the events hold only a pointer to the data, so the data must
// outlive both of them.
std::unique_ptr<QMimeData> UrlsOf(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Whether a drag carrying this data may enter the target.
bool Enters(QWidget *target, const QMimeData *data)
{
    // Entered at the widget's centre with a copy action, as a file manager's drag would.
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// A drop, as the desktop delivers it: after the drag has entered (Qt hands a
// drop only to the widget that accepted the drag's entry).
bool Drops(QWidget *target, const QMimeData *data)
{
    // The entry's result is ignored here; only the drop's acceptance is returned.
    Enters(target, data);
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

class FileDropTest : public AppTest
{
protected:
    FileDropTest()
    {
        a = WriteText(QStringLiteral("a.txt"), "a");
        b = WriteText(QStringLiteral("b.txt"), "b");
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        QDir(dir.filePath(QStringLiteral("folder"))).mkdir(QStringLiteral("inner"));
        // Written out of order: a folder's texts come sorted by name.
        folderC = WriteText(QStringLiteral("folder/c.txt"), "c");
        folderA = WriteText(QStringLiteral("folder/a.txt"), "a");
        // Both files must be skipped: one lacks the .txt suffix and the other lies one level too
        // deep.
        WriteText(QStringLiteral("folder/notes.md"), "not a text");
        WriteText(QStringLiteral("folder/inner/deep.txt"), "not at the top");
    }

    QString a, b, folderA, folderC;
};

} // namespace

TEST_F(FileDropTest, TextFilesOfKeepsTheOrderAndOpensFoldersOneLevel)
{
    // The input is b, the folder, a and a missing path. The folder expands in place to its texts
    // sorted by name and the missing path drops out, giving b, folder/a, folder/c, a.
    const QStringList files = TextFilesOf(
        {b, dir.filePath(QStringLiteral("folder")), a, dir.filePath(QStringLiteral("gone.txt"))});
    EXPECT_EQ(files, (QStringList{b, folderA, folderC, a}));
}

TEST_F(FileDropTest, TextFilesOfMakesRelativePathsAbsolute)
{
    const QString saved = QDir::currentPath();
    // The ASSERT returns early only when the change of directory failed. In every other case the
    // old directory is restored before the check.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList files = TextFilesOf({QStringLiteral("b.txt"), QStringLiteral("a.txt")});
    QDir::setCurrent(saved);
    EXPECT_EQ(files, (QStringList{b, a}));
}

TEST_F(FileDropTest, TwoDroppedFilesAreAppendedInTheOrderOfTheDrop)
{
    // An entry already in the list must stay first, ahead of the dropped files.
    form.vekListBox1->addItem(QStringLiteral("/already/there.txt"));
    const auto data = UrlsOf({b, a});
    QWidget *viewport = form.vekListBox1->viewport();

    EXPECT_TRUE(Enters(viewport, data.get()));
    EXPECT_TRUE(Drops(viewport, data.get()));

    EXPECT_EQ(Items(form.vekListBox1), (QStringList{QStringLiteral("/already/there.txt"), b, a}));
    // The viewport itself must accept drops, or the desktop would not hand it the drag.
    EXPECT_TRUE(viewport->acceptDrops());
}

TEST_F(FileDropTest, ADroppedFolderAddsItsTextsSortedAndTheSameFileMayComeTwice)
{
    // a is dropped twice, and both copies are kept.
    const auto data = UrlsOf({a, dir.filePath(QStringLiteral("folder")), a});
    EXPECT_TRUE(Drops(form.vekListBox1->viewport(), data.get()));
    EXPECT_EQ(Items(form.vekListBox1), (QStringList{a, folderA, folderC, a}));
}

TEST_F(FileDropTest, TheListsBorderTakesDropsToo)
{
    // The list widget is targeted here, not its viewport, which is what a drop on the frame
    // reaches.
    const auto data = UrlsOf({a});
    EXPECT_TRUE(Enters(form.vekListBox1, data.get()));
    EXPECT_TRUE(Drops(form.vekListBox1, data.get()));
    EXPECT_EQ(Items(form.vekListBox1), QStringList{a});
}

TEST_F(FileDropTest, DragsWithoutLocalFilesAreRefusedAndChangeNothing)
{
    QMimeData text;
    text.setText(a);
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    const auto missing = UrlsOf({dir.filePath(QStringLiteral("gone.txt"))});
    QWidget *viewport = form.vekListBox1->viewport();

    // The casts give the braced list one element type, so it can be deduced as an initializer_list
    // of pointers.
    for (const QMimeData *data :
         {static_cast<const QMimeData *>(&text), static_cast<const QMimeData *>(&remote),
          static_cast<const QMimeData *>(missing.get())}) {
        EXPECT_FALSE(Enters(viewport, data));
        EXPECT_FALSE(Drops(viewport, data));
    }
    EXPECT_EQ(form.vekListBox1->count(), 0);
}

namespace {

struct ArgumentsCase
{
    QStringList Arguments;
    TStartupArguments::TAction Action;
    QStringList Files;
    QString BadArgument;
};

} // namespace

// ParseStartupArguments turns the arguments into an action, the file paths and the first unknown
// option.
TEST(StartupArguments, HelpVersionFilesAndUsageErrors)
{
    using A = TStartupArguments::TAction;
    // Traced from the cases: a help or version option decides the action, and parsing stops there.
    // So "--version --bogus" records no bad argument, but "--bogus --version" keeps "--bogus".
    // Files before the option are still collected. "--" ends the options, and a lone "-" counts as
    // a file.
    const ArgumentsCase cases[] = {
        {{}, A::Run, {}, {}},
        {{"a.txt", "b.txt"}, A::Run, {"a.txt", "b.txt"}, {}},
        {{"--help"}, A::Help, {}, {}},
        {{"a.txt", "-h"}, A::Help, {"a.txt"}, {}},
        {{"--version", "--bogus"}, A::Version, {}, {}},
        {{"--bogus", "--version"}, A::Version, {}, "--bogus"},
        {{"--bogus", "a.txt"}, A::UsageError, {"a.txt"}, "--bogus"},
        {{"--", "--help", "-x.txt"}, A::Run, {"--help", "-x.txt"}, {}},
        {{"-"}, A::Run, {"-"}, {}},
    };
    for (const ArgumentsCase &c : cases) {
        const TStartupArguments parsed = ParseStartupArguments(c.Arguments);
        const std::string where = c.Arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(parsed.Action, c.Action) << where;
        EXPECT_EQ(parsed.Files, c.Files) << where;
        EXPECT_EQ(parsed.BadArgument, c.BadArgument) << where;
    }
}

// Qt's options are recognised before there is a display, so that an unknown
// option of the program's own is a usage error without one.
TEST(StartupArguments, QtOptionsAreTakenOutBeforeTheDisplay)
{
    // Each pair is the input and what WithoutQtOptions must leave. A value-taking Qt option
    // removes its value too, as with "-display :1".
    const std::pair<QStringList, QStringList> cases[] = {
        {{"-platform", "offscreen", "a.txt"}, {"a.txt"}},
        {{"--platform", "xcb", "-display", ":1", "b.txt"}, {"b.txt"}},
        {{"-style=Fusion", "-reverse", "-name", "x", "--bogus"}, {"--bogus"}},
        {{"-qwindowtitle", "T", "-stylesheet=s.qss", "-nograb"}, {}},
        // A value-taking option at the end takes nothing; "--" ends Qt's too.
        {{"a.txt", "-platform"}, {"a.txt", "-platform"}},
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
        {{"-platformx", "-"}, {"-platformx", "-"}},
    };
    for (const auto &[arguments, rest] : cases)
        EXPECT_EQ(WithoutQtOptions(arguments), rest) << arguments.join(' ').toStdString();
    // Once the Qt options are removed, only the program's unknown option remains, so the result is
    // a usage error.
    const TStartupArguments bogus =
        ParseStartupArguments(WithoutQtOptions({"-platform", "offscreen", "--bogus"}));
    EXPECT_EQ(bogus.Action, TStartupArguments::TAction::UsageError);
    EXPECT_EQ(bogus.BadArgument, QStringLiteral("--bogus"));
}
