#pragma once

#include "textdecoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TextReader;

// An encoding a text is read in, as the decoder, the page and the messages
// name it.
struct TextEncoding
{
    SourceEncoding Encoding = SourceEncoding::Utf8;
    // The iconv name of a Named encoding.
    std::string IconvName;
    // Its label as browsers know it ("utf-8", "gb18030", "big5" …).
    std::string Label = "utf-8";
    // The byte-order mark's bytes at the text's start.
    int MarkLength = 0;
    // The evidence was thin: a short text, or no encoding that both decodes
    // the text cleanly and is the detector's choice.
    bool Guessed = false;
    // The bytes the decision rests on.
    std::uint64_t Evidence = 0;
    // UTF-8 shown by characters of more than one byte: a few bad sequences
    // further on are passed over. Without them (ASCII so far) the first one
    // makes the text a legacy one.
    bool ProvedUtf8 = false;

    // UTF-16 or UTF-32: no character set of a page whose markup is ASCII
    // names it.
    bool IsWide() const
    {
        return Encoding == SourceEncoding::Utf16LE || Encoding == SourceEncoding::Utf16BE ||
               Encoding == SourceEncoding::Utf32LE || Encoding == SourceEncoding::Utf32BE;
    }
};

// How the page takes the text. `WithoutCR`: its CRs are dropped before
// anything else (a CR inside a character leaves it whole), so UTF-8 is
// judged without them. `MarkMustHold`: a UTF-8 mark before bytes that are
// not UTF-8 is taken for an accident and the bytes are judged instead (a
// page that declares its character set); else the mark decides, as it does
// in a browser.
struct DetectionRules
{
    bool WithoutCR = false;
    bool MarkMustHold = false;
};

// Finds the encoding of a text from its first bytes: the byte-order mark,
// then UTF-8 (valid but for a few bad sequences), then UTF-16 without a mark
// by its NUL bytes, then the legacy encodings as uchardet (and ICU, where
// uchardet takes Big5 for GB) judge them, among those that decode the
// bytes cleanly. The decision depends on the bytes only, never on how they
// were cut into pieces.
class EncodingDetector
{
public:
    // The most bytes the decision looks at.
    static constexpr std::size_t kSample = 64 * 1024;

    explicit EncodingDetector(DetectionRules rules = {}) : FRules(rules) {}

    // Takes the next bytes of the text; those past the sample are ignored.
    void Feed(const char *begin, const char *end);
    // Whether the sample is full (more bytes change nothing).
    bool Full() const { return FSample.size() >= kSample; }
    // The decision on what was fed; `whole`: the text ends there.
    TextEncoding Decide(bool whole) const;

private:
    DetectionRules FRules;
    std::string FSample;
};

// The encoding a byte-order mark at the text's `start` names; UTF-8 with no
// mark if there is none.
TextEncoding EncodingByMark(std::string_view start);

// Decides the encoding of the text from its first stretch, then rewinds it.
TextEncoding DetectEncoding(TextReader &text, DetectionRules rules = {});

// The encoding of a legacy text, from a stretch of its bytes (a text that is
// not UTF-8 after all): never UTF-8 or UTF-16.
TextEncoding DetectLegacyEncoding(const char *begin, const char *end);

// The encoding of a text taken for UTF-8 that proved otherwise further on,
// from the 16 KiB around the place it failed (its first bad sequence, or
// with `tolerant` the one where they came close together), read again from
// the text (`withoutCR`: judged without its CRs): the same whatever the
// sizes the text was read in. The text is rewound.
TextEncoding LegacyEncodingWhereUtf8Fails(TextReader &text, bool tolerant, bool withoutCR = false);

// The encoding to read a legacy text in again, from the start, when it turned
// out invalid further on in `current`, a guess (bad sequences close
// together): the detector's own choice on the text's first stretch and the
// 16 KiB around the place it failed together, else on the latter alone, if
// it is not `current` and both stretches are valid in it but for a stray
// byte. The stretches are read again from the text, so that the choice does
// not depend on the sizes it was read in. None if no encoding fits so: the text stays in `current`,
// each bad sequence one U+FFFD. The text is read from its start and rewound.
std::optional<TextEncoding> NextLegacyEncoding(TextReader &text, const TextEncoding &current);

// Whether a text read in `encoding` is checked on the way for a stretch in
// another encoding: a legacy one guessed on thin evidence (few bytes outside
// ASCII, or none the detector's choice fits). One the detector chose with
// evidence is not: a text that goes on in another encoding (or in junk) is
// then a text in two, which no single encoding reads right, and its start
// stays right; a single stray byte in a long GB text stays one U+FFFD
// rather than the text being read as Big5.
bool IsLegacyGuess(const TextEncoding &encoding);

// An encoding the user named (an iconv name; "auto" or empty for none):
// GB18030 and the UTF encodings by their own decoders.
TextEncoding NamedEncoding(const std::string &name);

// Whether `name` asks for detection: empty or "auto".
bool IsAutoEncoding(const std::string &name);

// The most invalid sequences a UTF-8 text may hold among `characters`
// characters of more than one byte and still be taken for UTF-8.
constexpr bool MostlyUtf8(std::uint64_t invalidSequences, std::uint64_t characters)
{
    return invalidSequences == 0 || characters >= 4 * invalidSequences;
}
