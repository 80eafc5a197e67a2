// The encoding detector on any bytes: it never fails, its decision does not
// depend on how the bytes are cut into pieces nor on bytes past its sample,
// and what it decides is an encoding the decoder reads.
#include "encodingdetector.h"
#include "fuzzsupport.h"

#include <random>

namespace {

bool Same(const TextEncoding &a, const TextEncoding &b)
{
    return a.Encoding == b.Encoding && a.IconvName == b.IconvName && a.Label == b.Label &&
           a.MarkLength == b.MarkLength && a.Guessed == b.Guessed && a.Evidence == b.Evidence &&
           a.ProvedUtf8 == b.ProvedUtf8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    std::minstd_rand pieces(input.Word());
    const std::string_view text = input.Rest();
    const DetectionRules rules{(settings & 1) != 0, (settings & 2) != 0};

    EncodingDetector whole(rules);
    whole.Feed(text.data(), text.data() + text.size());
    const TextEncoding decided = whole.Decide(true);
    FUZZ_CHECK(!decided.Label.empty());
    FUZZ_CHECK(decided.Encoding != SourceEncoding::Named || !decided.IconvName.empty());
    // The decoder takes what was decided.
    TextDecoder decoder(decided.Encoding, decided.IconvName);
    FUZZ_CHECK(!decoder.Invalid());

    EncodingDetector cut(rules);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t take = std::min<std::size_t>(1 + pieces() % 64, text.size() - at);
        cut.Feed(text.data() + at, text.data() + at + take);
        at += take;
    }
    FUZZ_CHECK(Same(cut.Decide(true), decided));
    // Bytes past a full sample change nothing.
    if (whole.Full()) {
        whole.Feed(text.data(), text.data() + text.size());
        FUZZ_CHECK(Same(whole.Decide(true), decided));
    }

    const TextEncoding legacy = DetectLegacyEncoding(text.data(), text.data() + text.size());
    FUZZ_CHECK(legacy.Encoding == SourceEncoding::Gb18030 ||
               legacy.Encoding == SourceEncoding::Named);
    return 0;
}
