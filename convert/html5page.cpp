#include "html5page.h"

#include "bodyencoder.h"
#include "decodedtext.h"
#include "textreader.h"
#include "textscan.h"
#include "textwriter.h"

#include <cstring>
#include <string>

const char *FontSizeKeyword(const std::string &size)
{
    static const char *const kKeywords[] = {"x-small", "small",    "medium",   "large",
                                            "x-large", "xx-large", "xxx-large"};
    const int index = size.size() == 1 ? size[0] - '1' : -1;
    return index >= 0 && index < 7 ? kKeywords[index] : "large";
}

namespace {

constexpr char kFixedTitle[] = "htm文档";

// White space as the page options mean it; a CR counts as nothing, for the
// text-mode rules drop it.
bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Blank to a reader of the page: nothing a browser would show in a title.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\r';
}

void SkipWhiteSpace(DecodedText &text)
{
    SkipWhile(text, IsWhiteSpace);
}

void SkipLine(DecodedText &text)
{
    while (text.Fill()) {
        const char *lf =
            static_cast<const char *>(std::memchr(text.Begin(), '\n', text.End() - text.Begin()));
        text.Skip(lf ? lf + 1 : text.End());
        if (lf)
            return;
    }
}

// Whether the first line that is not blank holds anything to show: a title or
// a heading of nothing is left out.
bool FirstLineHasText(DecodedText &text)
{
    text.Rewind();
    SkipWhiteSpace(text);
    while (text.Fill()) {
        for (const char *p = text.Begin(); p < text.End(); ++p) {
            if (*p == '\n')
                return false;
            if (!IsBlank(*p))
                return true;
        }
        text.Skip(text.End());
    }
    return false;
}

// The first line that is not blank, escaped, with no line end.
void WriteFirstLine(DecodedText &text, TextWriter &page)
{
    text.Rewind();
    SkipWhiteSpace(text);
    while (text.Fill()) {
        const char *lf =
            static_cast<const char *>(std::memchr(text.Begin(), '\n', text.End() - text.Begin()));
        const char *stop = lf ? lf : text.End();
        WriteUnchanged(page, text.Begin(), stop, true);
        text.Skip(stop);
        if (lf)
            return;
    }
}

void WriteRest(DecodedText &text, TextWriter &page)
{
    while (text.Fill()) {
        WriteUnchanged(page, text.Begin(), text.End(), true);
        text.Skip(text.End());
    }
}

// The document's start up to the title's content.
void WriteStart(TextWriter &page, const ConversionOptions &options)
{
    page.Write("<!DOCTYPE html>\n");
    page.Write(options.Lang.empty() ? std::string("<html>\n")
                                    : "<html lang=\"" + options.Lang + "\">\n");
    page.Write("<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>");
}

// The colours, the heading's alignment and the body's size and white space.
void WriteStyle(TextWriter &page, const ConversionOptions &options, bool heading)
{
    page.Write("<style>\nbody { color: #" + ColorToHex(options.TextColor) +
               "; background-color: #" + ColorToHex(options.PageColor) + "; }\n");
    if (heading)
        page.Write("h" + options.HeadingSize + " { color: #" + ColorToHex(options.HeadingColor) +
                   ";" + (options.CenterHeading ? " text-align: center;" : "") +
                   " white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; }\n");
    const std::string size =
        std::string(" font-size: ") + FontSizeKeyword(options.BodySize) + "; }\n";
    if (options.KeepFormat)
        page.Write(".text {" + size);
    else
        page.Write(".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word;" + size);
    page.Write("</style>\n");
}

void WriteNav(TextWriter &page, const PageNav *nav)
{
    if (nav)
        WritePageNav(page, *nav, true);
}

void WriteMarkupPage(DecodedText &text, TextWriter &page, const ConversionOptions &options,
                     const PageNav *nav)
{
    const bool hasText = FirstLineHasText(text);
    const bool heading = options.HeadingFromFirstLine && hasText;
    WriteStart(page, options);
    if (options.TitleFromFirstLine && hasText)
        WriteFirstLine(text, page);
    else
        page.Write(kFixedTitle);
    page.Write("</title>\n");
    WriteStyle(page, options, heading);
    page.Write("</head>\n<body>\n");
    WriteNav(page, nav);
    if (heading) {
        page.Write("<h" + options.HeadingSize + ">");
        WriteFirstLine(text, page);
        page.Write("</h" + options.HeadingSize + ">\n");
    }
    text.Rewind();
    if (options.StripLeadingSpace)
        SkipWhiteSpace(text);
    if (options.HeadingFromFirstLine)
        SkipLine(text);
    // A line end right after <pre> is dropped by the parser: the one written
    // here, so that a text's own first line end stays.
    page.Write(options.KeepFormat ? "<pre class=\"text\">\n" : "<div class=\"text\">");
    WriteRest(text, page);
    page.Write(options.KeepFormat ? "</pre>\n" : "</div>\n");
    WriteNav(page, nav);
    page.Write("</body>\n</html>\n");
}

// Without markup: the text alone in a preformatted block of the least page
// that is valid.
void WritePlainPage(DecodedText &text, TextWriter &page, const ConversionOptions &options,
                    const PageNav *nav)
{
    WriteStart(page, options);
    page.Write(std::string(kFixedTitle) + "</title>\n</head>\n<body>\n");
    WriteNav(page, nav);
    page.Write("<pre>\n");
    text.Rewind();
    if (options.StripLeadingSpace)
        SkipWhiteSpace(text);
    WriteRest(text, page);
    page.Write("</pre>\n");
    WriteNav(page, nav);
    page.Write("</body>\n</html>\n");
}

void WriteDecoded(DecodedText &text, TextWriter &page, const ConversionOptions &options,
                  const PageNav *nav)
{
    if (options.NoMarkup)
        WritePlainPage(text, page, options, nav);
    else
        WriteMarkupPage(text, page, options, nav);
}

// How a text is read: marked UTF-8 or UTF-16 by its byte-order mark, else
// UTF-8 if it proves so.
struct Reading
{
    SourceEncoding Encoding = SourceEncoding::Utf8;
    int MarkLength = 0;
    bool Marked = false;
};

Reading ReadMark(TextReader &text)
{
    unsigned char start[3] = {};
    int got = 0;
    while (got < 3 && text.FillKeepingCR()) {
        start[got++] = static_cast<unsigned char>(*text.Begin());
        text.Skip(text.Begin() + 1);
    }
    text.Rewind();
    if (got >= 3 && start[0] == 0xEF && start[1] == 0xBB && start[2] == 0xBF)
        return {SourceEncoding::Utf8, 3, true};
    if (got >= 2 && start[0] == 0xFF && start[1] == 0xFE)
        return {SourceEncoding::Utf16LE, 2, true};
    if (got >= 2 && start[0] == 0xFE && start[1] == 0xFF)
        return {SourceEncoding::Utf16BE, 2, true};
    return {};
}

// Whether the text's first stretch is UTF-8: read before anything is
// written, so that most other texts never start a page twice.
bool FirstStretchIsUtf8(TextReader &text)
{
    constexpr std::uint64_t kStretch = 64 * 1024;
    DecodedText check(text, SourceEncoding::Utf8, {}, true, 0);
    std::uint64_t seen = 0;
    while (seen < kStretch && check.Fill()) {
        seen += check.End() - check.Begin();
        check.Skip(check.End());
    }
    const bool utf8 = !check.Invalid();
    text.Rewind();
    return utf8;
}

} // namespace

std::uint64_t WriteHtml5Page(TextReader &text, TextWriter &page, const ConversionOptions &options,
                             const PageNav *nav)
{
    text.KeepEveryByte();
    const Reading reading = ReadMark(text);
    if (reading.Marked) {
        DecodedText decoded(text, reading.Encoding, {}, false, reading.MarkLength);
        WriteDecoded(decoded, page, options, nav);
        return decoded.Replaced();
    }
    // Taken for UTF-8 while it is; a text that proves otherwise further on
    // is written again from the start in its other encoding.
    if (FirstStretchIsUtf8(text)) {
        DecodedText decoded(text, SourceEncoding::Utf8, {}, true, 0);
        WriteDecoded(decoded, page, options, nav);
        if (!decoded.Invalid() || !page.Restart())
            return 0;
        text.Rewind();
    }
    DecodedText decoded(text, FallbackEncoding(options.FromCharset), options.FromCharset, false, 0);
    WriteDecoded(decoded, page, options, nav);
    return decoded.Replaced();
}
