#include "html5page.h"

#include "bodyencoder.h"
#include "decodedtext.h"
#include "encodingdetector.h"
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

// With an encoding named for texts that are neither UTF-8 nor marked: the
// mark, or UTF-8 if the first stretch is valid UTF-8, or the named one.
TextEncoding ByMarkUtf8OrNamed(TextReader &text, const std::string &name)
{
    std::string start;
    while (start.size() < 4 && text.FillKeepingCR()) {
        start += *text.Begin();
        text.Skip(text.Begin() + 1);
    }
    text.Rewind();
    TextEncoding encoding = EncodingByMark(start);
    if (encoding.MarkLength > 0)
        return encoding;
    constexpr std::uint64_t kStretch = 64 * 1024;
    DecodedText check(text, SourceEncoding::Utf8, {}, InvalidPolicy::Stop, 0);
    std::uint64_t seen = 0;
    while (seen < kStretch && check.Fill()) {
        seen += check.End() - check.Begin();
        check.Skip(check.End());
    }
    const bool utf8 = !check.Invalid();
    text.Rewind();
    return utf8 ? TextEncoding() : NamedEncoding(name);
}

ReadingReport Report(const TextEncoding &encoding, const DecodedText &decoded)
{
    ReadingReport report;
    report.Encoding = encoding.Label;
    report.Guessed = encoding.Guessed;
    report.Evidence = encoding.Evidence;
    report.InvalidBytes = decoded.Replaced();
    report.ControlsReplaced = decoded.ControlsReplaced();
    return report;
}

} // namespace

ReadingReport WriteHtml5Page(TextReader &text, TextWriter &page, const ConversionOptions &options,
                             const PageNav *nav)
{
    text.KeepEveryByte();
    const bool detect = IsAutoEncoding(options.FromCharset);
    TextEncoding encoding =
        detect ? DetectEncoding(text) : ByMarkUtf8OrNamed(text, options.FromCharset);
    // Taken for UTF-8 while it is (mostly, when the encoding is found); a
    // text that proves otherwise further on is written again from the start,
    // in the encoding the stretch where it failed shows, or the named one. A
    // legacy encoding guessed on thin evidence is held likewise, and given up
    // once for the one the detector finds with the stretch where it failed
    // (NextLegacyEncoding); where none fits better, or the encoding was no
    // guess, each bad sequence is one U+FFFD. A legacy encoding found after
    // UTF-8 failed is not checked: the text's start is UTF-8, which no legacy
    // encoding fits, and the stretch it was found in decides.
    for (bool fromStart = true, legacyTried = false;;) {
        const bool utf8Guess =
            encoding.Encoding == SourceEncoding::Utf8 && encoding.MarkLength == 0;
        const bool legacyGuess = detect && fromStart && !legacyTried && IsLegacyGuess(encoding);
        const InvalidPolicy policy = utf8Guess && !encoding.ProvedUtf8 ? InvalidPolicy::Stop
                                     : utf8Guess || legacyGuess        ? InvalidPolicy::StopWhenMany
                                                                       : InvalidPolicy::Replace;
        DecodedText decoded(text, encoding.Encoding, encoding.IconvName, policy,
                            encoding.MarkLength);
        WriteDecoded(decoded, page, options, nav);
        if (!decoded.Invalid() || !page.Restart())
            return Report(encoding, decoded);
        text.Rewind();
        if (utf8Guess) {
            encoding = detect ? LegacyEncodingWhereUtf8Fails(text, encoding.ProvedUtf8)
                              : NamedEncoding(options.FromCharset);
            fromStart = false;
            continue;
        }
        legacyTried = true;
        if (const auto next = NextLegacyEncoding(text, encoding))
            encoding = *next;
    }
}
