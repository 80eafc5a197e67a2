#include "pagewriter.h"

#include "bodyencoder.h"
#include "decodingcheck.h"
#include "encodingdetector.h"
#include "html5page.h"
#include "textreader.h"
#include "textscan.h"
#include "textwriter.h"
#include "utf8validator.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kByteOrderMark[] = "\xef\xbb\xbf";
constexpr int kByteOrderMarkLength = 3;

// One page being written: the files, the options, and what has been found out
// about the text on the way.
struct Page
{
    TextReader &Text;
    TextWriter &Out;
    const ConversionOptions &Options;
    // The declared character set; empty for none.
    std::string Charset;
    // While the declaration is a guess, every byte of the text goes through
    // this on its last read; the page is abandoned once it fails.
    Utf8Validator *Check = nullptr;
    // Likewise while a legacy encoding declared is a guess.
    DecodingCheck *LegacyCheck = nullptr;
    // Whether the text has been read from (so that the next reading starts
    // over), and whether it begins with a byte-order mark (-1: not known yet).
    bool Started = false;
    int HasMark = -1;
    // The links to the batch's other pages; none outside a batch.
    const PageNav *Nav = nullptr;
};

void WriteNav(Page &p)
{
    if (p.Nav)
        WritePageNav(p.Out, *p.Nav, false);
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsUtf8Name(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name == "utf-8" || name == "utf8";
}

// Drops the white space in front of the next other byte, which stays unread.
void SkipWhiteSpace(TextReader &text)
{
    SkipWhile(text, IsWhiteSpace);
}

void SkipBytes(TextReader &text, int count)
{
    while (count > 0 && text.Fill()) {
        const int take =
            static_cast<int>(std::min<std::ptrdiff_t>(count, text.End() - text.Begin()));
        text.Skip(text.Begin() + take);
        count -= take;
    }
}

// Drops the byte-order mark at the start of the text, if there is one. The
// first time it is looked for in the chunk at hand; a chunk too short to hold
// it is matched byte by byte, and read again from the start if it is not one.
void SkipByteOrderMark(Page &p)
{
    TextReader &text = p.Text;
    if (p.HasMark >= 0) {
        if (p.HasMark)
            SkipBytes(text, kByteOrderMarkLength);
        return;
    }
    if (text.Fill() && text.End() - text.Begin() >= kByteOrderMarkLength) {
        p.HasMark = std::memcmp(text.Begin(), kByteOrderMark, kByteOrderMarkLength) == 0;
        if (p.HasMark)
            text.Skip(text.Begin() + kByteOrderMarkLength);
        return;
    }
    int matched = 0;
    while (matched < kByteOrderMarkLength && text.Fill() &&
           *text.Begin() == kByteOrderMark[matched]) {
        text.Skip(text.Begin() + 1);
        ++matched;
    }
    p.HasMark = matched == kByteOrderMarkLength;
    if (!p.HasMark && matched > 0)
        text.Rewind();
}

// Goes to the first byte of the text, past a byte-order mark that a page
// declared UTF-8 leaves out.
void StartOver(Page &p)
{
    if (p.Started)
        p.Text.Rewind();
    p.Started = true;
    if (!p.Charset.empty() && IsUtf8Name(p.Charset))
        SkipByteOrderMark(p);
}

// Whether the check still holds.
bool Passed(const Page &p)
{
    return p.Check ? !p.Check->Invalid() : !p.LegacyCheck->Invalid();
}

// Hands [begin, end) to the check, if there is one, as the page will hold
// it: without the CRs that a reader keeping them leaves in (a CR inside a
// character is dropped like any other). False once the check fails.
bool Checked(Page &p, const char *begin, const char *end)
{
    // A legacy decoder takes CRs as characters: the bytes go as they are.
    if (p.LegacyCheck) {
        p.LegacyCheck->Feed(begin, end);
        return Passed(p);
    }
    if (!p.Check)
        return true;
    // A CR of a valid piece stands between characters, where dropping it
    // changes nothing: the piece goes whole, and only one found invalid is
    // fed again without its CRs. Line by line, the check is slower than the
    // page.
    const Utf8Validator before = *p.Check;
    if (p.Check->Feed(begin, end) || !std::memchr(begin, '\r', end - begin))
        return Passed(p);
    *p.Check = before;
    for (const char *from = begin; from < end;) {
        const char *cr = static_cast<const char *>(std::memchr(from, '\r', end - from));
        const char *stop = cr ? cr : end;
        if (!p.Check->Feed(from, stop))
            return Passed(p);
        from = cr ? cr + 1 : end;
    }
    return Passed(p);
}

// Drops bytes up to and including the next line end.
bool SkipLine(Page &p)
{
    TextReader &text = p.Text;
    while (text.Fill()) {
        const char *lf =
            static_cast<const char *>(std::memchr(text.Begin(), '\n', text.End() - text.Begin()));
        const char *stop = lf ? lf + 1 : text.End();
        if (!Checked(p, text.Begin(), stop))
            return false;
        text.Skip(stop);
        if (lf)
            return true;
    }
    return true;
}

// Writes the first line that is not blank, converted, with no line end. The
// line has no length limit, so it is read again from the text each time it is
// needed instead of being held.
void WriteFirstLine(Page &p)
{
    TextReader &text = p.Text;
    StartOver(p);
    SkipWhiteSpace(text);
    while (text.Fill()) {
        const char *begin = text.Begin();
        const char *lf = static_cast<const char *>(std::memchr(begin, '\n', text.End() - begin));
        const char *stop = lf ? lf : text.End();
        WriteSpaceMarkup(p.Out, begin, stop, p.Options.Escape);
        text.Skip(stop);
        if (lf)
            return;
    }
}

// Copies the rest of the text unchanged (line ends as CR LF). The encoder
// drops the CRs itself, in the same pass.
bool CopyRest(Page &p, bool escape)
{
    TextReader &text = p.Text;
    while (text.FillKeepingCR()) {
        if (!Checked(p, text.Begin(), text.End()))
            return false;
        WriteUnchanged(p.Out, text.Begin(), text.End(), escape);
        text.Skip(text.End());
    }
    return true;
}

// Writes the rest of the text with spaces, tabs and line ends as markup.
bool ConvertRest(Page &p)
{
    TextReader &text = p.Text;
    while (text.FillKeepingCR()) {
        if (!Checked(p, text.Begin(), text.End()))
            return false;
        WriteSpaceMarkup(p.Out, text.Begin(), text.End(), p.Options.Escape);
        text.Skip(text.End());
    }
    return true;
}

void WritePlainPage(Page &p)
{
    if (p.Options.StripLeadingSpace)
        SkipWhiteSpace(p.Text);
    CopyRest(p, false);
}

void WriteHeading(Page &p)
{
    const ConversionOptions &options = p.Options;
    if (options.CenterHeading)
        p.Out.Write("\n<center>");
    p.Out.Write("<h" + options.HeadingSize + ">");
    p.Out.Write("<font color=#" + ColorToHex(options.HeadingColor) + ">");
    WriteFirstLine(p);
    p.Out.Write("</font>");
    p.Out.Write("</h" + options.HeadingSize + ">");
    if (options.CenterHeading)
        p.Out.Write("\n</center>");
}

// The head with the character set and the title, and the body tag.
void WriteHead(Page &p)
{
    const ConversionOptions &options = p.Options;
    p.Out.Write("<html>\n<head>\n");
    if (!p.Charset.empty())
        p.Out.Write("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + p.Charset +
                    "\">\n");
    p.Out.Write("<title>\n");
    if (options.TitleFromFirstLine)
        WriteFirstLine(p);
    else
        p.Out.Write("htm文档\n");
    p.Out.Write("</title>\n</head>\n<body bgcolor=#" + ColorToHex(options.PageColor) + " text=#" +
                ColorToHex(options.TextColor) + ">\n");
    WriteNav(p);
}

// Goes to where the body text starts: past the leading white space if it is
// stripped, and past the heading's line if there is a heading. The first kept
// byte of the strip belongs to the heading's line (and is dropped with it) or,
// without a heading, to the body text: nothing is written here.
bool SkipToBody(Page &p)
{
    StartOver(p);
    if (p.Options.StripLeadingSpace)
        SkipWhiteSpace(p.Text);
    return !p.Options.HeadingFromFirstLine || SkipLine(p);
}

bool WriteBody(Page &p)
{
    const ConversionOptions &options = p.Options;
    if (options.KeepFormat) {
        p.Out.Write("<pre><font size=" + options.BodySize + ">");
        if (!CopyRest(p, options.Escape))
            return false;
        p.Out.Write("</font></pre>\n");
        WriteNav(p);
        p.Out.Write("</body>\n</html>\n");
    } else {
        p.Out.Write("\n<font size=" + options.BodySize + ">\n");
        if (!ConvertRest(p))
            return false;
        p.Out.Write("\n</font>\n\n");
        WriteNav(p);
        p.Out.Write("</body>\n</html>\n");
    }
    return true;
}

// False if the page was abandoned because the text failed the check.
bool WriteMarkupPage(Page &p)
{
    WriteHead(p);
    if (p.Options.HeadingFromFirstLine)
        WriteHeading(p);
    return SkipToBody(p) && WriteBody(p) && (!p.Check || p.Check->Finish()) &&
           (!p.LegacyCheck || p.LegacyCheck->Finish());
}

// Writes the page declaring `charset`, its text checked on the way by one of
// the checks; false where the text failed it: the page and the text are then
// back at their start.
bool WrittenWithCheck(Page &p, const std::string &charset, Utf8Validator *utf8,
                      DecodingCheck *legacy)
{
    Page guess = p;
    guess.Charset = charset;
    guess.Check = utf8;
    guess.LegacyCheck = legacy;
    if (WriteMarkupPage(guess) || !p.Out.Restart())
        return true;
    p.Text.Rewind();
    return false;
}

// With the character set decided from the text: the encoding is found from
// its first stretch and declared by its label; the bytes stay as they are. A
// text taken for UTF-8 is written as UTF-8 while the rest, checked on the
// read the body takes anyway, is UTF-8 but for a few bad sequences; one that
// turns out otherwise further on (rare: the stretch was UTF-8) is written
// again from the start, declared in the encoding of the bytes where it
// failed. A legacy encoding guessed on thin evidence is checked the same way
// and given up once for the one the detector finds with the stretch where it
// failed, as an HTML5 page does. No character set names a UTF-16 (or UTF-32) text
// in such a page: none is declared, and the report says so.
ReadingReport WriteAutoCharsetPage(Page &p)
{
    TextEncoding encoding = DetectEncoding(p.Text, {.WithoutCR = true, .MarkMustHold = true});
    if (encoding.Encoding == SourceEncoding::Utf8) {
        Utf8Validator check(encoding.ProvedUtf8);
        if (WrittenWithCheck(p, "utf-8", &check, nullptr))
            return {encoding.Label, encoding.Guessed, encoding.Evidence};
        // Not checked in turn: the text's start is UTF-8, which no legacy
        // encoding fits.
        encoding = LegacyEncodingWhereUtf8Fails(p.Text, encoding.ProvedUtf8, true);
    } else if (IsLegacyGuess(encoding)) {
        DecodingCheck check(encoding.Encoding, encoding.IconvName);
        if (WrittenWithCheck(p, encoding.Label, nullptr, &check))
            return {encoding.Label, encoding.Guessed, encoding.Evidence};
        if (const auto next = NextLegacyEncoding(p.Text, encoding))
            encoding = *next;
    }
    ReadingReport report{encoding.Label, encoding.Guessed, encoding.Evidence};
    report.WideUndeclared = encoding.IsWide();
    p.Charset = report.WideUndeclared ? std::string() : encoding.Label;
    WriteMarkupPage(p);
    return report;
}

} // namespace

ReadingReport WritePage(TextReader &text, TextWriter &page, const ConversionOptions &options,
                        const PageNav *nav)
{
    if (options.Html5)
        return WriteHtml5Page(text, page, options, nav);
    Page p{text, page, options, options.Charset};
    p.Nav = nav;
    if (options.NoMarkup)
        WritePlainPage(p);
    else if (options.Charset == kAutoCharset)
        return WriteAutoCharsetPage(p);
    else
        WriteMarkupPage(p);
    return {};
}
