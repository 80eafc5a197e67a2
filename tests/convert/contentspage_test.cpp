/*
 * Tests three things: ContentsPage::SizeText's size wording, ReadPageTitle reading a title back
 * from an open page, and ContentsPage::IsContentsPage recognising its marker comment. Page bytes
 * are written to one file in a TempDir and opened read-only through OpenWith.
 */
#include "contentspage.h"
#include "pagetitle.h"
#include "tempdir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(ContentsPage, SizeText)
{
    // Below 1024 the size is in bytes. From 1024 it is shown with one decimal, rounded. For
    // example, 1075 / 1024 ≈ 1.0498 gives "1.0", while 1076 / 1024 ≈ 1.0508 gives "1.1". 1048575
    // stays in KB, and 5 × 1024³ / 2 is 2.5 GB.
    const struct
    {
        std::uint64_t Size;
        const char *Text;
    } cases[] = {
        {0, "0 字节"},       {1023, "1023 字节"},
        {1024, "1.0 KB"},    {1075, "1.0 KB"},
        {1076, "1.1 KB"},    {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"}, {std::uint64_t{5} * 1024 * 1024 * 1024 / 2, "2.5 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ContentsPage::SizeText(c.Size), c.Text) << c.Size;
}

// Overwrites the same page.htm on every call. The caller owns the returned descriptor and closes
// it.
int OpenWith(const TempDir &dir, const std::string &bytes)
{
    WriteFile(dir.Path("page.htm"), bytes);
    return ::open(dir.Path("page.htm").c_str(), O_RDONLY);
}

// The title as the page has it, whatever the kind of page.
TEST(ContentsPage, TitleReadBackFromThePage)
{
    // The cut cases work as follows. With 1020 bytes, the six-byte reference would cross 1024 and
    // is dropped whole. With 1022, the three-byte character is dropped. With 1021, the first
    // two-byte pair ends at 1023 and is kept, while the second is dropped. A leading CRLF is not
    // counted, and exactly 1024 bytes need no ellipsis.
    const struct
    {
        std::string Page, Title;
    } cases[] = {
        {"<html>\r\n<head>\r\n<title>\r\nHello&nbsp;World</title>\r\n", "Hello&nbsp;World"},
        {"<html>\r\n<head>\r\n<title>\r\nhtm文档\r\n</title>\r\n", "htm文档"},
        {"<html>\r\n<head>\r\n<title>\r\n</title>\r\n", ""},
        {"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>a &lt;b&gt;</title>\r\n", "a &lt;b&gt;"},
        {"no title at all", ""},
        // Cut at 1 KiB: never inside a reference or a character (GB18030 too).
        {"<title>" + std::string(1020, 'x') + "&nbsp;</title>", std::string(1020, 'x') + "…"},
        {"<title>" + std::string(1022, 'x') + "中</title>", std::string(1022, 'x') + "…"},
        {"<title>" + std::string(1021, 'x') + "\xd6\xd0\xd6\xd0</title>",
         std::string(1021, 'x') + "\xd6\xd0…"},
        {"<title>\r\n" + std::string(1024, 'x') + "</title>", std::string(1024, 'x')},
        // No end in the page's first 4 KiB.
        {"<title>" + std::string(5000, 'x'), std::string(1024, 'x') + "…"},
    };
    TempDir dir;
    for (const auto &c : cases) {
        const int fd = OpenWith(dir, c.Page);
        // Compared as a truth: a failing long title would fill the log.
        EXPECT_TRUE(ReadPageTitle(fd) == c.Title) << c.Page.substr(0, 60);
        ::close(fd);
    }
}

TEST(ContentsPage, KnowsItsOwnMarker)
{
    // The marker counts only as the first line or just after a DOCTYPE line, and only when a CRLF
    // follows it. Without a line end, after another line, behind a space, or in an empty file it
    // is not recognised.
    const struct
    {
        std::string Start;
        bool Ours;
    } cases[] = {
        {"<!-- Quorvel Marlune contents page -->\r\n<html>", true},
        {"<!DOCTYPE html>\r\n<!-- Quorvel Marlune contents page -->\r\n<html>", true},
        {"<!-- Quorvel Marlune contents page -->", false},
        {"<html>\r\n<!-- Quorvel Marlune contents page -->\r\n", false},
        {" <!-- Quorvel Marlune contents page -->\r\n", false},
        {"", false},
    };
    TempDir dir;
    for (const auto &c : cases) {
        const int fd = OpenWith(dir, c.Start);
        EXPECT_EQ(ContentsPage::IsContentsPage(fd), c.Ours) << c.Start;
        ::close(fd);
    }
}

} // namespace
