#include "decodingcheck.h"

#include <algorithm>

DecodingCheck::DecodingCheck(SourceEncoding encoding, const std::string &name)
    : FDecoder(encoding, name, InvalidPolicy::StopWhenMany),
      FScratch(new char[kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack])
{}

bool DecodingCheck::Feed(const char *begin, const char *end)
{
    // A decoder that ended at SUB takes nothing more: the rest is no text.
    while (begin < end && !FDecoder.Ended()) {
        const char *stop = begin + std::min<std::size_t>(end - begin, kSlice);
        // Decode() moves `begin` past what it took (a named decoder may
        // leave some for the next call).
        FDecoder.Decode(begin, stop, FScratch.get());
    }
    return !FDecoder.Invalid();
}

bool DecodingCheck::Finish()
{
    FDecoder.Finish(FScratch.get());
    return !FDecoder.Invalid();
}
