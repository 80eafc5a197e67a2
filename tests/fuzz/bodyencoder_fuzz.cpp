// The body encoders against a plain per-byte model: the same bytes for every
// text, cut into pieces of any size and written through a writer buffer of
// any size. Built once per encoder (the widest this processor runs, SSE2,
// portable C++), each against the same model.
#include "bodyencoder.h"
#include "fuzzsupport.h"
#include "memoryfile.h"
#include "textwriter.h"

#include <random>

namespace {

const char *Reference(char c)
{
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

// What a page holds for `text`: CRs dropped; with `markup` a space as
// "&nbsp;", a tab as four of them and a line end as "<br>", else a line end
// as CR LF; with `escape` the four references.
std::string Model(std::string_view text, bool markup, bool escape)
{
    std::string page;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (escape && Reference(c))
            page += Reference(c);
        else if (markup && c == ' ')
            page += "&nbsp;";
        else if (markup && c == '\t')
            page += "&nbsp;&nbsp;&nbsp;&nbsp;";
        else if (c == '\n')
            page += markup ? "<br>" : "\r\n";
        else
            page += c;
    }
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    const bool markup = input.Bit(settings, 0);
    const bool escape = input.Bit(settings, 1);
    const std::size_t bufferSize = BufferSize(input.Word(), TextWriter::kMinimumBufferSize);
    std::minstd_rand pieces(input.Word());
    const std::string_view text = input.Rest();

    MemoryFile page;
    {
        TextWriter writer(page.Fd(), bufferSize);
        for (std::size_t at = 0; at < text.size();) {
            // Mostly short pieces, some long ones, so that the wide steps run too.
            const std::size_t most = pieces() % 4 ? 80 : text.size();
            const std::size_t take = std::min<std::size_t>(1 + pieces() % most, text.size() - at);
            const char *begin = text.data() + at;
            if (markup)
                WriteSpaceMarkup(writer, begin, begin + take, escape);
            else
                WriteUnchanged(writer, begin, begin + take, escape);
            at += take;
        }
        FUZZ_CHECK(writer.Flush());
    }
    FUZZ_CHECK(page.Contents() == Model(text, markup, escape));
    return 0;
}
