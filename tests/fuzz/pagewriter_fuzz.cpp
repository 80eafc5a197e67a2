// The page writer on any text with any options: the page does not depend on
// the sizes of the reader's and the writer's buffers, a page without markup is
// the text itself, a character set decided from the text is "utf-8" exactly
// when the bytes the page holds are valid UTF-8, and an HTML5 page is UTF-8.
#include "fuzzsupport.h"
#include "memoryfile.h"
#include "pagewriter.h"
#include "textreader.h"
#include "textwriter.h"
#include "utf8model.h"

namespace {

ConversionOptions Options(FuzzInput &input)
{
    const std::uint8_t flags = input.Byte();
    const std::uint8_t more = input.Byte();
    ConversionOptions o;
    o.TitleFromFirstLine = input.Bit(flags, 0);
    o.NoMarkup = input.Bit(flags, 1);
    o.StripLeadingSpace = input.Bit(flags, 2);
    o.KeepFormat = input.Bit(flags, 3);
    o.HeadingFromFirstLine = input.Bit(flags, 4);
    o.CenterHeading = input.Bit(flags, 5);
    o.Escape = input.Bit(flags, 6);
    o.Html5 = input.Bit(flags, 7);
    const char *const charsets[] = {"", kAutoCharset, "utf-8", "gb18030"};
    o.Charset = charsets[more % 4];
    o.HeadingSize = std::string(1, static_cast<char>('1' + more / 4 % 6));
    o.BodySize = std::string(1, static_cast<char>('1' + more / 32 % 7));
    o.PageColor = static_cast<std::int32_t>(input.Word() & 0xFFFFFF);
    o.HeadingColor = static_cast<std::int32_t>(input.Word() & 0xFFFFFF);
    return o;
}

std::string Convert(std::string_view text, const ConversionOptions &options, std::size_t readBuffer,
                    std::size_t writeBuffer)
{
    MemoryFile in(text);
    MemoryFile out;
    {
        TextReader reader(in.Fd(), readBuffer);
        TextWriter writer(out.Fd(), writeBuffer);
        WritePage(reader, writer, options);
        FUZZ_CHECK(writer.Flush());
        FUZZ_CHECK(!reader.Failed());
    }
    return out.Contents();
}

// The bytes of the text a page holds: up to the first SUB, without CRs.
std::string PageBytes(std::string_view text)
{
    std::string bytes;
    for (char c : text.substr(0, text.find('\x1a'))) {
        if (c != '\r')
            bytes += c;
    }
    return bytes;
}

// The page without markup: the page's bytes, leading white space dropped if
// asked, each line end as CR LF.
std::string PlainPage(std::string_view text, bool strip)
{
    const std::string bytes = PageBytes(text);
    std::size_t from = 0;
    while (strip && from < bytes.size() &&
           (bytes[from] == ' ' || bytes[from] == '\t' || bytes[from] == '\n'))
        ++from;
    std::string page;
    for (char c : std::string_view(bytes).substr(from)) {
        if (c == '\n')
            page += '\r';
        page += c;
    }
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const ConversionOptions options = Options(input);
    const std::size_t readBuffer = BufferSize(input.Word(), 1);
    const std::size_t writeBuffer = BufferSize(input.Word(), TextWriter::kMinimumBufferSize);
    const std::string_view text = input.Rest();

    const std::string page = Convert(text, options, readBuffer, writeBuffer);
    FUZZ_CHECK(page == Convert(text, options, TextReader::kDefaultBufferSize,
                               TextWriter::kDefaultBufferSize));
    if (options.Html5) {
        FUZZ_CHECK(IsUtf8Model(page));
    } else if (options.NoMarkup) {
        FUZZ_CHECK(page == PlainPage(text, options.StripLeadingSpace));
    } else if (options.Charset == kAutoCharset) {
        // Valid UTF-8 is declared so, unless its NULs make it UTF-16 (which
        // no character set of the page can name).
        const bool utf8 = IsUtf8Model(PageBytes(text));
        if (utf8 && PageBytes(text).find('\0') == std::string::npos)
            FUZZ_CHECK(page.find("charset=utf-8\"") != std::string::npos);
    }
    return 0;
}
