#pragma once

#include "pagewriter.h"
#include "tempdir.h"
#include "textreader.h"
#include "textwriter.h"
#include "utf8model.h"

#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

// Page lines, each ended by CR LF as the page file holds them.
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string page;
    for (const auto &line : lines)
        page += line + "\r\n";
    return page;
}

// A page and the count WritePage gave for it.
struct Converted
{
    std::string Page;
    std::uint64_t Invalid = 0;
    // The encoding the text was read in.
    std::string Encoding;
};

// Runs WritePage from `text` through real files, with the given buffer sizes
// (small ones put chunk ends everywhere).
inline Converted ConvertWithCount(const std::string &text, const ConversionOptions &options,
                                  std::size_t readBuffer = TextReader::kDefaultBufferSize,
                                  std::size_t writeBuffer = TextWriter::kDefaultBufferSize)
{
    TempDir dir;
    WriteFile(dir.Path("in.txt"), text);
    const int in = ::open(dir.Path("in.txt").c_str(), O_RDONLY);
    const int out = ::open(dir.Path("out.htm").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    Converted result;
    {
        TextReader reader(in, readBuffer);
        TextWriter writer(out, writeBuffer);
        const ReadingReport report = WritePage(reader, writer, options);
        result.Invalid = report.InvalidBytes;
        result.Encoding = report.Encoding;
        EXPECT_TRUE(writer.Flush());
        EXPECT_FALSE(reader.Failed());
    }
    ::close(in);
    ::close(out);
    result.Page = ReadFile(dir.Path("out.htm"));
    return result;
}

inline std::string Convert(const std::string &text, const ConversionOptions &options,
                           std::size_t readBuffer = TextReader::kDefaultBufferSize,
                           std::size_t writeBuffer = TextWriter::kDefaultBufferSize)
{
    return ConvertWithCount(text, options, readBuffer, writeBuffer).Page;
}

// Legacy texts whose first 64 KiB say one thing and whose later bytes say
// more, for both pages that find the encoding: the text, its body (all but
// the first line) as an HTML5 page holds it, its encoding's label and the
// bytes replaced.
struct LateLegacyText
{
    const char *Name;
    std::string Text;
    std::string Utf8Body;
    const char *Label;
    std::uint64_t Invalid;
};

inline std::string Times(const std::string &piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

inline std::vector<LateLegacyText> LateLegacyTexts()
{
    // 41,600 bytes each.
    const std::string ascii = Times("plain English line of the text\r\n", 1300);
    // "中文" in GB18030, line after line: 72,000 bytes.
    const std::string gb = Times("\xd6\xd0\xce\xc4\r\n", 12000);
    const std::string gbPage = Times("中文\r\n", 12000);
    const std::string japanese = Times("\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7\x81\x42\r\n", 200);
    const std::string japanesePage = Times("日本語です。\r\n", 200);
    return {
        // ASCII but for "日本" in Shift_JIS is thin evidence: a guess, which
        // "日本語です。" further on overrules (its 81 42 is a byte a
        // windows-1252 reader does not take).
        {"ThinStartThenShiftJis", "Notes\r\n" + ascii + "\x93\xfa\x96\x7b\r\n" + ascii + japanese,
         ascii + "日本\r\n" + ascii + japanesePage, "shift_jis", 0},
        // "café" in windows-1252 is taken for ISO-8859-2, where the Japanese
        // further on makes C1 controls close together; the é is a Shift_JIS
        // lead byte without its trail byte then.
        {"ThinLatinStartThenShiftJis", "Notes\r\n" + ascii + "caf\xe9\r\n" + ascii + japanese,
         ascii + "caf\xef\xbf\xbd\r\n" + ascii + japanesePage, "shift_jis", 1},
        // A stray byte in a long GB text: one U+FFFD, GB all along.
        {"GbWithAStrayByteLate", "T\r\n" + gb + "\xff" + gb, gbPage + "\xef\xbf\xbd" + gbPage,
         "gb18030", 1},
        // A run of junk in a GB text the detector was sure of: no encoding
        // that fits the start is better, each byte is one U+FFFD.
        {"GbWithJunkLate", "T\r\n" + gb + std::string(20, '\x80') + gb,
         gbPage + Times("\xef\xbf\xbd", 20) + gbPage, "gb18030", 20},
    };
}
