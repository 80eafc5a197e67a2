#pragma once

#include <cstdint>
#include <string>

// How the text of a page was read, for the run's messages.
struct ReadingReport
{
    // The encoding the text was read in, by the label browsers know it by;
    // empty where the page holds the text's bytes and nothing was decided.
    std::string Encoding;
    // The encoding was guessed on thin evidence, from `Evidence` bytes.
    bool Guessed = false;
    std::uint64_t Evidence = 0;
    // A page that declares its character set holds a UTF-16 or UTF-32 text
    // (`Encoding` says which), which no character set of such a page can
    // name: none was declared.
    bool WideUndeclared = false;
    // Bytes invalid in the encoding (each sequence of them one U+FFFD), and
    // the characters HTML forbids (NUL, controls, noncharacters) replaced.
    std::uint64_t InvalidBytes = 0;
    std::uint64_t ControlsReplaced = 0;

    // Whether the run should tell the user even without being asked.
    bool Warns() const { return Guessed || WideUndeclared; }
};
