/*
 * Checks the link helpers against tables of cases: LinkAddress turns a path into a percent-encoded
 * address, and LinkText turns a file name into escaped link text.
 */
#include "linkmarkup.h"

#include <gtest/gtest.h>

namespace {

// Only ASCII letters, digits, "-._~" and "/" stay as they are; every other byte becomes %XX in
// capitals, one per byte even where the bytes are not UTF-8.
TEST(LinkMarkup, AddressesPercentEncodeAllButSafeBytes)
{
    const struct
    {
        std::string Path, Address;
    } cases[] = {
        {"a.htm", "a.htm"},
        {"Az09-._~.htm", "Az09-._~.htm"},
        {"b c#?.htm", "b%20c%23%3F.htm"},
        {"第三章.htm", "%E7%AC%AC%E4%B8%89%E7%AB%A0.htm"},
        {"line\nend.htm", "line%0Aend.htm"},
        {"100%&a=b;\".htm", "100%25%26a%3Db%3B%22.htm"},
        // No scheme, no query, no fragment.
        {"javascript:x.htm", "javascript%3Ax.htm"},
        {"part 1/index.htm", "part%201/index.htm"},
        {std::string("\xff\x80", 2), "%FF%80"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkAddress(c.Path), c.Address) << c.Path;
}

TEST(LinkMarkup, LinkTextEscapesMarkupAndControls)
{
    const struct
    {
        std::string Name;
        // True for an HTML5 page: controls and bytes that are not UTF-8 become U+FFFD, one for
        // each byte, so the cut-off "\xe4\xb8" gives two.
        bool Utf8Only;
        std::string Text;
    } cases[] = {
        {"<b>&\"x\".txt", false, "&lt;b&gt;&amp;&quot;x&quot;.txt"},
        {"a\nb\tc\x7f.txt", true,
         "a\xef\xbf\xbd"
         "b\xef\xbf\xbd"
         "c\xef\xbf\xbd.txt"},
        {"中文.txt", true, "中文.txt"},
        // GBK bytes: kept in a classic page, U+FFFD each in an HTML5 page.
        {"\xd6\xd0.txt", false, "\xd6\xd0.txt"},
        {"\xd6\xd0.txt", true, "\xef\xbf\xbd\xef\xbf\xbd.txt"},
        {"\xe4\xb8", true, "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkText(c.Name, c.Utf8Only), c.Text) << c.Name;
}

} // namespace
