#include "decodingcheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

DecodingCheck::DecodingCheck(SourceEncoding encoding, const std::string &name)
    : FDecoder(encoding, name, InvalidPolicy::StopWhenMany),
      FScratch(new char[kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack])
{}

namespace {

// Whether the 8 bytes at `p` are all ASCII and none of them SUB (which ends
// the text: the decoder must see it).
bool PlainWord(const char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
    const std::uint64_t sub = word ^ (0x1A * kOnes);
    return (word & kTops) == 0 && ((sub - kOnes) & ~sub & kTops) == 0;
}

// The first run of plain words from `begin` on that is long enough to be
// worth passing over, as [first, last); empty at `end` if there is none.
std::pair<const char *, const char *> PlainRun(const char *begin, const char *end)
{
    constexpr std::ptrdiff_t kWorthy = 64;
    const char *first = begin;
    const char *p = begin;
    for (; end - p >= 8; p += 8) {
        if (!PlainWord(p))
            first = p + 8;
        else if (p + 8 - first >= kWorthy)
            break;
    }
    if (end - p < 8)
        return {end, end};
    while (end - p >= 8 && PlainWord(p))
        p += 8;
    return {first, p};
}

} // namespace

void DecodingCheck::Decode(const char *begin, const char *end)
{
    // A decoder that ended at SUB takes nothing more: the rest is no text.
    while (begin < end && !FDecoder.Ended()) {
        const char *stop = begin + std::min<std::size_t>(end - begin, kSlice);
        // Decode() moves `begin` past what it took (a named decoder may
        // leave some for the next call).
        FDecoder.Decode(begin, stop, FScratch.get());
    }
}

bool DecodingCheck::Feed(const char *begin, const char *end)
{
    while (begin < end && !FDecoder.Ended()) {
        const auto [first, last] = PlainRun(begin, end);
        // Two bytes into the run, the character before it has ended.
        const char *const decoded = first == last ? end : first + 2;
        Decode(begin, decoded);
        if (first == last || FDecoder.Ended())
            break;
        FDecoder.PassAscii(last - decoded);
        begin = last;
    }
    return !FDecoder.Invalid();
}

bool DecodingCheck::Finish()
{
    FDecoder.Finish(FScratch.get());
    return !FDecoder.Invalid();
}
