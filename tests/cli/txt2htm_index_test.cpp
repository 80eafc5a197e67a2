// txt2htm --index and --nav: the contents page of a batch and the links
// between its pages.

#include "runtool.h"
#include "scopedenvironment.h"
#include "tempdir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The batch: a first, a middle and a last text. The middle one has an empty
// first line and nothing else to show (its classic title is empty, so the
// contents page names the file); the middle and the last have names that a
// link must percent-encode.
const char kFirst[] = "First Chapter\r\nbody one\r\n"; // 25 bytes
const char kMiddle[] = "\r\n \r\n";                    // 5 bytes
const char kLast[] = "第三章 终\r\n最后一行\r\n";      // 29 bytes
const char kMiddleName[] = "b c#?";
const char kLastName[] = "第三章";

void WriteBatch(const TempDir &dir)
{
    WriteFile(dir.Path("a.txt"), kFirst);
    WriteFile(dir.Path(std::string(kMiddleName) + ".txt"), kMiddle);
    WriteFile(dir.Path(std::string(kLastName) + ".txt"), kLast);
}

std::vector<std::string> Batch(std::vector<std::string> options)
{
    for (const char *name : {"a.txt", "b c#?.txt", "第三章.txt"})
        options.push_back(name);
    return options;
}

const std::string kClassicContents =
    "<!-- Quorvel Marlune contents page -->\r\n"
    "<html>\r\n<head>\r\n<title>\r\n目录</title>\r\n</head>\r\n"
    "<body bgcolor=#FFFFFF text=#000000>\r\n\r\n"
    "<center><h2><font color=#000000>目录</font></h2>\r\n</center>\r\n"
    "<font size=4>\r\n"
    "<a href=\"a.htm\">First&nbsp;Chapter</a> (25 字节)<br>\r\n"
    "<a href=\"b%20c%23%3F.htm\">b c#?.txt</a> (5 字节)<br>\r\n"
    "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">第三章&nbsp;终</a> (29 字节)<br>\r\n"
    "\r\n</font>\r\n\r\n</body>\r\n</html>\r\n";

const std::string kHtml5Contents =
    "<!DOCTYPE html>\r\n"
    "<!-- Quorvel Marlune contents page -->\r\n"
    "<html lang=\"zh-CN\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
    "<title>目录</title>\r\n<style>\r\n"
    "body { color: #000000; background-color: #FFFFFF; }\r\n"
    "h2 { color: #000000; text-align: center; }\r\n"
    ".text { font-size: large; }\r\n"
    "</style>\r\n</head>\r\n<body>\r\n<h2>目录</h2>\r\n<ul class=\"text\">\r\n"
    "<li><a href=\"a.htm\">First Chapter</a> (25 字节)</li>\r\n"
    "<li><a href=\"b%20c%23%3F.htm\">htm文档</a> (5 字节)</li>\r\n"
    "<li><a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">第三章 终</a> (29 字节)</li>\r\n"
    "</ul>\r\n</body>\r\n</html>\r\n";

// The links of each page, as a classic page has them.
const std::string kClassicNavFirst =
    "<p><a href=\"index.htm\">目录</a> | <a href=\"b%20c%23%3F.htm\">下一页</a></p>\r\n";
const std::string kClassicNavMiddle =
    "<p><a href=\"a.htm\">上一页</a> | <a href=\"index.htm\">目录</a> | "
    "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">下一页</a></p>\r\n";
const std::string kClassicNavLast =
    "<p><a href=\"b%20c%23%3F.htm\">上一页</a> | <a href=\"index.htm\">目录</a></p>\r\n";

const std::string kClassicFirst =
    "<html>\r\n<head>\r\n<title>\r\nFirst&nbsp;Chapter</title>\r\n</head>\r\n"
    "<body bgcolor=#FFFFFF text=#000000>\r\n" +
    kClassicNavFirst +
    "\r\n<center><h2><font color=#000000>First&nbsp;Chapter</font></h2>\r\n</center>\r\n"
    "<font size=4>\r\nbody&nbsp;one<br>\r\n</font>\r\n\r\n" +
    kClassicNavFirst + "</body>\r\n</html>\r\n";
const std::string kClassicMiddle =
    "<html>\r\n<head>\r\n<title>\r\n</title>\r\n</head>\r\n"
    "<body bgcolor=#FFFFFF text=#000000>\r\n" +
    kClassicNavMiddle +
    "\r\n<center><h2><font color=#000000></font></h2>\r\n</center>\r\n"
    "<font size=4>\r\n&nbsp;<br>\r\n</font>\r\n\r\n" +
    kClassicNavMiddle + "</body>\r\n</html>\r\n";
const std::string kClassicLast =
    "<html>\r\n<head>\r\n<title>\r\n第三章&nbsp;终</title>\r\n</head>\r\n"
    "<body bgcolor=#FFFFFF text=#000000>\r\n" +
    kClassicNavLast +
    "\r\n<center><h2><font color=#000000>第三章&nbsp;终</font></h2>\r\n</center>\r\n"
    "<font size=4>\r\n最后一行<br>\r\n</font>\r\n\r\n" +
    kClassicNavLast + "</body>\r\n</html>\r\n";

const std::string kHtml5NavFirst = "<nav><a href=\"index.htm\">目录</a> | "
                                   "<a href=\"b%20c%23%3F.htm\" rel=\"next\">下一页</a></nav>\r\n";
const std::string kHtml5NavMiddle =
    "<nav><a href=\"a.htm\" rel=\"prev\">上一页</a> | <a href=\"index.htm\">目录</a> | "
    "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\" rel=\"next\">下一页</a></nav>\r\n";
const std::string kHtml5NavLast = "<nav><a href=\"b%20c%23%3F.htm\" rel=\"prev\">上一页</a> | "
                                  "<a href=\"index.htm\">目录</a></nav>\r\n";

const std::string kHtml5Start = "<!DOCTYPE html>\r\n<html lang=\"zh-CN\">\r\n<head>\r\n"
                                "<meta charset=\"utf-8\">\r\n"
                                "<meta name=\"viewport\" content=\"width=device-width, "
                                "initial-scale=1\">\r\n";
const std::string kHtml5StyleWithHeading =
    "<style>\r\nbody { color: #000000; background-color: #FFFFFF; }\r\n"
    "h2 { color: #000000; text-align: center; white-space: pre-wrap; tab-size: 4; "
    "overflow-wrap: break-word; }\r\n"
    ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; "
    "font-size: large; }\r\n</style>\r\n";

const std::string kHtml5First = kHtml5Start + "<title>First Chapter</title>\r\n" +
                                kHtml5StyleWithHeading + "</head>\r\n<body>\r\n" + kHtml5NavFirst +
                                "<h2>First Chapter</h2>\r\n<div class=\"text\">body one\r\n"
                                "</div>\r\n" +
                                kHtml5NavFirst + "</body>\r\n</html>\r\n";
const std::string kHtml5Middle =
    kHtml5Start +
    "<title>htm文档</title>\r\n"
    "<style>\r\nbody { color: #000000; background-color: #FFFFFF; }\r\n"
    ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; "
    "font-size: large; }\r\n</style>\r\n</head>\r\n<body>\r\n" +
    kHtml5NavMiddle + "<div class=\"text\"> \r\n</div>\r\n" + kHtml5NavMiddle +
    "</body>\r\n</html>\r\n";
const std::string kHtml5Last = kHtml5Start + "<title>第三章 终</title>\r\n" +
                               kHtml5StyleWithHeading + "</head>\r\n<body>\r\n" + kHtml5NavLast +
                               "<h2>第三章 终</h2>\r\n<div class=\"text\">最后一行\r\n"
                               "</div>\r\n" +
                               kHtml5NavLast + "</body>\r\n</html>\r\n";

TEST(Txt2htmIndex, ClassicContentsPageAndLinks)
{
    TempDir dir;
    WriteBatch(dir);
    const Outcome o = RunTool(dir, Batch({"-v", "--index", "--nav"}));
    EXPECT_EQ(o.Exit, 0) << o.Err;
    EXPECT_EQ(o.Out, "a.htm\nb c#?.htm\n第三章.htm\nindex.htm\n");
    EXPECT_EQ(ReadFile(dir.Path("index.htm")), kClassicContents);
    EXPECT_EQ(ReadFile(dir.Path("a.htm")), kClassicFirst);
    EXPECT_EQ(ReadFile(dir.Path("b c#?.htm")), kClassicMiddle);
    EXPECT_EQ(ReadFile(dir.Path("第三章.htm")), kClassicLast);
}

TEST(Txt2htmIndex, Html5ContentsPageAndLinks)
{
    TempDir dir;
    WriteBatch(dir);
    const Outcome o = RunTool(dir, Batch({"--html5", "--lang=zh-CN", "--index", "--nav", "-j3"}));
    EXPECT_EQ(o.Exit, 0) << o.Err;
    EXPECT_EQ(ReadFile(dir.Path("index.htm")), kHtml5Contents);
    EXPECT_EQ(ReadFile(dir.Path("a.htm")), kHtml5First);
    EXPECT_EQ(ReadFile(dir.Path("b c#?.htm")), kHtml5Middle);
    EXPECT_EQ(ReadFile(dir.Path("第三章.htm")), kHtml5Last);
}

// An English run writes the links and the contents page's own words in
// English; the Chinese and C runs above keep the Chinese ones.
TEST(Txt2htmIndex, EnglishRunWritesEnglishWords)
{
    ScopedEnvironment english({{"LANGUAGE", "en"},
                               {"LC_ALL", nullptr},
                               {"LC_MESSAGES", nullptr},
                               {"LANG", "en_US.UTF-8"}});
    TempDir dir;
    WriteBatch(dir);
    const Outcome o = RunTool(dir, Batch({"--index", "--nav"}));
    EXPECT_EQ(o.Exit, 0) << o.Err;
    const std::string middle = ReadFile(dir.Path("b c#?.htm"));
    const std::string nav =
        "<p><a href=\"a.htm\">Previous</a> | <a href=\"index.htm\">Contents</a> | "
        "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">Next</a></p>\r\n";
    // At the top and at the bottom of the body, and no Chinese word left.
    ASSERT_NE(middle.find(nav), std::string::npos) << middle;
    EXPECT_NE(middle.find(nav), middle.rfind(nav));
    EXPECT_EQ(middle.find("页"), std::string::npos);
    const std::string contents = ReadFile(dir.Path("index.htm"));
    EXPECT_NE(contents.find("<title>\r\nContents</title>"), std::string::npos) << contents;
    EXPECT_NE(contents.find("<font color=#000000>Contents</font>"), std::string::npos);
    EXPECT_NE(contents.find("First&nbsp;Chapter</a> (25 bytes)<br>"), std::string::npos);
    EXPECT_EQ(contents.find("字节"), std::string::npos);
}

// Without --nav a page is what it always was, with or without a contents
// page; with --nav alone the links have no contents link.
TEST(Txt2htmIndex, PagesUnchangedWithoutNav)
{
    TempDir plain, indexed, navOnly;
    for (const TempDir *dir : {&plain, &indexed, &navOnly})
        WriteBatch(*dir);
    ASSERT_EQ(RunTool(plain, Batch({})).Exit, 0);
    ASSERT_EQ(RunTool(indexed, Batch({"--index"})).Exit, 0);
    ASSERT_EQ(RunTool(navOnly, Batch({"--nav"})).Exit, 0);
    for (const char *page : {"a.htm", "b c#?.htm", "第三章.htm"})
        EXPECT_EQ(ReadFile(indexed.Path(page)), ReadFile(plain.Path(page))) << page;
    EXPECT_FALSE(Exists(plain.Path("index.htm")));
    EXPECT_FALSE(Exists(navOnly.Path("index.htm")));
    EXPECT_NE(ReadFile(navOnly.Path("b c#?.htm"))
                  .find("<p><a href=\"a.htm\">上一页</a> | "
                        "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">下一页</a></p>\r\n"),
              std::string::npos);
}

// Each page once, where the list first names it; the size of each text; a
// title longer than 1 KiB cut at a whole character.
TEST(Txt2htmIndex, EachPageOnceInListOrder)
{
    TempDir dir;
    WriteFile(dir.Path("z.txt"), "Zed\n");
    WriteFile(dir.Path("m.txt"), std::string(2000, 'x') + "\n");
    std::string longTitle = "xx";
    for (int i = 0; i < 6000; ++i)
        longTitle += "长";
    WriteFile(dir.Path("long.txt"), longTitle + "\n");
    const Outcome o = RunTool(dir, {"--index", "--nav", "z.txt", "m.txt", "z.txt", "long.txt"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    const std::string contents = ReadFile(dir.Path("index.htm"));
    const std::size_t z = contents.find("<a href=\"z.htm\">Zed</a> (4 字节)<br>\r\n");
    const std::size_t m =
        contents.find("<a href=\"m.htm\">" + std::string(1024, 'x') + "…</a> (2.0 KB)<br>\r\n");
    ASSERT_NE(z, std::string::npos) << contents;
    ASSERT_NE(m, std::string::npos);
    EXPECT_LT(z, m);
    EXPECT_EQ(contents.find("z.htm", m), std::string::npos);
    // A title is kept up to 1 KiB: "xx" and 340 whole characters, and two
    // bytes of the next.
    std::string cut = "xx";
    for (int i = 0; i < 340; ++i)
        cut += "长";
    EXPECT_NE(contents.find("<a href=\"long.htm\">" + cut + "…</a> (17.6 KB)<br>\r\n"),
              std::string::npos);
    // The same text twice has the same links both times: the list's second
    // z.txt writes z.htm again, between m.htm and long.htm as first named.
    EXPECT_NE(ReadFile(dir.Path("z.htm"))
                  .find("<p><a href=\"index.htm\">目录</a> | <a href=\"m.htm\">下一页</a></p>"),
              std::string::npos);
}

// A classic contents page with the character set decided from each text is
// UTF-8 throughout: a GBK title is given in UTF-8.
TEST(Txt2htmIndex, AutoCharsetContentsPageIsUtf8)
{
    TempDir dir;
    WriteFile(dir.Path("gbk.txt"), "\xd6\xd0\xce\xc4 GBK\r\n");
    WriteFile(dir.Path("utf8.txt"), "中文 UTF-8\r\n");
    ASSERT_EQ(RunTool(dir, {"--index", "--charset=auto", "gbk.txt", "utf8.txt"}).Exit, 0);
    EXPECT_EQ(ReadFile(dir.Path("index.htm")),
              "<!-- Quorvel Marlune contents page -->\r\n<html>\r\n<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
              "<title>\r\n目录</title>\r\n</head>\r\n<body bgcolor=#FFFFFF text=#000000>\r\n\r\n"
              "<center><h2><font color=#000000>目录</font></h2>\r\n</center>\r\n"
              "<font size=4>\r\n"
              "<a href=\"gbk.htm\">中文&nbsp;GBK</a> (10 字节)<br>\r\n"
              "<a href=\"utf8.htm\">中文&nbsp;UTF-8</a> (14 字节)<br>\r\n"
              "\r\n</font>\r\n\r\n</body>\r\n</html>\r\n");
    // The GBK text's own page keeps its bytes, declared gb18030.
    EXPECT_NE(ReadFile(dir.Path("gbk.htm")).find("charset=gb18030"), std::string::npos);
}

// With -r each folder that receives pages gets its contents page, which links
// those of the nearest folders under it; the links stay within a folder.
TEST(Txt2htmIndex, RecursiveFoldersLinkTheirSubfolders)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path("book/part 1"));
    std::filesystem::create_directories(dir.Path("book/empty/deep"));
    WriteFile(dir.Path("book/intro.txt"), "Intro\n");
    WriteFile(dir.Path("book/part 1/one.txt"), "One\n");
    WriteFile(dir.Path("book/part 1/two.txt"), "Two\n");
    WriteFile(dir.Path("book/empty/deep/d.txt"), "Deep\n");
    const Outcome o = RunTool(dir, {"-r", "--index", "--nav", "-o", "out", "book"});
    EXPECT_EQ(o.Exit, 0) << o.Err;
    const std::string top = ReadFile(dir.Path("out/index.htm"));
    EXPECT_NE(top.find("<a href=\"intro.htm\">Intro</a> (6 字节)<br>\r\n"
                       "<a href=\"empty/deep/index.htm\">empty/deep/</a><br>\r\n"
                       "<a href=\"part%201/index.htm\">part 1/</a><br>\r\n"),
              std::string::npos)
        << top;
    EXPECT_TRUE(Exists(dir.Path("out/part 1/index.htm")));
    EXPECT_TRUE(Exists(dir.Path("out/empty/deep/index.htm")));
    EXPECT_FALSE(Exists(dir.Path("out/empty/index.htm")));
    EXPECT_NE(ReadFile(dir.Path("out/intro.htm")).find("<p><a href=\"index.htm\">目录</a></p>\r\n"),
              std::string::npos);
    EXPECT_NE(ReadFile(dir.Path("out/part 1/two.htm"))
                  .find("<p><a href=\"one.htm\">上一页</a> | <a href=\"index.htm\">目录</a></p>"),
              std::string::npos);
    // Without -r a folder's contents page lists its own pages only.
    const Outcome flat = RunTool(dir, {"--index", "book/intro.txt", "book/part 1/one.txt"});
    EXPECT_EQ(flat.Exit, 0);
    EXPECT_EQ(ReadFile(dir.Path("book/index.htm")).find("part%201"), std::string::npos);
}

TEST(Txt2htmIndex, NamedContentsPageAndItsUsageErrors)
{
    TempDir dir;
    WriteBatch(dir);
    EXPECT_EQ(RunTool(dir, Batch({"--index=toc.html", "--nav"})).Exit, 0);
    EXPECT_TRUE(Exists(dir.Path("toc.html")));
    EXPECT_FALSE(Exists(dir.Path("index.htm")));
    EXPECT_NE(ReadFile(dir.Path("a.htm")).find("<a href=\"toc.html\">目录</a>"), std::string::npos);
    for (const char *bad : {"--index=", "--index=a/b", "--index=..", "--index=."}) {
        const Outcome o = RunTool(dir, {bad, "a.txt"});
        EXPECT_EQ(o.Exit, 2) << bad;
        EXPECT_NE(o.Err.find("--index"), std::string::npos) << bad;
    }
}

// A contents page of ours is replaced as a page is: its mode stays. With
// --no-clobber it stays as it is.
TEST(Txt2htmIndex, OwnContentsPageReplacedOrKept)
{
    TempDir dir;
    WriteBatch(dir);
    ASSERT_EQ(RunTool(dir, Batch({"--index"})).Exit, 0);
    ASSERT_EQ(::chmod(dir.Path("index.htm").c_str(), 0640), 0);
    WriteFile(dir.Path("a.txt"), "Renamed\n");
    ASSERT_EQ(RunTool(dir, Batch({"--index"})).Exit, 0);
    const std::string contents = ReadFile(dir.Path("index.htm"));
    EXPECT_NE(contents.find(">Renamed</a>"), std::string::npos);
    struct stat st;
    ASSERT_EQ(::stat(dir.Path("index.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    WriteFile(dir.Path("a.txt"), "Again\n");
    const Outcome kept = RunTool(dir, Batch({"--index", "--no-clobber", "-v"}));
    EXPECT_EQ(kept.Exit, 0);
    EXPECT_EQ(kept.Out, "a.htm (kept)\nb c#?.htm (kept)\n第三章.htm (kept)\nindex.htm (kept)\n");
    EXPECT_EQ(ReadFile(dir.Path("index.htm")), contents);
}

// A page that --no-clobber keeps is listed with the title it has; one that is
// no regular file (a link to a device) is not opened, and named by its text.
TEST(Txt2htmIndex, KeptPagesListedWithTheirOwnTitles)
{
    TempDir dir;
    WriteBatch(dir);
    WriteFile(dir.Path("a.htm"), "<html><head><title>Mine</title></head></html>\n");
    ASSERT_EQ(::symlink("/dev/zero", dir.Path("b c#?.htm").c_str()), 0);
    const Outcome o = RunTool(dir, Batch({"--index", "--no-clobber"}));
    EXPECT_EQ(o.Exit, 0) << o.Err;
    const std::string contents = ReadFile(dir.Path("index.htm"));
    EXPECT_NE(contents.find("<a href=\"a.htm\">Mine</a> (25 字节)<br>\r\n"
                            "<a href=\"b%20c%23%3F.htm\">b c#?.txt</a> (5 字节)<br>\r\n"
                            "<a href=\"%E7%AC%AC%E4%B8%89%E7%AB%A0.htm\">第三章&nbsp;终</a>"),
              std::string::npos)
        << contents;
}

// What may not become the contents page is refused before anything is
// written; with --keep-going the pages are written all the same, without a
// contents page or a link to it.
TEST(Txt2htmIndex, RefusalsWriteNothing)
{
    const struct
    {
        const char *Name;
        std::function<void(const TempDir &)> Prepare;
        const char *Message;
    } cases[] = {
        {"a text named index.txt",
         [](const TempDir &dir) { WriteFile(dir.Path("index.txt"), "Index\n"); },
         "文本的网页与目录页重名! (a text of this run has the contents page's name as its page)"},
        {"a page of someone else",
         [](const TempDir &dir) { WriteFile(dir.Path("index.htm"), "<html>mine</html>\n"); },
         "不能覆盖不是目录页的文件! (the file there is no contents page of this program)"},
        {"the marker further down",
         [](const TempDir &dir) {
             WriteFile(dir.Path("index.htm"),
                       "<html>\r\n<!-- Quorvel Marlune contents page -->\r\n");
         },
         "不能覆盖不是目录页的文件! (the file there is no contents page of this program)"},
        {"a symbolic link to a contents page",
         [](const TempDir &dir) {
             WriteFile(dir.Path("real.htm"), "<!-- Quorvel Marlune contents page -->\r\n");
             ::symlink("real.htm", dir.Path("index.htm").c_str());
         },
         "不能覆盖不是目录页的文件! (the file there is no contents page of this program)"},
        {"a folder", [](const TempDir &dir) { ::mkdir(dir.Path("index.htm").c_str(), 0755); },
         "不能覆盖不是目录页的文件! (the file there is no contents page of this program)"},
    };
    for (const auto &c : cases) {
        for (const bool keepGoing : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (keepGoing ? ", --keep-going" : ""));
            TempDir dir;
            WriteBatch(dir);
            c.Prepare(dir);
            const std::set<std::string> before = Listing(dir);
            const bool hadIndex = std::filesystem::is_regular_file(dir.Path("index.htm"));
            const std::string index = hadIndex ? ReadFile(dir.Path("index.htm")) : "";
            std::vector<std::string> args = Batch({"--index", "--nav"});
            if (Exists(dir.Path("index.txt")))
                args.push_back("index.txt");
            if (keepGoing)
                args.push_back("--keep-going");
            const Outcome o = RunTool(dir, args);
            EXPECT_EQ(o.Exit, 1);
            EXPECT_EQ(o.Err, std::string("txt2htm: index.htm: ") + c.Message + "\n");
            if (hadIndex) {
                EXPECT_EQ(ReadFile(dir.Path("index.htm")), index);
            }
            if (!keepGoing) {
                EXPECT_EQ(Listing(dir), before);
                continue;
            }
            EXPECT_TRUE(Exists(dir.Path("a.htm")));
            const std::string middle = ReadFile(dir.Path("b c#?.htm"));
            EXPECT_NE(middle.find("<p><a href=\"a.htm\">上一页</a> | <a "), std::string::npos);
            EXPECT_EQ(middle.find("index.htm"), std::string::npos);
        }
    }
}

} // namespace
