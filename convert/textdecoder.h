#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The encodings a text is read in for an HTML5 page.
enum class SourceEncoding { Utf8, Utf16LE, Utf16BE, Gb18030, Named };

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

    // `name` is the iconv name of a Named encoding. A `strict` decoder stops
    // at the first invalid byte instead (Invalid() tells).
    explicit TextDecoder(SourceEncoding encoding, const std::string &name = {},
                         bool strict = false);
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

    // SUB reached, or an invalid byte when strict: nothing more is taken.
    bool Ended() const { return FEnded; }
    bool Invalid() const { return FInvalid; }
    // Bytes replaced by U+FFFD because they were invalid.
    std::uint64_t Replaced() const { return FReplaced; }

private:
    struct Named;

    char *DecodeUtf8(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeUtf16(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeGb18030(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *DecodeNamed(const char *&in, const char *end, char *out);
    char *DecodePiece(const unsigned char *&in, const unsigned char *end, char *out, bool final);
    char *TakeCarried(const char *&in, const char *end, char *out);
    char *Invalid(std::size_t bytes, char *out);
    char *Put(char32_t cp, char *out);
    char *TakeAscii(const unsigned char *&p, const unsigned char *end, char *out);

    SourceEncoding FEncoding;
    bool FStrict;
    bool FEnded = false;
    bool FInvalid = false;
    std::uint64_t FReplaced = 0;
    // The start of a character cut off by the end of the last piece.
    unsigned char FCarried[8];
    std::size_t FCarriedSize = 0;
    std::unique_ptr<Named> FNamed;
};

// The encoding of a text that is neither UTF-8 nor marked: GB18030 unless
// another is named (iconv's names).
SourceEncoding FallbackEncoding(const std::string &name);

// Whether iconv knows `name` as an encoding to read texts in.
bool IsKnownSourceCharset(const std::string &name);
