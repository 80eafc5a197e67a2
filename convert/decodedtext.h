#pragma once

#include "textdecoder.h"

#include <cstdint>
#include <memory>
#include <string>

class TextReader;

// A text read through a TextDecoder: its characters as UTF-8, a piece at a
// time, from its first character (past a byte-order mark) as often as asked.
// The reader must keep every byte (TextReader::KeepEveryByte): CR and SUB are
// the decoder's to handle, as characters.
class DecodedText
{
public:
    // `markLength`: the byte-order mark's bytes, skipped at every start.
    DecodedText(TextReader &text, SourceEncoding encoding, const std::string &name,
                InvalidPolicy policy, int markLength);
    ~DecodedText();

    DecodedText(const DecodedText &) = delete;
    DecodedText &operator=(const DecodedText &) = delete;

    // Makes at least one byte of characters available; false at the end.
    bool Fill();
    const char *Begin() const { return FBegin; }
    const char *End() const { return FEnd; }
    void Skip(const char *to) { FBegin = to; }

    // Starts over at the first character.
    void Rewind();
    // The reading stopped at bytes that are not in the encoding.
    bool Invalid() const { return FDecoder.Invalid(); }
    // Bytes replaced by U+FFFD in the reading that went furthest, and the
    // characters HTML forbids that it replaced.
    std::uint64_t Replaced() const { return std::max(FReplaced, FDecoder.Replaced()); }
    std::uint64_t ControlsReplaced() const
    {
        return std::max(FControls, FDecoder.ControlsReplaced());
    }

private:
    // Bytes of the text decoded at a time.
    static constexpr std::size_t kPiece = 16 * 1024;

    TextReader &FText;
    TextDecoder FDecoder;
    int FMarkLength;
    std::unique_ptr<char[]> FBuffer;
    const char *FBegin = nullptr;
    const char *FEnd = nullptr;
    bool FStarted = false;
    bool FFinished = false;
    std::uint64_t FReplaced = 0;
    std::uint64_t FControls = 0;
};
