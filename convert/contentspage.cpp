/*
 * Writes a folder's contents page in one pass through a TextWriter: WriteStart, then any mix of
 * WritePage and WriteFolder lines, then WriteEnd, which closes exactly what WriteStart opened for
 * the same options. IsContentsPage recognises such a page later by the marker comment at its top.
 * SizeText formats the sizes shown beside the page links.
 */
#include "contentspage.h"

#include "enginetexts.h"
#include "html5page.h"
#include "linkmarkup.h"
#include "textwriter.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace engineText;

namespace {

// Both starts write this line, and IsContentsPage compares against it. With the doctype line
// before it, it must still fit within kMarkerStretch bytes.
constexpr char kMarker[] = "<!-- Quorvel Marlune contents page -->\n";
// The marker stands within the first line or two of the page.
constexpr std::size_t kMarkerStretch = 64;
constexpr char kFixedTitle[] = "htm文档";

} // namespace

ContentsPage::ContentsPage(TextWriter &page, const ConversionOptions &options, std::string charset)
    : FPage(page), FOptions(options), FCharset(std::move(charset))
{}

void ContentsPage::WriteStart()
{
    if (FOptions.Html5)
        WriteHtml5Start();
    else
        WriteClassicStart();
}

// As the page writer writes a text whose first line is the title.
void ContentsPage::WriteClassicStart()
{
    const ConversionOptions &options = FOptions;
    FPage.Write(std::string(kMarker) + "<html>\n<head>\n");
    // An empty charset writes no meta line at all.
    if (!FCharset.empty())
        FPage.Write("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + FCharset +
                    "\">\n");
    FPage.Write(
        std::string("<title>\n") +
        (options.TitleFromFirstLine ? Tr(kContentsTitle) : std::string(kFixedTitle) + "\n") +
        "</title>\n</head>\n<body bgcolor=#" + ColorToHex(options.PageColor) + " text=#" +
        ColorToHex(options.TextColor) + ">\n");
    // The heading appears only when pages take their heading from their first line, so the
    // contents page matches them.
    if (options.HeadingFromFirstLine)
        FPage.Write(std::string(options.CenterHeading ? "\n<center>" : "") + "<h" +
                    options.HeadingSize + "><font color=#" + ColorToHex(options.HeadingColor) +
                    ">" + Tr(kContentsTitle) + "</font></h" + options.HeadingSize + ">" +
                    (options.CenterHeading ? "\n</center>" : ""));
    // The body opens differently with KeepFormat. WriteLink and WriteEnd must follow the same
    // choice, or the tags will not nest.
    FPage.Write(options.KeepFormat ? "<pre><font size=" + options.BodySize + ">"
                                   : "\n<font size=" + options.BodySize + ">\n");
}

void ContentsPage::WriteHtml5Start()
{
    const ConversionOptions &options = FOptions;
    const std::string heading = "h" + options.HeadingSize;
    // Here the doctype comes before the marker, so the marker is the second line. IsContentsPage
    // accepts either position.
    FPage.Write(std::string("<!DOCTYPE html>\n") + kMarker +
                (options.Lang.empty() ? std::string("<html>\n")
                                      : "<html lang=\"" + options.Lang + "\">\n") +
                "<head>\n<meta charset=\"utf-8\">\n"
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                "<title>" +
                (options.TitleFromFirstLine ? Tr(kContentsTitle) : kFixedTitle) +
                "</title>\n<style>\nbody { color: #" + ColorToHex(options.TextColor) +
                "; background-color: #" + ColorToHex(options.PageColor) + "; }\n");
    if (options.HeadingFromFirstLine)
        FPage.Write(heading + " { color: #" + ColorToHex(options.HeadingColor) + ";" +
                    (options.CenterHeading ? " text-align: center;" : "") + " }\n");
    FPage.Write(std::string(".text { font-size: ") + FontSizeKeyword(options.BodySize) +
                "; }\n</style>\n</head>\n<body>\n");
    if (options.HeadingFromFirstLine)
        FPage.Write("<" + heading + ">" + Tr(kContentsTitle) + "</" + heading + ">\n");
    FPage.Write("<ul class=\"text\">\n");
}

void ContentsPage::WriteLink(const std::string &address, const std::string &linkText,
                             const std::string &after)
{
    // Under <pre>, a newline already breaks the line, so <br> is added only outside it. The link
    // text goes in as it is, already markup; only the address passes through LinkAddress.
    std::string line = FOptions.Html5 ? "<li>" : "";
    line += "<a href=\"" + LinkAddress(address) + "\">" + linkText + "</a>" + after;
    line += FOptions.Html5 ? "</li>\n" : FOptions.KeepFormat ? "\n" : "<br>\n";
    FPage.Write(line);
}

void ContentsPage::WritePage(const std::string &address, const std::string &linkText,
                             std::uint64_t size)
{
    WriteLink(address, linkText, " (" + SizeText(size) + ")");
}

void ContentsPage::WriteFolder(const std::string &address, const std::string &linkText)
{
    WriteLink(address, linkText, "");
}

void ContentsPage::WriteEnd()
{
    if (FOptions.Html5)
        FPage.Write("</ul>\n</body>\n</html>\n");
    else if (FOptions.KeepFormat)
        FPage.Write("</font></pre>\n</body>\n</html>\n");
    else
        FPage.Write("\n</font>\n\n</body>\n</html>\n");
}

bool ContentsPage::IsContentsPage(int fd)
{
    char start[kMarkerStretch + 1] = {};
    // pread at offset 0 leaves the descriptor's position untouched. A read interrupted by a signal
    // is retried, and an empty or unreadable file counts as not ours.
    ssize_t got;
    do
        got = ::pread(fd, start, kMarkerStretch, 0);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    // The marker's line as the page holds it, with CR LF.
    std::string marker(kMarker, std::strlen(kMarker) - 1);
    marker += "\r\n";
    const std::string_view head(start, static_cast<std::size_t>(got));
    return head.starts_with(marker) || head.starts_with("<!DOCTYPE html>\r\n" + marker);
}

std::string ContentsPage::SizeText(std::uint64_t size)
{
    if (size < 1024)
        return std::to_string(size) + " " + Tr(kBytesUnit);
    static const char *const kUnits[] = {"KB", "MB", "GB", "TB"};
    int unit = 0;
    std::uint64_t scaled = size;
    // Divides until the value is below 1 MiB of the current unit, stopping at TB. For example,
    // 5242880 becomes 5120 in MB, and 1048575 stays in KB.
    while (scaled >= 1024 * 1024 && unit < 3) {
        scaled /= 1024;
        ++unit;
    }
    // Tenths of the unit, rounded.
    const std::uint64_t tenths = (scaled * 10 + 512) / 1024;
    // For example, 1536 gives (15360+512)/1024 = 15, shown as "1.5 KB". 1048575 shows as "1024.0
    // KB".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + kUnits[unit];
}
