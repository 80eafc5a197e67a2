#pragma once

#include <cstdint>
#include <string>

// The options that shape one page. The windows fill one record per run; the
// defaults are those of a fresh start. The last ones are opt-in additions: off,
// every page is what the eleven original options make of it.
struct ConversionOptions
{
    bool TitleFromFirstLine = true;
    bool NoMarkup = false;
    bool StripLeadingSpace = false;
    bool KeepFormat = false;
    std::int32_t PageColor = 0x00FFFFFF; // 0x00BBGGRR
    std::int32_t TextColor = 0x00000000;
    bool HeadingFromFirstLine = true;
    bool CenterHeading = true;
    std::string HeadingSize = "2"; // "1" … "6", written verbatim
    std::string BodySize = "4";    // "1" … "7", written verbatim
    std::int32_t HeadingColor = 0x00000000;
    // The character set declared at the top of the head: empty for none, a
    // name, or kAutoCharset to declare "utf-8" for valid UTF-8 and "gb18030"
    // for any other text. A page declared UTF-8 leaves out the text's
    // byte-order mark.
    std::string Charset;
    // "<", ">", "&" and '"' of the text written as character references.
    bool Escape = false;
    // An HTML5 page in UTF-8 instead (the character set and the escaping are
    // part of it): valid, readable on phones, whatever the text's encoding.
    bool Html5 = false;
    // The page's language tag ("zh-CN"); empty for none.
    std::string Lang;
    // The encoding (an iconv name) of texts that are neither UTF-8 nor
    // marked UTF-16; empty for GB18030.
    std::string FromCharset;
    // The name of the contents page written in each folder of a batch; empty
    // for none.
    std::string IndexName;
    // A line of links to the previous page, the contents page and the next
    // page at the top and the bottom of each page of a batch.
    bool Nav = false;
};

inline constexpr char kDefaultIndexName[] = "index.htm";

inline constexpr char kAutoCharset[] = "auto";

// The six upper-case hexadecimal digits of a colour as markup wants them: red,
// green, blue. Bits above the lowest 24 (system colours) do not show.
std::string ColorToHex(std::int32_t colour);
