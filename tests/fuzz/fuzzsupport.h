#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What every fuzz target shares: the entry point libFuzzer (or the replay
// driver) calls, a check that stops the run with a message, and the input
// taken apart into settings and text.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Stops the run at a broken invariant: libFuzzer keeps the input as a finding,
// the replay fails its test.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The input read from the front: a few setting bytes, then the rest as text.
// Bytes missing at the end read as 0, so every input is a valid one.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : FText(reinterpret_cast<const char *>(data), size)
    {}

    std::uint8_t Byte()
    {
        if (FText.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(FText.front());
        FText.remove_prefix(1);
        return b;
    }
    std::uint32_t Word()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | Byte();
        return w;
    }
    bool Bit(std::uint8_t settings, int bit) const { return (settings >> bit) & 1; }
    // What is left: the text.
    std::string_view Rest() const { return FText; }

private:
    std::string_view FText;
};

// A buffer size from 1 to 2 MiB chosen by `seed`: mostly small and odd ones,
// which put chunk ends everywhere, with the default sizes and the largest
// among them.
inline std::size_t BufferSize(std::uint32_t seed, std::size_t smallest)
{
    constexpr std::size_t kLargest = 2 * 1024 * 1024;
    std::size_t size;
    switch (seed % 8) {
    case 0:
        size = 1 + seed / 8 % 16;
        break;
    case 1:
        size = 64 * 1024;
        break;
    case 2:
        size = kLargest;
        break;
    case 3:
        size = 1 + seed / 8 % kLargest;
        break;
    default:
        size = 1 + seed / 8 % 4096;
        break;
    }
    return size < smallest ? smallest + size % 64 : size;
}
