/*
 * Runs ConvertFiles end to end on a temporary folder and checks what it reports and what it leaves
 * on disk. Each test writes texts into a TempDir and converts a list of their paths, reporting to
 * a RecordingSink. It then compares the sink's reports, the pages it was told of, and the folder's
 * listing with what is expected. The fixture's single sink collects reports across runs, so tests
 * that run several lists either clear it or use a fresh sink per run. The failure tests check that
 * an error ends the run and leaves existing pages and the folder as they were. A forked child
 * under a file-size limit makes writes fail.
 */
#include "batchrun.h"
#include "tempdir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a run reported, in order.
struct Report
{
    // Kind records which sink method produced the report, so a plain error and a message with the
    // same text and caption never compare equal.
    enum Kind { Message, PlainError } Kind;
    std::string Text;
    MessageIcon Icon;
    std::string Caption;
    // The defaulted comparison checks all four fields, which lets whole report vectors be compared
    // with EXPECT_EQ.
    bool operator==(const Report &) const = default;
};

// Lets gtest print a Report in a failure as caption and text instead of as raw bytes; it is found
// by argument-dependent lookup because it sits in the same namespace as Report.
void PrintTo(const Report &report, std::ostream *out)
{
    *out << report.Caption << ": " << report.Text;
}

// Shows nothing; it keeps every report and every written page path in arrival order, so tests can
// check a run's whole sequence.
class RecordingSink : public MessageSink
{
public:
    void ShowMessage(const std::string &text, MessageIcon icon, const std::string &caption) override
    {
        Reports.push_back({Report::Message, text, icon, caption});
    }
    void ShowPlainError(const std::string &text, const std::string &caption) override
    {
        // ShowPlainError carries no icon, so Warning is stored to make these reports equal to the
        // ones Error builds below.
        Reports.push_back({Report::PlainError, text, MessageIcon::Warning, caption});
    }
    void PageWritten(const std::string &pagePath) override { Pages.push_back(pagePath); }

    // All reports since construction or the last clear(), across runs.
    std::vector<Report> Reports;
    std::vector<std::string> Pages;
};

// The completion message. Every test in which all pages are written expects it as the last report,
// with the Information icon.
const Report kDone{Report::Message, "列表框中所有txt文件已经成功转换！", MessageIcon::Information,
                   "提示"};

// Builds the report a failing run gives: the message, then the path on its own line, with a
// Warning icon and the error caption. For example, message "m" and path "/d/b.txt" give the text
// "m\n/d/b.txt".
Report Error(const std::string &message, const std::string &path)
{
    return {Report::PlainError, message + "\n" + path, MessageIcon::Warning, "出错"};
}

const std::string kText = "Hello World\r\nLine 2\r\n";
// The exact page that default options give for kText. The first line becomes both title and
// centred heading, spaces become &nbsp;, later lines end in <br>, and every line ends in CRLF.
const std::string kPage = "<html>\r\n<head>\r\n<title>\r\nHello&nbsp;World</title>\r\n"
                          "</head>\r\n<body bgcolor=#FFFFFF text=#000000>\r\n\r\n"
                          "<center><h2><font color=#000000>Hello&nbsp;World</font></h2>\r\n"
                          "</center>\r\n<font size=4>\r\nLine&nbsp;2<br>\r\n</font>\r\n\r\n"
                          "</body>\r\n</html>\r\n";

class BatchRun : public testing::Test
{
protected:
    // Converts with default options and returns every report the fixture's sink holds, including
    // those of earlier runs in the same test.
    std::vector<Report> Run(std::vector<std::string> items)
    {
        ConvertFiles(StringItemList(std::move(items)), ConversionOptions(), Sink);
        return Sink.Reports;
    }
    // The names in the folder: shows pages written and temporary files left.
    std::set<std::string> Listing() const
    {
        // A set sorts the names, so comparisons do not depend on directory order.
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(Dir.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::string P(const std::string &name) const { return Dir.Path(name); }

    TempDir Dir;
    RecordingSink Sink;
};

// An empty list gives one warning and no completion message.
TEST_F(BatchRun, EmptyListWarnsAndTouchesNothing)
{
    EXPECT_EQ(Run({}), (std::vector<Report>{{Report::Message, "  列表框中没有任何文件！",
                                             MessageIcon::Warning, "警告"}}));
    EXPECT_TRUE(Listing().empty());
}

// The texts whose encoding was guessed, or could not be declared, are named
// in one warning after the run, before the completion message; the others
// not at all.
TEST_F(BatchRun, EncodingWarningsComeInOneMessageAfterTheRun)
{
    WriteFile(P("gbk.txt"), "\xd6\xd0\xce\xc4\n");
    WriteFile(P("utf8.txt"), "中文网页测试\n");
    // The explicit length 8 keeps the embedded NUL. The literal is split so that the "e" is not
    // read as another hex digit of the escape before it.
    WriteFile(P("utf16.txt"), std::string("\xff\xfe-N\x87"
                                          "e\n\0",
                                          8));
    ConversionOptions options;
    options.Html5 = true;
    // With HTML5 output only the short text is named; the UTF-8 text raises no warning.
    ConvertFiles(StringItemList({P("gbk.txt"), P("utf8.txt")}), options, Sink);
    const Report guessed{Report::Message,
                         "以下文件的编码需要留意：\n" + P("gbk.txt") +
                             ": 编码按 gb18030 猜测（只依据 5 个字节）",
                         MessageIcon::Warning, "警告"};
    EXPECT_EQ(Sink.Reports, (std::vector<Report>{guessed, kDone}));

    Sink.Reports.clear();
    options.Html5 = false;
    options.Charset = kAutoCharset;
    // Warnings follow list order. The UTF-16 text is named first because its page cannot declare a
    // charset without HTML5.
    ConvertFiles(StringItemList({P("utf8.txt"), P("utf16.txt"), P("gbk.txt")}), options, Sink);
    const Report both{
        Report::Message,
        "以下文件的编码需要留意：\n" + P("utf16.txt") +
            ": UTF-16 文本的网页无法声明字符集，未声明，可选用“生成HTML5网页（UTF-8）”\n" +
            P("gbk.txt") + ": 编码按 gb18030 猜测（只依据 5 个字节）",
        MessageIcon::Warning, "警告"};
    EXPECT_EQ(Sink.Reports, (std::vector<Report>{both, kDone}));
    EXPECT_EQ(ReadFile(P("utf16.htm")).find("charset"), std::string::npos);
}

// Thousands of warned texts would make a box taller than the screen: the
// first 20 are named, the rest counted on one line.
TEST_F(BatchRun, WarningsOfManyTextsAreCutShort)
{
    ConversionOptions options;
    options.Html5 = true;
    // Twenty is exactly the limit and adds no count line. Twenty-three names twenty texts and
    // counts the remaining 3 on one line.
    for (const int texts : {20, 23}) {
        std::vector<std::string> list;
        std::string listed = "以下文件的编码需要留意：";
        for (int i = 0; i < texts; ++i) {
            list.push_back(P("gbk" + std::to_string(i) + ".txt"));
            WriteFile(list.back(), "\xd6\xd0\xce\xc4\n");
            if (i < 20)
                listed += "\n" + list.back() + ": 编码按 gb18030 猜测（只依据 5 个字节）";
        }
        if (texts == 23)
            listed += "\n……另有 3 个文件";
        // The fixture's sink is reused across both passes, so it is emptied before each.
        Sink.Reports.clear();
        ConvertFiles(StringItemList(list), options, Sink);
        const Report warnings{Report::Message, listed, MessageIcon::Warning, "警告"};
        EXPECT_EQ(Sink.Reports, (std::vector<Report>{warnings, kDone})) << texts;
    }
}

TEST_F(BatchRun, ConvertsEachTextBesideItAndReportsCompletion)
{
    WriteFile(P("a.txt"), kText);
    WriteFile(P("b.text.txt"), "B\n");
    // The old page is longer than the new one. An exact match afterwards proves the page was
    // replaced, not overwritten in place with the old tail left behind.
    WriteFile(P("a.htm"), "old page, longer than the new one ......................................"
                          "..........................................................");
    ::chmod(P("a.htm").c_str(), 0640);
    // Only the last extension is changed: "b.text.txt" gives "b.text.htm".
    EXPECT_EQ(Run({P("a.txt"), P("b.text.txt")}), std::vector<Report>{kDone});
    EXPECT_EQ(ReadFile(P("a.htm")), kPage);
    EXPECT_TRUE(Exists(P("b.text.htm")));
    EXPECT_EQ(Sink.Pages, (std::vector<std::string>{P("a.htm"), P("b.text.htm")}));
    // No temporary file is left; an existing page keeps its mode, a new one
    // gets the mode of any new file.
    EXPECT_EQ(Listing(), (std::set<std::string>{"a.txt", "a.htm", "b.text.txt", "b.text.htm"}));
    struct stat st;
    ASSERT_EQ(::stat(P("a.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // umask can only be read by setting it, so it is set to 0 and restored at once. With a umask
    // of 022, a new page is expected to have mode 0644.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    ASSERT_EQ(::stat(P("b.text.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~umask);
}

// A repeated item is not treated as a clash; both conversions report a page.
TEST_F(BatchRun, SameTextTwiceIsConvertedTwice)
{
    WriteFile(P("a.txt"), kText);
    EXPECT_EQ(Run({P("a.txt"), P("a.txt")}), std::vector<Report>{kDone});
    EXPECT_EQ(Sink.Pages.size(), 2u);
    EXPECT_EQ(ReadFile(P("a.htm")), kPage);
}

TEST_F(BatchRun, MissingFileInTheMiddleEndsTheRun)
{
    WriteFile(P("a.txt"), kText);
    WriteFile(P("c.txt"), kText);
    // b.txt is missing, so the error ends the run. The page of a.txt is already written and stays,
    // c.txt gets no page, and no completion message follows.
    EXPECT_EQ(Run({P("a.txt"), P("b.txt"), P("c.txt")}),
              std::vector<Report>{Error("不能打开文件!", P("b.txt"))});
    EXPECT_EQ(ReadFile(P("a.htm")), kPage);
    EXPECT_EQ(Listing(), (std::set<std::string>{"a.txt", "a.htm", "c.txt"}));
}

TEST_F(BatchRun, OnlyRegularFilesAreOpened)
{
    ::mkdir(P("folder.txt").c_str(), 0755);
    ::mkfifo(P("fifo.txt").c_str(), 0644); // opening it for reading must not wait
    // A folder, a FIFO and a device each get the open error, and none gets a page.
    for (const std::string &path : {P("folder.txt"), P("fifo.txt"), std::string("/dev/null")}) {
        RecordingSink sink;
        ConvertFiles(StringItemList({path}), ConversionOptions(), sink);
        EXPECT_EQ(sink.Reports, std::vector<Report>{Error("不能打开文件!", path)});
    }
    EXPECT_EQ(Listing(), (std::set<std::string>{"folder.txt", "fifo.txt"}));
}

TEST_F(BatchRun, PageNeverCreatedOverTheTextItself)
{
    WriteFile(P("page.htm"), "<p>a page</p>\n");
    WriteFile(P("t.txt"), "text\n");
    ::symlink("t.txt", P("t.htm").c_str());
    WriteFile(P("h.txt"), "hard\n");
    ::link(P("h.txt").c_str(), P("h.htm").c_str());
    // The three cases are a text whose page is itself, a page that is a symbolic link to the text,
    // and a page that is a hard link to it. Each is refused with the create error naming the page,
    // and no file changes.
    const struct
    {
        std::string Text, Page;
    } cases[] = {
        {P("page.htm"), P("page.htm")}, {P("t.txt"), P("t.htm")}, {P("h.txt"), P("h.htm")}};
    for (const auto &c : cases) {
        RecordingSink sink;
        ConvertFiles(StringItemList({c.Text}), ConversionOptions(), sink);
        EXPECT_EQ(sink.Reports, std::vector<Report>{Error("不能新建文件!", c.Page)});
    }
    EXPECT_EQ(ReadFile(P("page.htm")), "<p>a page</p>\n");
    EXPECT_EQ(ReadFile(P("t.txt")), "text\n");
    EXPECT_EQ(ReadFile(P("h.htm")), "hard\n");
    EXPECT_EQ(Listing(), (std::set<std::string>{"page.htm", "t.txt", "t.htm", "h.txt", "h.htm"}));
}

// Two texts with one page: the run is refused as it starts, so that no page
// of the list is written, not even those of the texts before.
TEST_F(BatchRun, TwoTextsNeverShareOnePage)
{
    WriteFile(P("b.txt"), kText);
    WriteFile(P("a.txt"), kText);
    WriteFile(P("a.doc"), "other\n");
    // b.txt is listed twice, which is allowed, but a.txt and a.doc both map to a.htm. The whole
    // list is refused before b.htm is written.
    EXPECT_EQ(Run({P("b.txt"), P("a.txt"), P("b.txt"), P("a.doc")}),
              std::vector<Report>{Error("不能新建文件!", P("a.htm"))});
    EXPECT_EQ(Listing(), (std::set<std::string>{"a.txt", "a.doc", "b.txt"}));
}

TEST_F(BatchRun, PageNeverReplacesATextOfTheList)
{
    WriteFile(P("a.txt"), kText);
    // A later item named by the page, whether or not it exists yet.
    for (bool exists : {false, true}) {
        if (exists)
            WriteFile(P("a.htm"), "a text\n");
        RecordingSink sink;
        // The later item names a.htm through "/./", so the clash must be found even when the same
        // path is spelled another way.
        ConvertFiles(StringItemList({P("a.txt"), Dir.Path() + "/./a.htm"}), ConversionOptions(),
                     sink);
        EXPECT_EQ(sink.Reports, std::vector<Report>{Error("不能新建文件!", P("a.htm"))});
        // a.htm exists afterwards only when it was created before the run; nothing is written.
        EXPECT_EQ(Exists(P("a.htm")), exists);
    }
    EXPECT_EQ(ReadFile(P("a.htm")), "a text\n");

    // The page is a later item's file under another name.
    ::link(P("a.htm").c_str(), P("b.txt").c_str());
    RecordingSink sink;
    ConvertFiles(StringItemList({P("a.txt"), P("b.txt")}), ConversionOptions(), sink);
    EXPECT_EQ(sink.Reports, std::vector<Report>{Error("不能新建文件!", P("a.htm"))});
    EXPECT_EQ(ReadFile(P("b.txt")), "a text\n");
}

TEST_F(BatchRun, ReadOnlyPageOrFolderIsNotReplaced)
{
    WriteFile(P("a.txt"), kText);
    WriteFile(P("a.htm"), "kept\n");
    ::chmod(P("a.htm").c_str(), 0444); // read-only even for root
    WriteFile(P("b.txt"), kText);
    ::mkdir(P("b.htm").c_str(), 0755);
    for (const char *name : {"a", "b"}) {
        RecordingSink sink;
        ConvertFiles(StringItemList({P(std::string(name) + ".txt")}), ConversionOptions(), sink);
        EXPECT_EQ(sink.Reports,
                  std::vector<Report>{Error("不能新建文件!", P(std::string(name) + ".htm"))});
    }
    EXPECT_EQ(ReadFile(P("a.htm")), "kept\n");
    EXPECT_EQ(Listing(), (std::set<std::string>{"a.txt", "a.htm", "b.txt", "b.htm"}));
}

TEST_F(BatchRun, FolderWithoutWritePermission)
{
    // The folder's 0555 mode only blocks a process that is not root, so the test is skipped for
    // root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    ::mkdir(P("locked").c_str(), 0755);
    WriteFile(P("locked/a.txt"), kText);
    ::chmod(P("locked").c_str(), 0555);
    EXPECT_EQ(Run({P("locked/a.txt")}),
              std::vector<Report>{Error("不能新建文件!", P("locked/a.htm"))});
}

TEST_F(BatchRun, ReadFailureIsAnErrorAndLeavesNoPage)
{
    // Reading this process's memory at offset 0 fails, yet it is a regular file.
    struct stat st;
    // The symbolic link is named like a text but points at this memory file. It passes the
    // regular-file check, then fails on its first read.
    if (::stat("/proc/self/mem", &st) != 0 || !S_ISREG(st.st_mode))
        GTEST_SKIP() << "no /proc/self/mem";
    WriteFile(P("a.txt"), kText);
    ::symlink("/proc/self/mem", P("mem.txt").c_str());
    WriteFile(P("mem.htm"), "old\n");
    // The first a.txt is converted and the read error ends the run, so the third item gives
    // neither a second page nor a completion message.
    EXPECT_EQ(Run({P("a.txt"), P("mem.txt"), P("a.txt")}),
              std::vector<Report>{Error("读取文件出错!", P("mem.txt"))});
    EXPECT_EQ(ReadFile(P("mem.htm")), "old\n");
    EXPECT_EQ(Sink.Pages.size(), 1u);
    EXPECT_EQ(Listing(), (std::set<std::string>{"a.txt", "a.htm", "mem.txt", "mem.htm"}));
}

// Runs the items with a file-size limit that makes the page's writes fail. The
// limit is set in a child so that it cannot touch other tests; the child sends
// its reports back, one "text|caption" line each.
std::string RunWithFileSizeLimit(const std::vector<std::string> &items, rlim_t limitBytes)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child. That lets the converter report the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard limit read just above stays as it was.
        limit.rlim_cur = limitBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        RecordingSink sink;
        ConvertFiles(StringItemList(items), ConversionOptions(), sink);
        std::string out;
        // Reports are flattened to one "text|caption" line each, so the parent can compare a
        // single string.
        for (const auto &r : sink.Reports)
            out += r.Text + "|" + r.Caption + "\n";
        (void)!::write(pipeFds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent has already closed its write end, so read returns 0 once the child exits and
    // closes the other end.
    std::string reported;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the child did not exit normally, for example because it was killed by a signal, the
    // result is "child failed" rather than a partial report.
    return WIFEXITED(status) ? reported : "child failed";
}

// Whether or not a page was there before, a failed write leaves the folder
// as it was.
TEST_F(BatchRun, WriteFailureIsAnErrorAndKeepsTheOldPage)
{
    // 100000 bytes are twice the 50000-byte limit, so the page of either big text cannot be
    // written.
    const std::string big(100000, 'x');
    WriteFile(P("big.txt"), big);
    WriteFile(P("big.htm"), "old page\n");
    WriteFile(P("new.txt"), big);
    WriteFile(P("c.txt"), kText);

    // c.txt follows in the list; a single error report shows the failure ended the run before
    // c.txt was converted.
    EXPECT_EQ(RunWithFileSizeLimit({P("big.txt"), P("c.txt")}, 50000),
              "写入文件出错!\n" + P("big.htm") + "|出错\n");
    EXPECT_EQ(ReadFile(P("big.htm")), "old page\n");
    EXPECT_EQ(RunWithFileSizeLimit({P("new.txt"), P("c.txt")}, 50000),
              "写入文件出错!\n" + P("new.htm") + "|出错\n");
    // Neither new.htm, c.htm nor any temporary file remains.
    EXPECT_EQ(Listing(), (std::set<std::string>{"big.txt", "big.htm", "new.txt", "c.txt"}));
}

// A list that grows while the run goes on, as a window's list could.
class GrowingList : public ItemList
{
public:
    explicit GrowingList(std::vector<std::string> items) : Items(std::move(items)) {}
    int Count() const override { return static_cast<int>(Items.size()); }
    // at() throws on an index out of range instead of reading past the vector.
    std::string Item(int index) const override { return Items.at(index); }
    std::vector<std::string> Items;
};

// After the first page is written, it appends FExtra to the list, and only while the list still
// has a single item, so it adds at most once.
class GrowingSink : public RecordingSink
{
public:
    GrowingSink(GrowingList &list, std::string extra) : FList(list), FExtra(std::move(extra)) {}
    void PageWritten(const std::string &pagePath) override
    {
        RecordingSink::PageWritten(pagePath);
        if (FList.Items.size() == 1)
            FList.Items.push_back(FExtra);
    }

private:
    GrowingList &FList;
    std::string FExtra;
};

TEST_F(BatchRun, ListIsReadAfreshForEachItem)
{
    WriteFile(P("a.txt"), kText);
    WriteFile(P("b.txt"), kText);
    GrowingList list({P("a.txt")});
    GrowingSink sink(list, P("b.txt"));
    // b.txt is added only after a.htm is written, so converting it proves ConvertFiles re-reads
    // Count after each item.
    ConvertFiles(list, ConversionOptions(), sink);
    EXPECT_EQ(sink.Reports, std::vector<Report>{kDone});
    EXPECT_EQ(ReadFile(P("b.htm")), kPage);
}

} // namespace
