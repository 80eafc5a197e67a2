/*
 * Runs the txt2htm tool end to end in throwaway folders through RunTool and checks what each run
 * leaves: exit status, standard output, standard error and the files in the folder. Most tests
 * write texts with WriteFile, run the tool once or more, then compare pages byte for byte with
 * pages written by hand, such as kPage, or with the pages of another run. Usage errors are
 * expected to exit with 2 and write nothing, and failures to exit with 1 with one line per
 * failure. The helpers Tree, RemoveDeepTree and MayRun serve the recursive tests, which need a
 * whole tree listed, a tree too deep for paths, or a run as another user.
 */
#include "runtool.h"
#include "tempdir.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Two CRLF lines: by default the first becomes both the title and the centred heading, and the
// second becomes the body, as the expected pages show.
const std::string kText = "Hello World\r\nLine 2\r\n";

// Without -v nothing is written on either stream; spaces become &nbsp; and each body line ends
// with <br>.
TEST(Txt2htm, ConvertsQuietlyWithTheDefaults)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    const Outcome o = RunTool(dir, {"a.txt"});
    EXPECT_EQ(o.Exit, 0);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(ReadFile(dir.Path("a.htm")),
              "<html>\r\n<head>\r\n<title>\r\nHello&nbsp;World</title>\r\n</head>\r\n"
              "<body bgcolor=#FFFFFF text=#000000>\r\n\r\n"
              "<center><h2><font color=#000000>Hello&nbsp;World</font></h2>\r\n</center>\r\n"
              "<font size=4>\r\nLine&nbsp;2<br>\r\n</font>\r\n\r\n</body>\r\n</html>\r\n");
}

TEST(Txt2htm, EachOptionOverridesItsDefault)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    // Each option changes one part of the page: the title becomes fixed text, the colours come out
    // in upper case (a0B0c0 gives #A0B0C0), and --keep-format puts the body in <pre> with its
    // spaces kept as they are.
    const Outcome o = RunTool(dir, {"--fixed-title", "--no-center-heading", "--heading-size=3",
                                    "--body-size=7", "--page-color=102030", "--text-color=a0B0c0",
                                    "--heading-color=FF0000", "--keep-format", "a.txt"});
    EXPECT_EQ(o.Exit, 0);
    EXPECT_EQ(ReadFile(dir.Path("a.htm")),
              "<html>\r\n<head>\r\n<title>\r\nhtm文档\r\n</title>\r\n</head>\r\n"
              "<body bgcolor=#102030 text=#A0B0C0>\r\n"
              "<h3><font color=#FF0000>Hello&nbsp;World</font></h3><pre><font size=7>Line 2\r\n"
              "</font></pre>\r\n</body>\r\n</html>\r\n");

    // With --no-heading the first line is no longer a heading, so it opens the body's font block,
    // just before the second line.
    EXPECT_EQ(RunTool(dir, {"--no-heading", "a.txt"}).Exit, 0);
    EXPECT_NE(ReadFile(dir.Path("a.htm")).find("<font size=4>\r\nHello&nbsp;World<br>Line"),
              std::string::npos);

    // A blank first line, then a space and a tab before "b  c", with a bare LF at the end.
    WriteFile(dir.Path("b.txt"), "\r\n \tb  c\n");
    // With no markup and leading space stripped, the blank line and the leading blanks go, the
    // inner double space stays, and the LF comes out as CRLF.
    EXPECT_EQ(RunTool(dir, {"--no-markup", "--strip-leading-space", "b.txt"}).Exit, 0);
    EXPECT_EQ(ReadFile(dir.Path("b.htm")), "b  c\r\n");
}

TEST(Txt2htm, VerboseListsEachPage)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    // A text with no extension gets .htm added to its whole name.
    WriteFile(dir.Path("b"), kText);
    const Outcome o = RunTool(dir, {"-v", "a.txt", "b"});
    EXPECT_EQ(o.Exit, 0);
    EXPECT_EQ(o.Out, "a.htm\nb.htm\n");
}

// A list of pages that standard output does not take is a failure; the
// pages stay.
TEST(Txt2htm, FullStandardOutputIsAFailure)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    // The helper returns a raw wait status, hence the WIFEXITED and WEXITSTATUS checks; standard
    // error is read from the file "err".
    const int status = RunVerboseIntoFullOutput(dir);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(dir.Path("err")),
              "txt2htm: 标准输出: 写入文件出错! (No space left on device)\n");
    // The failure to write the list does not take back the page already written.
    EXPECT_TRUE(Exists(dir.Path("a.htm")));
}

TEST(Txt2htm, DoubleDashEndsTheOptions)
{
    TempDir dir;
    WriteFile(dir.Path("-x.txt"), kText);
    // After "--" the name is a text even though it starts with a dash; without it, "-x.txt" is a
    // usage error, as UsageErrorsWriteNothing shows.
    EXPECT_EQ(RunTool(dir, {"--", "-x.txt"}).Exit, 0);
    EXPECT_TRUE(Exists(dir.Path("-x.htm")));
}

TEST(Txt2htm, FailureStopsWithMessageAndPath)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    WriteFile(dir.Path("c.txt"), kText);
    // The run stops at the missing text: a.htm is written before it, c.htm never is, and nothing
    // goes to standard output.
    const Outcome o = RunTool(dir, {"a.txt", "missing.txt", "c.txt"});
    EXPECT_EQ(o.Exit, 1);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, "txt2htm: missing.txt: 不能打开文件! (No such file or directory)\n");
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"a.txt", "a.htm", "c.txt"}));

    WriteFile(dir.Path("p.htm"), "page\n");
    // A text that already ends in .htm would have itself as its page, so it is refused.
    const Outcome self = RunTool(dir, {"p.htm"});
    EXPECT_EQ(self.Exit, 1);
    EXPECT_EQ(self.Err, "txt2htm: p.htm: 不能新建文件! (the page is the text itself)\n");
}

TEST(Txt2htm, UsageErrorsWriteNothing)
{
    // Each argument list is a usage error: sizes out of range (7 and 0 for the heading, 8 and 44
    // for the body), colours that are not six hex digits, values missing or given to a flag, no
    // text at all, an option after a text, a charset with a quote or a space, a negative or
    // non-numeric job count, unknown short options, standard input asked for twice, and the HTML5
    // options without --html5.
    const std::vector<std::string> cases[] = {
        {"--bogus", "a.txt"},
        {"-x.txt"},
        {"--heading-size=7", "a.txt"},
        {"--heading-size=0", "a.txt"},
        {"--heading-size=", "a.txt"},
        {"--body-size=8", "a.txt"},
        {"--body-size=44", "a.txt"},
        {"--page-color=12345", "a.txt"},
        {"--text-color=GG0000", "a.txt"},
        {"--heading-color", "a.txt"},
        {"--no-markup=1", "a.txt"},
        {},
        {"-v"},
        {"a.txt", "--bogus"},
        {"--charset=", "a.txt"},
        {"--charset=a\"b", "a.txt"},
        {"--charset", "x y", "a.txt"},
        {"--escape=1", "a.txt"},
        {"-j", "x", "a.txt"},
        {"--jobs=-1", "a.txt"},
        {"-o"},
        {"a.txt", "--output-dir"},
        {"--files-from"},
        {"-q", "a.txt"},
        {"-rq", "a.txt"},
        {"--files-from=-", "-"},
        {"--html5=1", "a.txt"},
        {"--html5", "--lang=", "a.txt"},
        {"--html5", "--lang=zh_CN", "a.txt"},
        {"--html5", "--lang=\"x", "a.txt"},
        {"--html5", "--lang=1a", "a.txt"},
        {"--html5", "--from-charset=no-such-set", "a.txt"},
        {"--html5", "--from-charset=", "a.txt"},
        {"--lang=en", "a.txt"},
        {"--from-charset=BIG5", "a.txt"},
    };
    for (const auto &args : cases) {
        // A fresh folder for each case lets the final listing prove that nothing was created.
        TempDir dir;
        WriteFile(dir.Path("a.txt"), kText);
        WriteFile(dir.Path("-x.txt"), kText);
        const Outcome o = RunTool(dir, args);
        // The first argument, or "(none)", labels a failing case.
        const std::string shown = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(o.Exit, 2) << shown;
        EXPECT_EQ(o.Out, "") << shown;
        // One line with the reason, then where to look.
        EXPECT_EQ(o.Err.rfind("txt2htm: ", 0), 0u) << shown;
        // Exactly two line ends: one line with the reason, then the pointer to --help.
        EXPECT_EQ(std::count(o.Err.begin(), o.Err.end(), '\n'), 2) << o.Err;
        EXPECT_TRUE(o.Err.ends_with("\nTry 'txt2htm --help'.\n")) << o.Err;
        EXPECT_EQ(Listing(dir), (std::set<std::string>{"a.txt", "-x.txt"})) << shown;
    }
}

TEST(Txt2htm, HelpAndVersion)
{
    TempDir dir;
    const Outcome help = RunTool(dir, {"--help"});
    EXPECT_EQ(help.Exit, 0);
    // rfind with position 0 only matches at the start, so this is a starts-with test.
    EXPECT_EQ(help.Out.rfind("Usage: txt2htm [OPTIONS] FILE...\n", 0), 0u);
    for (const char *option :
         {"--fixed-title", "--no-markup", "--strip-leading-space", "--keep-format",
          "--page-color=RRGGBB", "--text-color=RRGGBB", "--no-heading", "--no-center-heading",
          "--heading-size=N", "--body-size=N", "--heading-color=RRGGBB", "--version"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
    for (const char *option :
         {"--charset=NAME|auto", "--escape", "--html5", "--lang=TAG", "--from-charset=NAME|auto",
          "--recursive", "--output-dir=DIR", "--files-from=FILE", "--null", "--keep-going",
          "--no-clobber", "--jobs=N", "-r,", "-o,", "-0,", "-j,", "-v,", "-h,"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
    EXPECT_TRUE(help.Out.ends_with("\nReport problems to the Quorvel Marlune issue tracker.\n"));
    // -h is --help, and wins over what follows.
    EXPECT_EQ(RunTool(dir, {"-h", "--bogus"}).Out, help.Out);
    const Outcome version = RunTool(dir, {"--version"});
    EXPECT_EQ(version.Exit, 0);
    // The project's version, which the window shows as well.
    EXPECT_EQ(version.Out, "txt2htm " QM_VERSION "\n");
    EXPECT_EQ(std::string(QM_VERSION), "1.10");
}

// The page of kText with the defaults, written out by hand.
const std::string kPage = "<html>\r\n<head>\r\n<title>\r\nHello&nbsp;World</title>\r\n</head>\r\n"
                          "<body bgcolor=#FFFFFF text=#000000>\r\n\r\n"
                          "<center><h2><font color=#000000>Hello&nbsp;World</font></h2>\r\n"
                          "</center>\r\n<font size=4>\r\nLine&nbsp;2<br>\r\n</font>\r\n\r\n"
                          "</body>\r\n</html>\r\n";

// Every file under `dir` (folders end with "/"), by path below it.
std::set<std::string> Tree(const TempDir &dir)
{
    // The iterator does not follow links to folders by default, so a link back to the top does not
    // loop.
    std::set<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(dir.Path());
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        // The path is cut after the folder's own path and its slash, so it is relative to the
        // folder.
        const std::string path = it->path().string().substr(dir.Path().size() + 1);
        // is_directory follows links, so a link to a folder is checked with is_symlink to keep it
        // without the trailing slash.
        paths.insert(it->is_directory() && !it->is_symlink() ? path + "/" : path);
    }
    return paths;
}

TEST(Txt2htm, OptionValuesFollowEitherWay)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    // Each value is given joined with "=" here and as a separate argument below; both runs must
    // write the same page.
    EXPECT_EQ(RunTool(dir, {"--heading-size=3", "--charset=utf-8", "a.txt"}).Exit, 0);
    const std::string joined = ReadFile(dir.Path("a.htm"));
    EXPECT_EQ(RunTool(dir, {"--heading-size", "3", "--charset", "utf-8", "a.txt"}).Exit, 0);
    EXPECT_EQ(ReadFile(dir.Path("a.htm")), joined);
    EXPECT_NE(joined.find("<h3>"), std::string::npos);
    // Short options cluster, and take their value joined or apart.
    const Outcome o = RunTool(dir, {"-vj2", "-oout", "a.txt"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    EXPECT_EQ(o.Out, "out/a.htm\n");
    EXPECT_EQ(ReadFile(dir.Path("out/a.htm")), kPage);
}

// The new page options from the command line, pages written by hand.
TEST(Txt2htm, CharsetAndEscape)
{
    TempDir dir;
    // The text starts with a UTF-8 byte order mark, which does not reach the title, and it holds a
    // literal "<br>" that --escape must turn into visible text.
    WriteFile(dir.Path("a.txt"), "\xef\xbb\xbf<T> & \"u\"\r\n\xe4\xb8\xad<br>\r\n");
    WriteFile(dir.Path("b.txt"), "\xd6\xd0<\r\n");
    const Outcome o =
        RunTool(dir, {"--charset=auto", "--escape", "--no-center-heading", "a.txt", "b.txt"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    EXPECT_EQ(
        ReadFile(dir.Path("a.htm")),
        "<html>\r\n<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
        "<title>\r\n&lt;T&gt;&nbsp;&amp;&nbsp;&quot;u&quot;</title>\r\n</head>\r\n"
        "<body bgcolor=#FFFFFF text=#000000>\r\n"
        "<h2><font color=#000000>&lt;T&gt;&nbsp;&amp;&nbsp;&quot;u&quot;</font></h2>\r\n"
        "<font size=4>\r\n\xe4\xb8\xad&lt;br&gt;<br>\r\n</font>\r\n\r\n</body>\r\n</html>\r\n");
    // With --charset=auto each page declares the encoding its text was read in, utf-8 for one text
    // and gb18030 for the other; b.txt has one line only, so its body block is empty.
    EXPECT_EQ(ReadFile(dir.Path("b.htm")),
              "<html>\r\n<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb18030\">\r\n"
              "<title>\r\n\xd6\xd0&lt;</title>\r\n</head>\r\n"
              "<body bgcolor=#FFFFFF text=#000000>\r\n"
              "<h2><font color=#000000>\xd6\xd0&lt;</font></h2>\r\n"
              "<font size=4>\r\n\r\n</font>\r\n\r\n</body>\r\n</html>\r\n");
}

// An HTML5 page from the command line, written by hand; -v names the
// encoding of each text and counts the bytes that were invalid, on standard
// error, apart from the list.
TEST(Txt2htm, Html5PagesWithLanguageAndSourceCharset)
{
    TempDir dir;
    // -v adds one line per text on standard error and counts replaced bytes only where there were
    // any; standard output still holds only the list of pages.
    WriteFile(dir.Path("a.txt"), "\xa4\xa4\xa4\xe5 <b>\r\n\xa5\xbf\xff\xa4\xe5\r\n");
    WriteFile(dir.Path("b.txt"), "\xef\xbb\xbf\xe4\xb8\xad\r\n");
    const Outcome v = RunTool(dir, {"-v", "--html5", "--lang=zh-Hant-TW", "--from-charset=big5",
                                    "--no-heading", "a.txt", "b.txt"});
    EXPECT_EQ(v.Exit, 0) << v.Err;
    EXPECT_EQ(v.Out, "a.htm\nb.htm\n");
    EXPECT_EQ(v.Err, "txt2htm: a.txt: 按 big5 读取，1 个无效字节替换为 U+FFFD\n"
                     "txt2htm: b.txt: 按 utf-8 读取\n");
    // An HTML5 page always declares utf-8 and sets its colours in CSS instead of font tags; with
    // --no-heading the first line still gives the title.
    EXPECT_EQ(ReadFile(dir.Path("a.htm")),
              "<!DOCTYPE html>\r\n<html lang=\"zh-Hant-TW\">\r\n<head>\r\n"
              "<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>中文 &lt;b&gt;</title>\r\n<style>\r\n"
              "body { color: #000000; background-color: #FFFFFF; }\r\n"
              ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; "
              "font-size: large; }\r\n</style>\r\n</head>\r\n<body>\r\n"
              "<div class=\"text\">中文 &lt;b&gt;\r\n正\xef\xbf\xbd文\r\n</div>\r\n"
              "</body>\r\n</html>\r\n");
}

// A guess on thin evidence, and a UTF-16 text on a page whose markup is
// ASCII, are told on standard error without -v (the run still succeeds); -v
// names the encoding of every text and counts the characters replaced.
TEST(Txt2htm, EncodingGuessesAreToldAndCountsNameTheEncoding)
{
    TempDir dir;
    // Four bytes and a CRLF: the guess message reports 6 bytes of evidence.
    WriteFile(dir.Path("short.txt"), "\xd6\xd0\xce\xc4\r\n");
    // The length is given because the text holds NULs; the literal is split so the "e" is not read
    // as part of the \x87 hex escape.
    WriteFile(dir.Path("utf16.txt"), std::string("\xff\xfe-N\x87"
                                                 "e\r\0\n\0",
                                                 10));
    // The explicit length keeps the embedded NUL, which -v later reports as one control character
    // replaced.
    WriteFile(dir.Path("nul.txt"), std::string("T\r\na\0b\xe4\xb8\xad\r\n", 10));
    const Outcome html5 = RunTool(dir, {"--html5", "short.txt", "utf16.txt"});
    EXPECT_EQ(html5.Exit, 0);
    EXPECT_EQ(html5.Err, "txt2htm: short.txt: 编码按 gb18030 猜测（只依据 6 个字节），"
                         "可用 --from-charset 指定\n");
    EXPECT_NE(ReadFile(dir.Path("short.htm")).find("中文"), std::string::npos);
    // Without --html5 the page of a UTF-16 text declares no charset; this is told on standard
    // error and the run still succeeds.
    const Outcome declared = RunTool(dir, {"--charset=auto", "utf16.txt"});
    EXPECT_EQ(declared.Exit, 0);
    EXPECT_EQ(declared.Err, "txt2htm: utf16.txt: UTF-16 文本的网页无法声明字符集，未声明，"
                            "可用 --html5 生成 UTF-8 网页\n");
    EXPECT_EQ(ReadFile(dir.Path("utf16.htm")).find("charset"), std::string::npos);
    // UTF-32 likewise: "中文\r\n" after its mark.
    WriteFile(dir.Path("utf32.txt"),
              std::string("\xff\xfe\0\0-N\0\0\x87\x65\0\0\r\0\0\0\n\0\0\0", 20));
    EXPECT_EQ(RunTool(dir, {"--charset=auto", "utf32.txt"}).Err,
              "txt2htm: utf32.txt: UTF-32 文本的网页无法声明字符集，未声明，"
              "可用 --html5 生成 UTF-8 网页\n");
    EXPECT_EQ(ReadFile(dir.Path("utf32.htm")).find("charset"), std::string::npos);
    EXPECT_EQ(RunTool(dir, {"-v", "--html5", "utf32.txt"}).Err,
              "txt2htm: utf32.txt: 按 utf-32le 读取\n");
    EXPECT_NE(ReadFile(dir.Path("utf32.htm")).find("<title>中文</title>"), std::string::npos);
    const Outcome verbose = RunTool(dir, {"-v", "--html5", "utf16.txt", "nul.txt"});
    EXPECT_EQ(verbose.Err, "txt2htm: utf16.txt: 按 utf-16le 读取\n"
                           "txt2htm: nul.txt: 按 utf-8 读取，1 个控制字符替换为 U+FFFD\n");
    // Named, the encoding is not guessed; "auto" is the default, written out.
    const Outcome named = RunTool(dir, {"--html5", "--from-charset=gbk", "short.txt"});
    // A named source charset is not guessed, so nothing is reported.
    EXPECT_EQ(named.Err, "");
    EXPECT_EQ(RunTool(dir, {"--html5", "--from-charset=auto", "short.txt"}).Err, html5.Err);
}

// "-" reads standard input and writes the page to standard output, the same
// bytes as the file's page, whether the streams are files or pipes, with a
// first line longer than any buffer, and with a character set that is only
// found out to be other than UTF-8 far into the text.
TEST(Txt2htm, FilterModeGivesTheFilesPage)
{
    // More than 3 MiB on one line, so the title line is longer than any buffer.
    std::string longLine;
    while (longLine.size() < 3 * 1024 * 1024)
        longLine += "word \t<&> ";
    // Three MiB of valid UTF-8 with one invalid byte at the very end, so the encoding proves other
    // than UTF-8 only after almost all the text has been read.
    std::string lateInvalid = "T\r\n";
    while (lateInvalid.size() < 3 * 1024 * 1024)
        lateInvalid += "\xe4\xb8\xad text\r\n";
    lateInvalid += "\xff\r\n";
    const struct
    {
        const char *Name;
        std::string Text;
        std::vector<std::string> Options;
    } cases[] = {
        {"example", kText, {}},
        {"long first line", longLine + "\r\nbody\r\n", {"--escape"}},
        {"late invalid UTF-8", lateInvalid, {"--charset=auto"}},
        {"no markup", "\r\n  x\r\n", {"--no-markup", "--strip-leading-space"}},
        {"HTML5, late invalid UTF-8", lateInvalid, {"--html5"}},
        {"HTML5 without markup", "\xff\xfe<\0\n\0", {"--html5", "--no-markup"}},
    };
    for (const auto &c : cases) {
        TempDir dir;
        WriteFile(dir.Path("a.txt"), c.Text);
        std::vector<std::string> args = c.Options;
        args.push_back("a.txt");
        // The page of the named file is the reference; it is removed before "-" replaces the
        // text's name.
        ASSERT_EQ(RunTool(dir, args).Exit, 0) << c.Name;
        const std::string page = ReadFile(dir.Path("a.htm"));
        std::filesystem::remove(dir.Path("a.htm"));
        args.back() = "-";
        // Each filter run is repeated with the streams as files and as pipes, and a pipe cannot be
        // seeked back.
        for (Streams streams : {Streams::Files, Streams::Pipes}) {
            const Outcome o = RunTool(dir, args, c.Text, streams);
            EXPECT_EQ(o.Exit, 0) << c.Name << o.Err;
            EXPECT_EQ(o.Err, "") << c.Name;
            // EXPECT_TRUE with the sizes makes a failure print two numbers instead of megabytes of
            // page.
            EXPECT_TRUE(o.Out == page)
                << c.Name << ": " << o.Out.size() << " bytes, not " << page.size();
        }
        // In filter mode the folder keeps only the text: no page file is made.
        EXPECT_EQ(Listing(dir), (std::set<std::string>{"a.txt"})) << c.Name;
    }
}

// A tree with nested folders, names in either case, other files, and a
// symbolic link back to the top that is not followed.
TEST(Txt2htm, RecursiveTreeMirroredUnderTheOutputFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path("tree/b/deep"));
    std::filesystem::create_directories(dir.Path("tree/a"));
    // Only names ending in .txt, in any case, are texts; notes.md and x.txt.bak are left alone.
    for (const char *name : {"tree/z.txt", "tree/a/one.TXT", "tree/b/deep/two.Txt", "tree/b/x.txt",
                             "tree/notes.md", "tree/b/x.txt.bak"})
        WriteFile(dir.Path(name), kText);
    // A link from tree/b back up to the folder holding tree, which -r must not follow.
    std::filesystem::create_directory_symlink("..", dir.Path("tree/b/loop"));
    const Outcome o = RunTool(dir, {"-r", "-v", "-o", "out", "tree"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    // Pages are listed in path order and each extension becomes .htm whatever its case.
    EXPECT_EQ(o.Out, "out/a/one.htm\nout/b/deep/two.htm\nout/b/x.htm\nout/z.htm\n");
    EXPECT_EQ(ReadFile(dir.Path("out/b/deep/two.htm")), kPage);
    std::set<std::string> out;
    for (const std::string &path : Tree(dir))
        if (path.starts_with("out"))
            out.insert(path);
    EXPECT_EQ(out,
              (std::set<std::string>{"out/", "out/a/", "out/a/one.htm", "out/b/", "out/b/deep/",
                                     "out/b/deep/two.htm", "out/b/x.htm", "out/z.htm"}));
    // Without -o the pages go beside their texts; without -r a folder is
    // not a text.
    EXPECT_EQ(RunTool(dir, {"-r", "tree/b"}).Exit, 0);
    EXPECT_TRUE(Exists(dir.Path("tree/b/deep/two.htm")));
    EXPECT_FALSE(Exists(dir.Path("tree/z.htm")));
    // Without -r a folder named as a text fails like any text that cannot be opened.
    const Outcome folder = RunTool(dir, {"tree"});
    EXPECT_EQ(folder.Exit, 1);
    EXPECT_EQ(folder.Err, "txt2htm: tree: 不能打开文件! (Is a directory)\n");
}

// What -r cannot look at, and a .txt name that is no regular file, fails
// the run in its place in the list, with the path and the reason; with
// --keep-going the rest is converted first.
TEST(Txt2htm, RecursiveReportsWhatItCannotLookAt)
{
    const struct
    {
        const char *Name;
        std::function<void(const TempDir &)> Make;
        std::string Line;
    } cases[] = {
        {"FIFO", [](const TempDir &d) { ::mkfifo(d.Path("tree/m.txt").c_str(), 0644); },
         "txt2htm: tree/m.txt: 不能打开文件! (not a regular file)\n"},
        {"socket",
         [](const TempDir &d) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = d.Path("tree/m.txt");
             // The struct is value-initialized and the copy is bounded one byte short, so sun_path
             // always keeps a terminating zero.
             std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
             ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
             ::close(fd);
         },
         "txt2htm: tree/m.txt: 不能打开文件! (not a regular file)\n"},
        {"dangling link",
         [](const TempDir &d) { ::symlink("nowhere.txt", d.Path("tree/m.txt").c_str()); },
         "txt2htm: tree/m.txt: 不能打开文件! (No such file or directory)\n"},
    };
    for (const auto &c : cases) {
        for (const bool keepGoing : {false, true}) {
            TempDir dir;
            std::filesystem::create_directory(dir.Path("tree"));
            WriteFile(dir.Path("tree/a.txt"), kText);
            WriteFile(dir.Path("tree/z.txt"), kText);
            c.Make(dir);
            std::vector<std::string> args{"-r", "tree"};
            if (keepGoing)
                args.insert(args.begin(), "--keep-going");
            // The same single error line is expected with and without --keep-going.
            const Outcome o = RunTool(dir, args);
            EXPECT_EQ(o.Exit, 1) << c.Name;
            EXPECT_EQ(o.Err, c.Line) << c.Name;
            EXPECT_TRUE(Exists(dir.Path("tree/a.htm"))) << c.Name;
            EXPECT_EQ(Exists(dir.Path("tree/z.htm")), keepGoing) << c.Name;
        }
    }
}

// Removes a tree too deep for paths, folder by folder through descriptors.
void RemoveDeepTree(int parent, const char *name)
{
    // Opened relative to its parent's descriptor, so no long path is ever formed; O_NOFOLLOW keeps
    // a link from being entered.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        DIR *dir = ::fdopendir(fd);
        // Names are collected first, so entries are not removed while readdir is still walking the
        // folder.
        std::vector<std::string> names;
        while (const dirent *entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        // Unlinking a folder without AT_REMOVEDIR fails, and that failure is what sends a folder
        // down one more level.
        for (const std::string &child : names)
            if (::unlinkat(fd, child.c_str(), 0) != 0)
                RemoveDeepTree(fd, child.c_str());
        ::closedir(dir);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A tree deeper than any path the system takes: the folder where paths get
// too long is reported, the texts above it are converted.
TEST(Txt2htm, RecursiveReportsATreeTooDeep)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("tree"));
    WriteFile(dir.Path("tree/a.txt"), kText);
    // Each level is made and opened relative to the one above, so 2000 nested folders are built
    // without any path longer than one name; the loop stops early if an open fails.
    int fd = ::open(dir.Path("tree").c_str(), O_RDONLY | O_DIRECTORY);
    for (int depth = 0; depth < 2000 && fd >= 0; ++depth) {
        ::mkdirat(fd, "deep-folder", 0755);
        const int next = ::openat(fd, "deep-folder", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    // A failed open at any depth leaves fd at -1 and ends the test here.
    ASSERT_GE(fd, 0);
    ::close(::openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    const Outcome o = RunTool(dir, {"--keep-going", "-r", "tree"});
    const int top = ::open(dir.Path("tree").c_str(), O_RDONLY | O_DIRECTORY);
    // The deep part is removed through descriptors before the checks, since no path reaches its
    // bottom.
    RemoveDeepTree(top, "deep-folder");
    ::close(top);
    EXPECT_EQ(o.Exit, 1);
    // Only one line is expected: the first folder whose path is too long is reported, not each
    // level below it, and the texts above it are still converted.
    EXPECT_TRUE(o.Err.rfind("txt2htm: tree/deep-folder/deep-folder/", 0) == 0)
        << o.Err.substr(0, 80);
    EXPECT_TRUE(o.Err.ends_with(": 不能打开文件! (File name too long)\n"))
        << o.Err.substr(o.Err.size() > 80 ? o.Err.size() - 80 : 0);
    EXPECT_EQ(std::count(o.Err.begin(), o.Err.end(), '\n'), 1);
    EXPECT_EQ(ReadFile(dir.Path("tree/a.htm")), kPage);
}

// Whether `user` may run the program at `path` (every folder above it open).
bool MayRun(const passwd &user, const char *path)
{
    // The user switch happens in a child, so the test process keeps its own identity.
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups and the group are dropped before the user, because after setuid a
        // process without root could no longer change them.
        const bool switched = ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 &&
                              ::setuid(user.pw_uid) == 0;
        ::_exit(switched && ::access(path, X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    // True only when the child exited normally with 0, that is, the switch worked and the program
    // could be run.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A folder that may be listed but not searched: each name in it is reported.
TEST(Txt2htm, RecursiveReportsAFolderItMayNotSearch)
{
    // Switching to the user nobody needs root.
    const passwd *nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root to run as the user nobody";
    if (!MayRun(*nobody, TXT2HTM_PATH))
        GTEST_SKIP() << "the user nobody may not run " << TXT2HTM_PATH
                     << ": a folder above it is closed to others";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    std::filesystem::create_directories(dir.Path("tree/locked"));
    WriteFile(dir.Path("tree/a.txt"), kText);
    WriteFile(dir.Path("tree/locked/x.txt"), kText);
    ::chmod(dir.Path("tree").c_str(), 0777);
    ::chmod(dir.Path("tree/locked").c_str(), 0744); // others may list, not search
    // This run of the tool is made as nobody, with its user and group ids.
    const Outcome o = RunTool(dir, {"--keep-going", "-r", "tree"}, "", Streams::Files,
                              nobody->pw_uid, nobody->pw_gid);
    EXPECT_EQ(o.Exit, 1);
    // x.txt is listed in the locked folder but cannot be opened, so it alone is reported; a.txt is
    // still converted.
    EXPECT_EQ(o.Err, "txt2htm: tree/locked/x.txt: 不能打开文件! (Permission denied)\n");
    EXPECT_EQ(ReadFile(dir.Path("tree/a.htm")), kPage);
}

// A FIFO given as a text says what it is.
TEST(Txt2htm, FifoIsNoText)
{
    TempDir dir;
    ::mkfifo(dir.Path("f.txt").c_str(), 0644);
    // A FIFO named directly as a text gets the same message as one found by -r.
    const Outcome o = RunTool(dir, {"f.txt"});
    EXPECT_EQ(o.Exit, 1);
    EXPECT_EQ(o.Err, "txt2htm: f.txt: 不能打开文件! (not a regular file)\n");
}

// A closed standard output takes nothing: the filter's page and the list of
// pages are write failures, whatever standard input is.
TEST(Txt2htm, ClosedStandardOutputIsAWriteFailure)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    // The filter names its output "-", while the list of pages names standard output; both fail
    // with Bad file descriptor because descriptor 1 is closed.
    const std::string filter = "txt2htm: -: 写入文件出错! (Bad file descriptor)\n";
    const struct
    {
        const char *Name;
        Streams Connected;
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {"filter from a pipe", Streams::PipeInClosedOut, {"-"}, filter},
        {"filter from a file", Streams::FileInClosedOut, {"-"}, filter},
        {"list of pages",
         Streams::FileInClosedOut,
         {"-v", "a.txt"},
         "txt2htm: 标准输出: 写入文件出错! (Bad file descriptor)\n"},
    };
    for (const auto &c : cases) {
        // The filter cases read "T\nx\n" from standard input; the list case only converts a.txt.
        const Outcome o = RunTool(dir, c.Args, "T\nx\n", c.Connected);
        EXPECT_EQ(o.Exit, 1) << c.Name;
        EXPECT_EQ(o.Err, c.Err) << c.Name;
    }
    // The list case still writes a.htm before its report fails.
    EXPECT_EQ(ReadFile(dir.Path("a.htm")), kPage);
}

TEST(Txt2htm, OutputFolderProblems)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path("x"));
    std::filesystem::create_directories(dir.Path("y"));
    WriteFile(dir.Path("x/a.txt"), kText);
    WriteFile(dir.Path("y/a.txt"), kText);
    WriteFile(dir.Path("file"), "");
    WriteFile(dir.Path("z.txt"), kText);
    // Two texts, one page: refused before anything is written, as in the
    // window, with or without --keep-going, with one worker or two.
    for (const char *option : {"--fixed-title", "--keep-going", "-j2"}) {
        const Outcome o = RunTool(dir, {option, "-o", "out", "z.txt", "x/a.txt", "y/a.txt"});
        EXPECT_EQ(o.Exit, 1) << option;
        EXPECT_EQ(o.Err,
                  "txt2htm: out/a.htm: 不能新建文件! (another text of this run has this page)\n")
            << option;
        EXPECT_FALSE(Exists(dir.Path("out"))) << option;
    }
    // The same text twice is converted twice.
    EXPECT_EQ(RunTool(dir, {"-o", "out", "x/a.txt", "./x/../x/a.txt"}).Exit, 0);
    // A folder that cannot be made.
    const Outcome o = RunTool(dir, {"-o", "file/out", "x/a.txt"});
    EXPECT_EQ(o.Exit, 1);
    EXPECT_EQ(o.Err, "txt2htm: file/out/a.htm: 不能新建文件! (Not a directory)\n");
}

// Names with spaces and line ends come through a NUL-separated list, read
// from standard input or from a file; a line list splits at line ends.
TEST(Txt2htm, FilesFromList)
{
    TempDir dir;
    WriteFile(dir.Path("a b.txt"), kText);
    WriteFile(dir.Path("new\nline.txt"), kText);
    WriteFile(dir.Path("c.txt"), kText);
    // The NULs are appended as characters, since a string literal would end at the first one.
    const std::string list = std::string("a b.txt") + '\0' + "new\nline.txt" + '\0';
    Outcome o = RunTool(dir, {"--files-from=-", "-0", "-v"}, list, Streams::Pipes);
    EXPECT_EQ(o.Exit, 0) << o.Err;
    EXPECT_EQ(o.Out, "a b.htm\nnew\nline.htm\n");
    EXPECT_EQ(ReadFile(dir.Path("new\nline.htm")), kPage);

    WriteFile(dir.Path("list"), "c.txt\n\na b.txt\n");
    o = RunTool(dir, {"-v", "--files-from", "list", "--null"});
    EXPECT_EQ(o.Exit, 1); // one name "c.txt\n\na b.txt\n"
    o = RunTool(dir, {"-v", "--files-from", "list"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    // The blank line in the list is skipped, and each line is one name.
    EXPECT_EQ(o.Out, "c.htm\na b.htm\n");
    // Arguments come first, then the list.
    o = RunTool(dir, {"-v", "--files-from=list", "new\nline.txt"});
    // The argument's page comes before the two pages from the list.
    EXPECT_EQ(o.Out, "new\nline.htm\nc.htm\na b.htm\n");

    o = RunTool(dir, {"--files-from=missing", "c.txt"});
    EXPECT_EQ(o.Exit, 1);
    EXPECT_EQ(o.Err, "txt2htm: missing: 不能打开文件! (No such file or directory)\n");
}

// Failures in the middle of a list, one at a time and in parallel: without
// --keep-going the first failure ends the run and no later page is written;
// with it every other item is converted and each failure reported in order.
TEST(Txt2htm, FailuresInTheMiddle)
{
    // Three worker settings, each with and without --keep-going.
    for (const char *jobs : {"-j1", "-j2", "-j0"}) {
        for (const bool keepGoing : {false, true}) {
            TempDir dir;
            std::vector<std::string> args{jobs, "-v"};
            if (keepGoing)
                args.push_back("--keep-going");
            std::string written;
            // Forty items: t110 and t125 are missing and t117 is a folder; written collects the -v
            // lines expected, all good items with --keep-going and only t100 to t109 without it.
            for (int i = 0; i < 40; ++i) {
                const std::string name = "t" + std::to_string(100 + i);
                if (i == 10 || i == 25) {
                    args.push_back(name + ".txt"); // missing
                } else if (i == 17) {
                    std::filesystem::create_directory(dir.Path(name + ".txt"));
                    args.push_back(name + ".txt"); // a folder
                } else {
                    // Each text ends with its own name, so pages differ, and each is expected to
                    // be exactly 4 bytes longer than kPage.
                    WriteFile(dir.Path(name + ".txt"), kText + name);
                    args.push_back(name + ".txt");
                    if (keepGoing || i < 10)
                        written += name + ".htm\n";
                }
            }
            // An old page of a later item stays as it was.
            WriteFile(dir.Path("t139.htm"), "old");
            const Outcome o = RunTool(dir, args);
            const std::string shown = std::string(jobs) + (keepGoing ? " keep-going" : "");
            EXPECT_EQ(o.Exit, 1) << shown;
            EXPECT_EQ(o.Out, written) << shown;
            const std::string missing =
                "txt2htm: t110.txt: 不能打开文件! (No such file or directory)\n";
            EXPECT_EQ(o.Err, keepGoing
                                 ? missing + "txt2htm: t117.txt: 不能打开文件! (Is a directory)\n"
                                             "txt2htm: t125.txt: 不能打开文件! (No such file or "
                                             "directory)\n"
                                 : missing)
                << shown;
            for (int i = 0; i < 40; ++i) {
                const std::string name = "t" + std::to_string(100 + i);
                const bool expected = i != 10 && i != 17 && i != 25 && (keepGoing || i < 10);
                if (i != 39) {
                    EXPECT_EQ(Exists(dir.Path(name + ".htm")), expected) << shown << name;
                }
                if (expected) {
                    EXPECT_EQ(ReadFile(dir.Path(name + ".htm")).size(), kPage.size() + 4) << name;
                }
            }
            // Without --keep-going the run ends at t110, so the last item's old page must not be
            // replaced.
            if (!keepGoing) {
                EXPECT_EQ(ReadFile(dir.Path("t139.htm")), "old") << shown;
            }
            // Nothing left behind by the items that were cut short.
            for (const std::string &name : Listing(dir))
                EXPECT_FALSE(name.starts_with(".")) << shown << name;
        }
    }
}

// Parallel pages are the serial ones.
TEST(Txt2htm, ParallelPagesAreTheSerialOnes)
{
    TempDir serial, parallel;
    std::vector<std::string> args{"--escape"};
    for (int i = 0; i < 60; ++i) {
        const std::string name = "t" + std::to_string(i) + ".txt";
        std::string text;
        // Text i is i*37+1 characters long, from 1 for t0 to 2184 for t59, cycled from a pattern
        // of spaces, markup characters, tabs and line ends.
        for (int k = 0; k <= i * 37; ++k)
            text += "ab <c> &\t\r\n"[k % 12];
        WriteFile(serial.Path(name), text);
        WriteFile(parallel.Path(name), text);
        args.push_back(name);
    }
    EXPECT_EQ(RunTool(serial, args).Exit, 0);
    // The same arguments with --jobs=2 in a second folder; every page must match the serial one
    // byte for byte.
    args.insert(args.begin(), "--jobs=2");
    EXPECT_EQ(RunTool(parallel, args).Exit, 0);
    for (int i = 0; i < 60; ++i) {
        const std::string name = "t" + std::to_string(i) + ".htm";
        EXPECT_EQ(ReadFile(parallel.Path(name)), ReadFile(serial.Path(name))) << name;
    }
}

TEST(Txt2htm, NoClobberLeavesExistingPages)
{
    TempDir dir;
    WriteFile(dir.Path("a.txt"), kText);
    WriteFile(dir.Path("b.txt"), kText);
    WriteFile(dir.Path("a.htm"), "mine");
    // -v marks the page it left alone with "(kept)" and still lists the page it wrote.
    const Outcome o = RunTool(dir, {"--no-clobber", "-v", "a.txt", "b.txt"});
    EXPECT_EQ(o.Exit, 0);
    EXPECT_EQ(o.Out, "a.htm (kept)\nb.htm\n");
    EXPECT_EQ(ReadFile(dir.Path("a.htm")), "mine");
    EXPECT_EQ(ReadFile(dir.Path("b.htm")), kPage);
    // Without -v a kept page prints nothing.
    EXPECT_EQ(RunTool(dir, {"--no-clobber", "a.txt"}).Out, "");
}

} // namespace
