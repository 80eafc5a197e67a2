// The HTML5 page: golden pages written out by hand for the options that
// change its markup and for texts in every encoding it reads, then the same
// pages whatever the buffer sizes, and pages that are always valid UTF-8.

#include "pageconvert.h"
#include "textdecoder.h"

#include <random>

namespace {

const std::string kExample = "Hello World\r\nLine 2\r\n";

// The lines every page starts with, without and with a language.
const char kDoctype[] = "<!DOCTYPE html>";
const char kMetaCharset[] = "<meta charset=\"utf-8\">";
const char kViewport[] = "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
const char kBodyStyle[] = "body { color: #000000; background-color: #FFFFFF; }";
const char kH2Centred[] = "h2 { color: #000000; text-align: center; white-space: pre-wrap; "
                          "tab-size: 4; overflow-wrap: break-word; }";
const char kTextLarge[] = ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: "
                          "break-word; font-size: large; }";

// The page of a text whose first line is `first` and body `body`, with the
// default options.
std::string DefaultPage(const std::string &first, const std::string &body)
{
    return Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport,
                  "<title>" + first + "</title>", "<style>", kBodyStyle, kH2Centred, kTextLarge,
                  "</style>", "</head>", "<body>", "<h2>" + first + "</h2>",
                  "<div class=\"text\">" + body + "</div>", "</body>", "</html>"});
}

// Without a heading (for texts that have none to give).
std::string PageWithoutHeading(const std::string &title, const std::string &body)
{
    return Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport,
                  "<title>" + title + "</title>", "<style>", kBodyStyle, kTextLarge, "</style>",
                  "</head>", "<body>", "<div class=\"text\">" + body + "</div>", "</body>",
                  "</html>"});
}

struct Golden
{
    const char *Name;
    std::string Text;
    void (*Set)(ConversionOptions &);
    std::string Page;
    std::uint64_t Invalid = 0;
};

void Html5(ConversionOptions &o)
{
    o.Html5 = true;
}

const Golden kOptionGoldens[] = {
    {"Defaults", kExample, Html5,
     Lines({"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">",
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
            "<title>Hello World</title>", "<style>",
            "body { color: #000000; background-color: #FFFFFF; }",
            "h2 { color: #000000; text-align: center; white-space: pre-wrap; tab-size: 4; "
            "overflow-wrap: break-word; }",
            ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; font-size: "
            "large; }",
            "</style>", "</head>", "<body>", "<h2>Hello World</h2>", "<div class=\"text\">Line 2",
            "</div>", "</body>", "</html>"})},
    {"FixedTitle", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.TitleFromFirstLine = false;
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>htm文档</title>",
            "<style>", kBodyStyle, kH2Centred, kTextLarge, "</style>", "</head>", "<body>",
            "<h2>Hello World</h2>", "<div class=\"text\">Line 2", "</div>", "</body>", "</html>"})},
    {"HeadingNotCentred", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.CenterHeading = false;
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>Hello World</title>",
            "<style>", kBodyStyle,
            "h2 { color: #000000; white-space: pre-wrap; tab-size: 4; overflow-wrap: "
            "break-word; }",
            kTextLarge, "</style>", "</head>", "<body>", "<h2>Hello World</h2>",
            "<div class=\"text\">Line 2", "</div>", "</body>", "</html>"})},
    {"NoHeading", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.HeadingFromFirstLine = false;
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>Hello World</title>",
            "<style>", kBodyStyle, kTextLarge, "</style>", "</head>", "<body>",
            "<div class=\"text\">Hello World", "Line 2", "</div>", "</body>", "</html>"})},
    {"KeepFormat", "Title\r\n\r\n  indented\tx\r\n",
     [](ConversionOptions &o) {
         Html5(o);
         o.KeepFormat = true;
     },
     Lines({kDoctype,
            "<html>",
            "<head>",
            kMetaCharset,
            kViewport,
            "<title>Title</title>",
            "<style>",
            kBodyStyle,
            kH2Centred,
            ".text { font-size: large; }",
            "</style>",
            "</head>",
            "<body>",
            "<h2>Title</h2>",
            "<pre class=\"text\">",
            "",
            "  indented\tx",
            "</pre>",
            "</body>",
            "</html>"})},
    {"ColoursAndSizes", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.PageColor = 0x00563412;
         o.TextColor = 0x000000FF;
         o.HeadingColor = 0x00FF0000;
         o.HeadingSize = "1";
         o.BodySize = "7";
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>Hello World</title>",
            "<style>", "body { color: #FF0000; background-color: #123456; }",
            "h1 { color: #0000FF; text-align: center; white-space: pre-wrap; tab-size: 4; "
            "overflow-wrap: break-word; }",
            ".text { white-space: pre-wrap; tab-size: 4; overflow-wrap: break-word; font-size: "
            "xxx-large; }",
            "</style>", "</head>", "<body>", "<h1>Hello World</h1>", "<div class=\"text\">Line 2",
            "</div>", "</body>", "</html>"})},
    {"SmallestBodyInPre", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.KeepFormat = true;
         o.HeadingFromFirstLine = false;
         o.BodySize = "1";
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>Hello World</title>",
            "<style>", kBodyStyle, ".text { font-size: x-small; }", "</style>", "</head>", "<body>",
            "<pre class=\"text\">", "Hello World", "Line 2", "</pre>", "</body>", "</html>"})},
    {"Language", kExample,
     [](ConversionOptions &o) {
         Html5(o);
         o.Lang = "zh-CN";
     },
     Lines({kDoctype, "<html lang=\"zh-CN\">", "<head>", kMetaCharset, kViewport,
            "<title>Hello World</title>", "<style>", kBodyStyle, kH2Centred, kTextLarge, "</style>",
            "</head>", "<body>", "<h2>Hello World</h2>", "<div class=\"text\">Line 2", "</div>",
            "</body>", "</html>"})},
    {"StripLeadingSpaceWithHeading", "\r\n  \t\r\n  Head line\r\nbody\r\n",
     [](ConversionOptions &o) {
         Html5(o);
         o.StripLeadingSpace = true;
     },
     DefaultPage("Head line", "body\r\n")},
    {"BlankLinesBeforeTheHeading", "\r\n  Head\r\nbody\r\n", Html5,
     // As in the classic page: only the first line end is dropped.
     DefaultPage("Head", "  Head\r\nbody\r\n")},
    {"NoMarkup", "  Title <x>\r\nline\r\n",
     [](ConversionOptions &o) {
         Html5(o);
         o.NoMarkup = true;
         o.StripLeadingSpace = true;
     },
     Lines({kDoctype, "<html>", "<head>", kMetaCharset, kViewport, "<title>htm文档</title>",
            "</head>", "<body>", "<pre>", "Title &lt;x&gt;", "line", "</pre>", "</body>",
            "</html>"})},
    {"Escaped", "a<b> & \"c\" 'd'\r\n<script>alert(1)</script>\r\n", Html5,
     DefaultPage("a&lt;b&gt; &amp; &quot;c&quot; 'd'",
                 "&lt;script&gt;alert(1)&lt;/script&gt;\r\n")},
};

// "中文" (Chinese) in each encoding, with one line of body.
const Golden kEncodingGoldens[] = {
    {"Utf8", "\xe4\xb8\xad\xe6\x96\x87\r\n\xe6\xad\xa3\xe6\x96\x87\r\n", Html5,
     DefaultPage("中文", "正文\r\n")},
    {"Utf8WithMark", "\xef\xbb\xbf\xe4\xb8\xad\xe6\x96\x87\r\nx\xff\r\n", Html5,
     DefaultPage("中文", "x\xef\xbf\xbd\r\n"), 1},
    {"Utf16LE", std::string("\xff\xfe\x2d\x4e\x87\x65\r\0\n\0\x1a\x4e\x3d\xd8\x00\xde\n\0", 18),
     Html5, DefaultPage("中文", "业😀\r\n")},
    {"Utf16BE", std::string("\xfe\xff\x4e\x2d\x65\x87\0\n\0\x41\xd8\x3d\0\x42", 14), Html5,
     // A high surrogate without its low half is invalid.
     DefaultPage("中文", "A\xef\xbf\xbd"
                         "B"),
     2},
    // With a surrogate, a unit beyond U+10FFFF and a cut-off end: three U+FFFD.
    {"Utf32LE",
     std::string("\xff\xfe\0\0-N\0\0\x87\x65\0\0\r\0\0\0\n\0\0\0\x00\xf6\x01\0"
                 "\x00\xd8\0\0\0\0\x11\0\n\0",
                 34),
     Html5, DefaultPage("中文", "\xf0\x9f\x98\x80\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"), 10},
    {"Utf32BE", std::string("\0\0\xfe\xff\0\0N-\0\0\x65\x87\0\0\0\r\0\0\0\n\0\0\0A", 24), Html5,
     DefaultPage("中文", "A")},
    {"Gbk", "\xd6\xd0\xce\xc4\r\n\xc4\xe3\xba\xc3\xa3\xac\xca\xc0\xbd\xe7\r\n", Html5,
     DefaultPage("中文", "你好，世界\r\n")},
    {"Gb18030FourBytes",
     "\xd6\xd0\xce\xc4\r\n\x95\x32\x82\x36 \x81\x30\x89\x38 \x84\x31\xa4\x39\r\n",
     // U+20000, U+00DF and U+FFFF (a noncharacter, so U+FFFD).
     Html5, DefaultPage("中文", "\xf0\xa0\x80\x80 \xc3\x9f \xef\xbf\xbd\r\n")},
    {"Big5", "\xa4\xa4\xa4\xe5\r\n\xa5\xbf\xa4\xe5\r\n",
     [](ConversionOptions &o) {
         Html5(o);
         o.FromCharset = "BIG5";
     },
     DefaultPage("中文", "正文\r\n")},
    // One byte first, so that small reads cut the characters after it: a
    // piece that completes one character and cuts the next keeps the cut one.
    {"Big5CutBetweenPieces", "T\r\nx\xa4\xa4\xa4\xe5 \xa5\xbf\xa4\xe5\r\n",
     [](ConversionOptions &o) {
         Html5(o);
         o.FromCharset = "BIG5";
     },
     DefaultPage("T", "x中文 正文\r\n")},
    {"InvalidGb18030", "\xd6\xd0\xce\xc4\r\n\x80 \xff \xd6 \x81\x30\x81 x\xd6", Html5,
     // A lead byte whose second byte is no trail byte stands alone, and so
     // does the cut-off end.
     DefaultPage("中文", "\xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd"
                         "0\xef\xbf\xbd "
                         "x\xef\xbf\xbd"),
     6},
    // "文字" and a four-byte character cut off by the end: one U+FFFD for it.
    {"Gb18030CutAtTheEnd", "T\r\n\xce\xc4\xd7\xd6\x95\x32", Html5,
     DefaultPage("T", "文字\xef\xbf\xbd"), 2},
    // Found, not named: "這是一個簡單的文字檔案。" in Big5.
    {"Big5Found",
     "T\r\n\xb3o\xacO\xa4@\xad\xd3\xc2\xb2\xb3\xe6\xaa\xba\xa4\xe5\xa6r\xc0\xc9\xae\xd7\xa1"
     "C\xb3o\xacO\xa4@\xad\xd3\xc2\xb2\xb3\xe6\xaa\xba\xa4\xe5\xa6r\xc0\xc9\xae\xd7\xa1"
     "C\r\n",
     Html5, DefaultPage("T", "這是一個簡單的文字檔案。這是一個簡單的文字檔案。\r\n")},
    {"NulAndControls", std::string("T\r\na\0b\x01\x7f\x0c\t\xc2\x85\xc2\xa0z\r\n", 17), Html5,
     DefaultPage("T", "a\xef\xbf\xbd"
                      "b\xef\xbf\xbd\xef\xbf\xbd\x0c\t\xef\xbf\xbd\xc2\xa0z\r\n")},
    {"SubEndsTheText", "T\r\nbefore\x1a after\r\n", Html5, DefaultPage("T", "before")},
    {"LoneCRsVanish", "T\r\na\rb\r\r\nc", Html5, DefaultPage("T", "ab\r\nc")},
    {"EmptyText", "", Html5, PageWithoutHeading("htm文档", "")},
    // The heading's line is dropped from the body even when it gives no heading.
    {"WhiteSpaceOnly", " \t\r\n \r\n", Html5, PageWithoutHeading("htm文档", " \r\n")},
};

class Html5Golden : public testing::TestWithParam<Golden>
{
};

TEST_P(Html5Golden, PageIsAsWrittenByHand)
{
    const Golden &golden = GetParam();
    ConversionOptions options;
    golden.Set(options);
    const Converted converted = ConvertWithCount(golden.Text, options);
    EXPECT_EQ(converted.Page, golden.Page);
    EXPECT_EQ(converted.Invalid, golden.Invalid);
}

// Chunk ends everywhere: in the middle of every character and mark.
TEST_P(Html5Golden, SamePageWithTinyBuffers)
{
    const Golden &golden = GetParam();
    ConversionOptions options;
    golden.Set(options);
    for (std::size_t read : {1, 2, 3, 5}) {
        const Converted converted = ConvertWithCount(golden.Text, options, read, 1024);
        EXPECT_EQ(converted.Page, golden.Page) << "read buffer " << read;
        EXPECT_EQ(converted.Invalid, golden.Invalid) << "read buffer " << read;
    }
}

std::string GoldenName(const testing::TestParamInfo<Golden> &info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Options, Html5Golden, testing::ValuesIn(kOptionGoldens), GoldenName);
INSTANTIATE_TEST_SUITE_P(Encodings, Html5Golden, testing::ValuesIn(kEncodingGoldens), GoldenName);

// UTF-8 for the whole first stretch, then bytes that are not: scattered bad
// bytes are passed over (one U+FFFD each), a stretch of GBK has the page
// written again from the start as GB18030.
TEST(Html5Page, TextInvalidLateIsWrittenAgainFromTheStart)
{
    const std::string body(100 * 1024, 'a');
    ConversionOptions options;
    Html5(options);
    const Converted stray = ConvertWithCount("\xe4\xb8\xad\r\n" + body + "\xd6\xd0", options);
    EXPECT_EQ(stray.Page, DefaultPage("中", body + "\xef\xbf\xbd\xef\xbf\xbd"));
    EXPECT_EQ(stray.Invalid, 2u);

    // A sentence of GBK: "这是一个简单的文本文件，用来测试网页转换程序是否能正确识别编码。"
    const std::string gbk = "\xd5\xe2\xca\xc7\xd2\xbb\xb8\xf6\xbc\xf2\xb5\xa5\xb5\xc4\xce\xc4\xb1"
                            "\xbe\xce\xc4\xbc\xfe\xa3\xac"
                            "\xd3\xc3\xc0\xb4\xb2\xe2\xca\xd4\xcd\xf8\xd2\xb3\xd7\xaa\xbb\xbb\xb3"
                            "\xcc\xd0\xf2\xca\xc7\xb7\xf1"
                            "\xc4\xdc\xd5\xfd\xc8\xb7\xca\xb6\xb1\xf0\xb1\xe0\xc2\xeb\xa1\xa3";
    const Converted late = ConvertWithCount("\xe4\xb8\xad\r\n" + body + gbk, options);
    const std::string chinese = "这是一个简单的文本文件，用来测试网页转换程序是否能正确识别编码。";
    // E4 B8 AD read as GB18030: "涓" and a cut-off lead byte, then 'a's.
    EXPECT_EQ(late.Page, DefaultPage("\xe6\xb6\x93\xef\xbf\xbd", body + chinese));
    EXPECT_EQ(late.Invalid, 1u);
}

// A legacy encoding guessed on thin evidence is given up, from the start,
// for the one the rest of the text shows; one the detector was sure of
// holds through a stray byte and a run of junk. Whatever the buffers.
TEST(Html5Page, LegacyTextsFoundWrongLateAreWrittenAgain)
{
    ConversionOptions options;
    Html5(options);
    for (const LateLegacyText &late : LateLegacyTexts()) {
        const std::string first = late.Text.substr(0, late.Text.find('\r'));
        for (const std::size_t buffer : {TextReader::kDefaultBufferSize, std::size_t{4093}}) {
            const Converted converted = ConvertWithCount(late.Text, options, buffer, 1024);
            EXPECT_EQ(converted.Page, DefaultPage(first, late.Utf8Body)) << late.Name << buffer;
            EXPECT_EQ(converted.Encoding, late.Label) << late.Name << buffer;
            EXPECT_EQ(converted.Invalid, late.Invalid) << late.Name << buffer;
        }
    }
}

// Where a text taken for UTF-8 fails, the encoding it is written again in is
// found from the same bytes whatever the size of the reads (one-byte reads
// once gave gb18030 here, from a piece of one byte).
TEST(Html5Page, TextInvalidLateIsJudgedTheSameWhateverTheReads)
{
    // "這是一個簡單的文字檔案。" in Big5 after 54,000 bytes of UTF-8.
    const std::string big5 = Times("\xb3o\xacO\xa4@\xad\xd3\xc2\xb2\xb3\xe6\xaa\xba\xa4\xe5\xa6r"
                                   "\xc0\xc9\xae\xd7\xa1\x43\r\n",
                                   30);
    const std::string text = "T\r\n" + Times("\xe4\xb8\xad\xe6\x96\x87\r\n", 9000) + big5;
    ConversionOptions options;
    Html5(options);
    const Converted whole = ConvertWithCount(text, options);
    EXPECT_EQ(whole.Encoding, "big5");
    // The whole text is read as Big5: its end is right.
    EXPECT_NE(whole.Page.find(Times("這是一個簡單的文字檔案。\r\n", 30) + "</div>"),
              std::string::npos);
    const Converted bytewise = ConvertWithCount(text, options, 1, 1024);
    EXPECT_EQ(bytewise.Encoding, "big5");
    EXPECT_EQ(bytewise.Page, whole.Page);

    // ASCII but for a character cut off by the end: it fails at the end.
    const std::string cut =
        "T\r\n" + Times("plain English line of the text\r\n", 2100) + "\xe4\xb8";
    const Converted cutWhole = ConvertWithCount(cut, options);
    EXPECT_EQ(ConvertWithCount(cut, options, 1, 1024).Page, cutWhole.Page);
    EXPECT_EQ(ConvertWithCount(cut, options, 1, 1024).Encoding, cutWhole.Encoding);
}

TEST(Html5Page, DefaultPagesDoNotChange)
{
    // The classic page of the same text, for contrast: no doctype, bytes as
    // they are.
    const Converted converted = ConvertWithCount("\xd6\xd0\r\n", ConversionOptions());
    EXPECT_EQ(converted.Page.substr(0, 8), "<html>\r\n");
    EXPECT_NE(converted.Page.find("<title>\r\n\xd6\xd0</title>"), std::string::npos);
}

// Random texts of every kind: the page is valid UTF-8, and the same whatever
// the buffer sizes.
TEST(Html5Page, RandomTextsGiveValidUtf8WhateverTheBuffers)
{
    std::mt19937 random(25);
    const std::string pieces[] = {"\xe4\xb8\xad",
                                  "\xd6\xd0",
                                  "\x95\x32\x82\x36",
                                  "\xff\xfe",
                                  "\xef\xbb\xbf",
                                  "\r\n",
                                  "\x1a",
                                  "\xc3",
                                  std::string(1, '\0'),
                                  "<&>",
                                  " \t",
                                  "\xed\xa0\x80",
                                  "\xf4\x90\x80\x80",
                                  "\x81\x30",
                                  "word"};
    for (int round = 0; round < 60; ++round) {
        std::string text;
        const int count = 1 + random() % 40;
        for (int i = 0; i < count; ++i) {
            if (random() % 4 == 0)
                text += static_cast<char>(random() % 256);
            else
                text += pieces[random() % std::size(pieces)];
        }
        ConversionOptions options;
        Html5(options);
        options.KeepFormat = random() % 2;
        options.HeadingFromFirstLine = random() % 2;
        options.NoMarkup = random() % 5 == 0;
        const Converted whole = ConvertWithCount(text, options);
        EXPECT_TRUE(IsUtf8Model(whole.Page)) << "round " << round;
        const std::size_t read = 1 + random() % 9;
        const Converted pieces = ConvertWithCount(text, options, read, 1024);
        EXPECT_EQ(pieces.Page, whole.Page) << "round " << round << ", read buffer " << read;
        EXPECT_EQ(pieces.Invalid, whole.Invalid) << "round " << round;
    }
}

// What the body of a page marked UTF-8 holds, worked out plainly character by
// character: maximal invalid sequences and forbidden characters as U+FFFD,
// CRs dropped, the end at SUB, escaped, line ends as CR LF.
std::string ReferenceBody(const std::string &text)
{
    std::string body;
    const auto put = [&body](char32_t cp, const char *from, std::size_t size) {
        const bool forbidden = (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\f') ||
                               (cp >= 0x7F && cp <= 0x9F) || (cp >= 0xFDD0 && cp <= 0xFDEF) ||
                               (cp & 0xFFFE) == 0xFFFE;
        if (cp == '\n')
            body += "\r\n";
        else if (cp == '<' || cp == '>' || cp == '&' || cp == '"')
            body += cp == '<' ? "&lt;" : cp == '>' ? "&gt;" : cp == '&' ? "&amp;" : "&quot;";
        else if (forbidden)
            body += "\xef\xbf\xbd";
        else
            body.append(from, size);
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        const int need = c < 0x80                 ? 0
                         : c >= 0xC2 && c <= 0xDF ? 1
                         : c >= 0xE0 && c <= 0xEF ? 2
                         : c >= 0xF0 && c <= 0xF4 ? 3
                                                  : -1;
        int got = 0;
        char32_t cp = need <= 0 ? c : c & (0x3F >> need);
        while (got < need && i + 1 + got < text.size()) {
            const unsigned char b = text[i + 1 + got];
            const unsigned char low = got ? 0x80 : c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = got ? 0xBF : c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
            if (b < low || b > high)
                break;
            cp = cp << 6 | (b & 0x3F);
            ++got;
        }
        if (need < 0 || got < need) {
            body += "\xef\xbf\xbd";
            i += 1 + std::max(got, 0);
            continue;
        }
        if (cp == 0x1A)
            break;
        if (cp != '\r')
            put(cp, text.data() + i, 1 + need);
        i += 1 + need;
    }
    return body;
}

// Long texts of the characters the fast way copies in blocks, with the ones
// it must leave to the slow way (noncharacters, C1 controls, invalid and cut
// sequences, EF at a block's end) at every position: the body is the plain
// decoding's.
TEST(Html5Page, Utf8BodyIsThePlainDecodingsAtEveryPosition)
{
    std::mt19937 random(2025);
    const std::string common[] = {
        "a", " ", "\t",  "\r\n", "\xc3\xa9", "\xe4\xb8\xad", "\xee\x80\x80", "\xef\xbc\x81",
        "<", "&", "\x0c"};
    const std::string rare[] = {"\xef\xbf\xbe",
                                "\xef\xb7\x90",
                                "\xef\xbf\xbd",
                                "\xc2\x85",
                                "\xc2\xa0",
                                "\xe4\xb8",
                                "\xe4",
                                "\x80",
                                "\xed\xa0\x80",
                                "\xf0\x9f\x98\x80",
                                "\xf4\x8f\xbf\xbf",
                                "\xe0\x80\x80",
                                "\xc1\xbf",
                                std::string(1, '\0'),
                                "\x7f",
                                "\xef",
                                "\xe1\x80\x41",
                                "\xdf"};
    ConversionOptions options;
    Html5(options);
    options.HeadingFromFirstLine = false;
    options.TitleFromFirstLine = false;
    for (int round = 0; round < 40; ++round) {
        std::string text;
        while (text.size() < 3000) {
            if (random() % 25 == 0)
                text += rare[random() % std::size(rare)];
            else
                text += common[random() % std::size(common)];
        }
        const std::string marked = "\xef\xbb\xbf" + text;
        const Converted converted = ConvertWithCount(marked, options, 1 + random() % 300, 1024);
        const std::string start = "<div class=\"text\">";
        const std::size_t at = converted.Page.find(start) + start.size();
        const std::size_t stop = converted.Page.rfind("</div>");
        ASSERT_NE(stop, std::string::npos);
        EXPECT_EQ(converted.Page.substr(at, stop - at), ReferenceBody(text)) << "round " << round;
    }
}

TEST(Html5Page, UnknownCharsetNamesAreRefused)
{
    EXPECT_TRUE(IsKnownSourceCharset("BIG5"));
    EXPECT_TRUE(IsKnownSourceCharset("gb18030"));
    EXPECT_FALSE(IsKnownSourceCharset("no-such-charset"));
}

} // namespace
