#include "pagetitle.h"

#include "utf8validator.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace {

// The start of a page that is read: its head and title.
constexpr std::size_t kTitleStretch = 4 * 1024;
// The longest title a contents page keeps whole: a link's text, and for a
// batch of 100,000 texts at most about 100 MiB however long their first
// lines are.
constexpr std::size_t kLongestTitle = 1024;

std::string ReadStart(int fd)
{
    std::string start(kTitleStretch, '\0');
    std::size_t got = 0;
    while (got < start.size()) {
        const ssize_t n = ::pread(fd, start.data() + got, start.size() - got, got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    start.resize(got);
    return start;
}

// The length of `text` cut back to a whole character: of UTF-8 where the
// text is UTF-8, else of GB18030, whose characters the classic page may hold.
std::size_t WholeCharacters(std::string_view text)
{
    Utf8Validator check;
    if (check.Feed(text.data(), text.data() + text.size())) {
        std::size_t end = text.size();
        while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
            --end;
        const unsigned char lead = end > 0 ? static_cast<unsigned char>(text[end - 1]) : 0;
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return end > 0 && text.size() - (end - 1) < length ? end - 1 : text.size();
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (byte >= 0x81 && byte <= 0xFE && at + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            length = next >= 0x30 && next <= 0x39 ? 4 : 2;
        } else if (byte >= 0x81 && byte <= 0xFE) {
            length = 2;
        }
        if (at + length > text.size())
            break;
        at += length;
    }
    return at;
}

// A title cut short: not inside a character reference, nor a character.
std::string CutTitle(std::string_view title)
{
    const std::size_t amp = title.rfind('&');
    if (amp != std::string_view::npos && title.find(';', amp) == std::string_view::npos)
        title = title.substr(0, amp);
    title = title.substr(0, WholeCharacters(title));
    return std::string(title) + "…";
}

} // namespace

std::string ReadPageTitle(int fd)
{
    const std::string start = ReadStart(fd);
    const std::size_t open = start.find("<title>");
    if (open == std::string::npos)
        return {};
    std::string_view title = std::string_view(start).substr(open + 7);
    if (title.starts_with("\r\n"))
        title.remove_prefix(2);
    const std::size_t close = title.find("</title>");
    if (close == std::string_view::npos)
        return CutTitle(title.substr(0, kLongestTitle));
    title = title.substr(0, close);
    if (title.ends_with("\r\n"))
        title.remove_suffix(2);
    return title.size() > kLongestTitle ? CutTitle(title.substr(0, kLongestTitle))
                                        : std::string(title);
}
