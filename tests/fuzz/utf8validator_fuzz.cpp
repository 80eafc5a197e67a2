// The UTF-8 validator against a plain decoder, fed in pieces of any size:
// the text is valid exactly when the decoder says so, a piece is refused only
// when the text can no longer be valid, and once refused stays refused. Built
// once per path (whole blocks with 256-bit instructions where the processor
// has them, byte by byte in portable C++).
#include "fuzzsupport.h"
#include "utf8model.h"
#include "utf8validator.h"

#include <random>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    std::minstd_rand pieces(input.Word());
    const std::string_view text = input.Rest();
    const bool valid = IsUtf8Model(text);

    Utf8Validator check;
    bool refused = false;
    for (std::size_t at = 0; at < text.size();) {
        // Long pieces let the block check run; short ones split characters.
        const std::size_t most = pieces() % 2 ? 8 : text.size();
        const std::size_t take = std::min<std::size_t>(1 + pieces() % most, text.size() - at);
        const bool ok = check.Feed(text.data() + at, text.data() + at + take);
        FUZZ_CHECK(ok || !valid);
        FUZZ_CHECK(!refused || !ok);
        FUZZ_CHECK(ok == !check.Invalid());
        refused = !ok;
        at += take;
    }
    FUZZ_CHECK(check.Finish() == valid);

    // In one piece, as a short text is fed.
    Utf8Validator whole;
    whole.Feed(text.data(), text.data() + text.size());
    FUZZ_CHECK(whole.Finish() == valid);
    return 0;
}
