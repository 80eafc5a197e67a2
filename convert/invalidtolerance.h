#pragma once

#include <cstdint>

// A text taken for an encoding on the evidence of its first stretch stays in
// it through scattered bad sequences (a stray Latin-1 byte in UTF-8, a cut
// character, a stray byte in a GB text), as a browser reads it; a run of them
// (more than 8 within 4 KiB) is a stretch in another encoding.
class InvalidTolerance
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
