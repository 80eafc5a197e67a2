#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "invalidtolerance.h"
#include "utf8rules.h"

// The encodings a text is read in for an HTML5 page.
enum class SourceEncoding { Utf8, Utf16LE, Utf16BE, Gb18030, Named, Utf32LE, Utf32BE };

// What a decoder does at an invalid sequence: replace it by U+FFFD, end the
// text there, or replace it while they are scattered, ending the text where
// they come close together (InvalidTolerance; UTF-8, GB18030 and the named
// encodings).
enum class InvalidPolicy { Replace, Stop, StopWhenMany };

// Turns the bytes of a text into the characters an HTML5 page may hold, as
// UTF-8, piece by piece as the text is read; a character split between two
// pieces is carried over. Bytes invalid in the source encoding become U+FFFD
// (one for each maximal invalid sequence) and are counted. The characters
// HTML forbids in a page (NUL, the C0 controls but tab, line feed, form feed
// and CR, DEL, the C1 controls and the noncharacters) become U+FFFD too. A CR
// is kept, for the page encoders drop it; the first SUB ends the text.
class TextDecoder
{
public:
    // Output bytes per input byte at most, and the room wanted behind them.
    static constexpr std::size_t kMaxGrowth = 4;
    static constexpr std::size_t kSlack = 64;

    // `name` is the iconv name of a Named encoding. A decoder that stops at
    // an invalid sequence tells by Invalid().
    explicit TextDecoder(SourceEncoding encoding, const std::string &name = {},
                         InvalidPolicy policy = InvalidPolicy::Replace);
    ~TextDecoder();

    TextDecoder(const TextDecoder &) = delete;
    TextDecoder &operator=(const TextDecoder &) = delete;

    // Decodes [in, end) to `out`, which has room for kMaxGrowth bytes per
    // input byte plus kSlack; returns the end of the output. `in` is moved
    // past what was taken: all of it, unless the text ended (SUB, or an
    // invalid byte when strict) or a Named decoder ran out of room.
    char *Decode(const char *&in, const char *end, char *out);
    // The text is over: a character cut off by its end becomes U+FFFD.
    char *Finish(char *out);
    // Forgets everything, for reading the text again from its start.
    void Reset();
    // The next `count` bytes are ASCII characters other than SUB, taken as
    // read without being decoded (a check has no use for their characters):
    // only the places of later bad sequences move on. Between characters
    // only: in a legacy encoding, after two ASCII bytes in a row (its trail
    // bytes follow a byte from 0x80 on).
    void PassAscii(std::uint64_t count) { FTaken += count; }

    // SUB reached, or an invalid sequence the policy stops at: nothing more
    // is taken.
    bool Ended() const { return FEnded; }
    bool Invalid() const { return FInvalid; }
    // Bytes replaced by U+FFFD because they were invalid, and the sequences
    // they made up (one U+FFFD each).
    std::uint64_t Replaced() const { return FReplaced; }
    std::uint64_t InvalidSequences() const { return FInvalidSequences; }
    // Characters HTML forbids (NUL, controls, noncharacters) replaced.
    std::uint64_t ControlsReplaced() const { return FControls; }
    // Where in the bytes handed to it the last bad sequence lay: where a
    // decoder that stopped at one stopped (StopWhenMany, the last one).
    std::uint64_t StoppedAt() const { return FBadAt; }

private:
    struct Named;

    char *DecodeUtf8(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeUtf16(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeUtf32(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *EndOfUnits(const unsigned char *&in, const unsigned char *p, const unsigned char *end,
                     char *out, bool final);
    char *DecodeGb18030(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeNamed(const char *&in, const char *end, char *out);
    char *DecodePiece(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *TakeCarried(const char *&in, const char *end, char *out);
    char *Invalid(std::size_t bytes, char *out);
    char *Put(char32_t cp, char *out);
    char *TakeAscii(const unsigned char *&p, const unsigned char *end, char *out);

    bool StopsAtInvalid();
    void StartPiece(const unsigned char *base, std::uint64_t offset);

    SourceEncoding FEncoding;
    InvalidPolicy FPolicy;
    bool FEnded = false;
    bool FInvalid = false;
    std::uint64_t FReplaced = 0;
    std::uint64_t FInvalidSequences = 0;
    std::uint64_t FControls = 0;
    // Bytes handed to Decode(), and where in the text the bytes being
    // decoded start: for StopWhenMany, which judges the places of the bad
    // sequences.
    std::uint64_t FTaken = 0;
    const unsigned char *FPieceBase = nullptr;
    std::uint64_t FPieceOffset = 0;
    std::uint64_t FBadAt = 0;
    InvalidTolerance FTolerance;
    // The start of a character cut off by the end of the last piece.
    unsigned char FCarried[8];
    std::size_t FCarriedSize = 0;
    std::unique_ptr<Named> FNamed;
};

// Whether iconv knows `name` as an encoding to read texts in.
bool IsKnownSourceCharset(const std::string &name);
