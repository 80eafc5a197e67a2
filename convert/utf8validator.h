#pragma once

#include "invalidtolerance.h"
#include "utf8rules.h"

#include <cstdint>

// Tells whether a text is valid UTF-8, fed piece by piece as it is read, with
// a sequence split between pieces carried over. Valid means well formed: no
// overlong form, no surrogate, nothing above U+10FFFF, no sequence cut off by
// the end. A CR is a byte like any other (inside a character it is an error).
// The rules are those of utf8rules.h, which the decoder follows too; this is
// the decoder that writes nothing, many bytes at a time.
class Utf8Validator
{
public:
    // A tolerant validator takes a text with scattered bad sequences as
    // UTF-8 still, as TextDecoder's StopWhenMany policy does: it counts them
    // (as the decoder counts its U+FFFD) and fails where they come close
    // together (InvalidTolerance).
    explicit Utf8Validator(bool tolerant = false) : FTolerant(tolerant) {}

    // Takes the next piece; false once the text is known to be invalid.
    bool Feed(const char *begin, const char *end);
    // True if what was fed so far is valid and ends with a whole character
    // (tolerant: a cut-off end is one more bad sequence).
    bool Finish();
    bool Invalid() const { return FInvalid; }
    // Bad sequences passed over (tolerant).
    std::uint64_t BadSequences() const { return FBad; }

private:
    const unsigned char *FeedSlowly(const unsigned char *in, const unsigned char *end);
    void Bad(const unsigned char *at);

    // Continuation bytes still expected, and the range the next one must lie
    // in (narrower than 0x80–0xBF right after some lead bytes).
    int FPending = 0;
    std::uint8_t FLow = 0x80, FHigh = 0xBF;
    bool FInvalid = false;
    bool FTolerant;
    std::uint64_t FBad = 0;
    // Where the piece being fed starts in the text.
    const unsigned char *FPieceBase = nullptr;
    std::uint64_t FPieceOffset = 0;
    InvalidTolerance FTolerance;
};
