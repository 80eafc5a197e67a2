#pragma once

#include "textdecoder.h"

#include <memory>
#include <string>

// Tells whether a text stays in the encoding it was taken for, fed piece by
// piece as it is read: a TextDecoder whose characters are thrown away, which
// passes over scattered bad sequences and fails where they come close
// together (InvalidPolicy::StopWhenMany). For a page that keeps the text's
// bytes and declares their legacy encoding (one whose bytes below 0x80 are
// ASCII where they do not follow a lead byte: long runs of them are passed
// over undecoded, as iconv reads a few hundred MB/s).
class DecodingCheck
{
public:
    DecodingCheck(SourceEncoding encoding, const std::string &name);

    // Takes the next piece; false once the text is known to be in another
    // encoding.
    bool Feed(const char *begin, const char *end);
    // True if the text held: a character cut off by its end is one more bad
    // sequence.
    bool Finish();
    bool Invalid() const { return FDecoder.Invalid(); }

private:
    // Bytes decoded at a time, into room thrown away.
    static constexpr std::size_t kSlice = 16 * 1024;

    void Decode(const char *begin, const char *end);

    TextDecoder FDecoder;
    std::unique_ptr<char[]> FScratch;
};
