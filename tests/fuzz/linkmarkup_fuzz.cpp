// The contents page's encoders and its reading of a page's title, against
// plain models: a link's address decodes back to the name, a link's text
// holds no markup of its own (and is UTF-8 where it must be), and a title
// read back is the page's own text between its title tags, or a cut prefix.

#include "fuzzsupport.h"
#include "linkmarkup.h"
#include "memoryfile.h"
#include "pagetitle.h"
#include "utf8model.h"

#include <string>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void CheckAddress(std::string_view name)
{
    const std::string address = LinkAddress(name);
    std::string decoded;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            decoded += c;
            continue;
        }
        FUZZ_CHECK(c == '%' && i + 2 < address.size());
        const int high = HexValue(address[i + 1]), low = HexValue(address[i + 2]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    FUZZ_CHECK(decoded == name);
}

void CheckText(std::string_view name, bool utf8Only)
{
    const std::string text = LinkText(name, utf8Only);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        FUZZ_CHECK(c != '<' && c != '>' && c != '"' && c >= 0x20 && c != 0x7F);
        if (c == '&') {
            const std::string_view rest = std::string_view(text).substr(i);
            FUZZ_CHECK(rest.starts_with("&amp;") || rest.starts_with("&lt;") ||
                       rest.starts_with("&gt;") || rest.starts_with("&quot;"));
        }
    }
    if (utf8Only)
        FUZZ_CHECK(IsUtf8Model(text));
}

// The title as the model reads it: the first 4 KiB of the page, the text
// between the tags without the classic page's line ends, or all of the rest
// when the end tag is not there; longer than 1 KiB, a prefix of it cut short.
void CheckTitle(std::string_view page)
{
    const MemoryFile file(page);
    const std::string title = ReadPageTitle(file.Fd());
    const std::string_view start = page.substr(0, 4 * 1024);
    const std::size_t open = start.find("<title>");
    if (open == std::string_view::npos) {
        FUZZ_CHECK(title.empty());
        return;
    }
    std::string_view whole = start.substr(open + 7);
    if (whole.starts_with("\r\n"))
        whole.remove_prefix(2);
    const std::size_t close = whole.find("</title>");
    if (close != std::string_view::npos) {
        whole = whole.substr(0, close);
        if (whole.ends_with("\r\n"))
            whole.remove_suffix(2);
        if (whole.size() <= 1024) {
            FUZZ_CHECK(title == whole);
            return;
        }
    }
    FUZZ_CHECK(title.ends_with("…"));
    const std::string_view kept = std::string_view(title).substr(0, title.size() - 3);
    FUZZ_CHECK(kept.size() <= 1024 && whole.starts_with(kept));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    const std::string_view rest = input.Rest();
    CheckAddress(rest);
    CheckText(rest, input.Bit(settings, 0));
    // A page whose title tag comes after a padding the settings choose, so
    // that long titles reach the end of what is read.
    std::string page(settings & 1 ? 3 * 1024 + settings * 4 : 0, 'x');
    page += settings & 2 ? "<title>\r\n" : "<title>";
    page += rest;
    if (settings & 4)
        page += "</title>";
    CheckTitle(page);
    return 0;
}
