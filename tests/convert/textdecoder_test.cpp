// The decoder's tolerance of bad sequences in every kind of encoding: the
// places it judges them by are places in the text, whatever the pieces it is
// handed, also where a check passes runs of ASCII over undecoded.

#include "decodingcheck.h"
#include "textdecoder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ToleranceCase
{
    const char *Name;
    SourceEncoding Encoding;
    const char *IconvName;
    // A byte that is no character of the encoding (for an ISO-8859 one, a
    // C1 control).
    char Bad;
};

const ToleranceCase kEncodings[] = {
    {"Utf8", SourceEncoding::Utf8, "", '\xff'},
    {"Gb18030", SourceEncoding::Gb18030, "", '\x80'},
    {"Windows1252", SourceEncoding::Named, "CP1252", '\x81'},
    {"ShiftJis", SourceEncoding::Named, "CP932", '\xff'},
    {"Iso8859_2", SourceEncoding::Named, "ISO-8859-2", '\x85'},
};

// `count` bad bytes, one every `gap` bytes of ASCII, decoded with
// StopWhenMany in pieces of `piece` bytes: whether the decoder stopped.
bool Stops(const ToleranceCase &c, int count, int gap, std::size_t piece)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(gap - 1, 'a') + c.Bad;
    text += std::string(gap, 'a');
    TextDecoder decoder(c.Encoding, c.IconvName, InvalidPolicy::StopWhenMany);
    std::string out(piece * TextDecoder::kMaxGrowth + TextDecoder::kSlack, '\0');
    for (const char *in = text.data(), *end = in + text.size(); in < end && !decoder.Ended();) {
        const char *stop = in + std::min<std::size_t>(piece, end - in);
        while (in < stop && !decoder.Ended())
            decoder.Decode(in, stop, out.data());
    }
    decoder.Finish(out.data());
    return decoder.Invalid();
}

// The same text through a DecodingCheck: whether it failed.
bool CheckFails(const ToleranceCase &c, int count, int gap, std::size_t piece)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(gap - 1, 'a') + c.Bad;
    text += std::string(gap, 'a');
    DecodingCheck check(c.Encoding, c.IconvName);
    for (std::size_t at = 0; at < text.size(); at += piece)
        check.Feed(text.data() + at, text.data() + std::min(text.size(), at + piece));
    return !check.Finish();
}

class DecoderTolerance : public testing::TestWithParam<ToleranceCase>
{
};

// Eight bad bytes within 4 KiB are scattered, nine are a stretch in another
// encoding; nine spread over more than 4 KiB are scattered still.
TEST_P(DecoderTolerance, StopsWhereBadBytesComeClose)
{
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        EXPECT_FALSE(Stops(GetParam(), 8, 500, piece)) << piece;
        EXPECT_TRUE(Stops(GetParam(), 9, 500, piece)) << piece;
        EXPECT_FALSE(Stops(GetParam(), 30, 520, piece)) << piece;
    }
}

// Runs of ASCII long enough to be passed over move the places on all the
// same.
TEST_P(DecoderTolerance, CheckJudgesThePlacesAsTheDecoder)
{
    for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
        EXPECT_FALSE(CheckFails(GetParam(), 8, 500, piece)) << piece;
        EXPECT_TRUE(CheckFails(GetParam(), 9, 500, piece)) << piece;
        EXPECT_FALSE(CheckFails(GetParam(), 30, 520, piece)) << piece;
    }
}

std::string CaseName(const testing::TestParamInfo<ToleranceCase> &info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Encodings, DecoderTolerance, testing::ValuesIn(kEncodings), CaseName);

} // namespace
