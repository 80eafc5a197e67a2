// The HTML5 page's decoder on any bytes in every encoding: the characters do
// not depend on how the text is cut into pieces, they are valid UTF-8 with
// none that HTML forbids, and a UTF-8 text is taken as it is exactly when it
// is valid UTF-8 with no forbidden character (else something is replaced).
#include "fuzzsupport.h"
#include "textdecoder.h"
#include "utf8model.h"

#include <random>

namespace {

// Decodes `text` cut by `pieces` (one piece when null) and finishes it.
std::string Decode(TextDecoder &decoder, std::string_view text, std::minstd_rand *pieces)
{
    std::string out;
    const char *in = text.data();
    const char *const end = in + text.size();
    while (in < end && !decoder.Ended()) {
        const std::size_t most = pieces && (*pieces)() % 2 ? 6 : end - in;
        const std::size_t take =
            pieces ? std::min<std::size_t>(1 + (*pieces)() % most, end - in) : end - in;
        const char *const stop = in + take;
        while (in < stop && !decoder.Ended()) {
            const std::size_t at = out.size();
            out.resize(at + (stop - in) * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
            const char *const before = in;
            out.resize(decoder.Decode(in, stop, out.data() + at) - out.data());
            FUZZ_CHECK(in > before || decoder.Ended() || out.size() > at);
        }
    }
    const std::size_t at = out.size();
    out.resize(at + 8 * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
    out.resize(decoder.Finish(out.data() + at) - out.data());
    return out;
}

// The characters an HTML5 page may not hold.
bool IsForbidden(char32_t c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') ||
           (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Whether some character of the valid UTF-8 `text` is forbidden.
bool HoldsForbidden(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = c << 6 | (text[i + k] & 0x3F);
        if (IsForbidden(c))
            return true;
        i += length;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    std::minstd_rand pieces(input.Word());
    const std::string_view text = input.Rest();
    const SourceEncoding encodings[] = {SourceEncoding::Utf8,    SourceEncoding::Utf16LE,
                                        SourceEncoding::Utf16BE, SourceEncoding::Gb18030,
                                        SourceEncoding::Named,   SourceEncoding::Utf32LE,
                                        SourceEncoding::Utf32BE};
    const SourceEncoding encoding = encodings[settings % 7];
    const std::string name = encoding == SourceEncoding::Named ? "SHIFT_JIS" : "";

    TextDecoder whole(encoding, name);
    const std::string characters = Decode(whole, text, nullptr);
    TextDecoder cut(encoding, name);
    FUZZ_CHECK(Decode(cut, text, &pieces) == characters);
    FUZZ_CHECK(cut.Replaced() == whole.Replaced());
    FUZZ_CHECK(IsUtf8Model(characters));
    FUZZ_CHECK(!HoldsForbidden(characters));

    if (encoding == SourceEncoding::Utf8) {
        const std::string_view read = text.substr(0, text.find('\x1a'));
        const bool asItIs = IsUtf8Model(read) && !HoldsForbidden(read);
        FUZZ_CHECK(asItIs == (characters == read));
        FUZZ_CHECK(IsUtf8Model(read) == (whole.Replaced() == 0));
    }
    return 0;
}
