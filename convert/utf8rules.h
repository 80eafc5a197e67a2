#pragma once

#include <cstdint>

// UTF-8 byte by byte, the one statement of its rules that the validator and
// the decoder both follow: a lead byte says how many continuation bytes
// follow and the range the first of them lies in (narrower after E0, ED, F0
// and F4: no overlong form, no surrogate, nothing above U+10FFFF); the others
// lie in 80–BF.
struct Utf8Lead
{
    // Continuation bytes wanted; 0 for ASCII, -1 for a byte no character
    // starts with (a continuation byte, C0, C1, F5–FF).
    int Need;
    unsigned char Low;
    unsigned char High;
};

constexpr unsigned char kUtf8ContinuationLow = 0x80;
constexpr unsigned char kUtf8ContinuationHigh = 0xBF;

constexpr Utf8Lead Utf8LeadRule(unsigned char c)
{
    if (c < 0x80)
        return {0, 0, 0};
    if (c >= 0xC2 && c <= 0xDF)
        return {1, 0x80, 0xBF};
    if (c >= 0xE0 && c <= 0xEF)
        return {2, static_cast<unsigned char>(c == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(c == 0xED ? 0x9F : 0xBF)};
    if (c >= 0xF0 && c <= 0xF4)
        return {3, static_cast<unsigned char>(c == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(c == 0xF4 ? 0x8F : 0xBF)};
    return {-1, 0, 0};
}

// A text taken for UTF-8 on the evidence of its first stretch stays UTF-8
// through scattered bad sequences (a stray Latin-1 byte, a cut character),
// as a browser reads it; a run of them (more than 8 within 4 KiB) is a
// stretch in another encoding.
class Utf8Tolerance
{
public:
    // A bad sequence at byte `position` of the text; true once they come
    // too close together.
    bool TooDense(std::uint64_t position)
    {
        const std::uint64_t earlier = FPositions[FNext];
        const bool full = FCount >= kRun;
        FPositions[FNext] = position;
        FNext = (FNext + 1) % kRun;
        ++FCount;
        return full && position - earlier < kWindow;
    }

private:
    static constexpr int kRun = 8;
    static constexpr std::uint64_t kWindow = 4096;
    std::uint64_t FPositions[kRun] = {};
    int FNext = 0;
    std::uint64_t FCount = 0;
};
