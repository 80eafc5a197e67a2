#pragma once

#include "pagewriter.h"
#include "tempdir.h"
#include "textreader.h"
#include "textwriter.h"

#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>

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
        result.Invalid = WritePage(reader, writer, options);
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

// A plain decoder as the model of well-formed UTF-8.
inline bool IsUtf8Model(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        int length = c < 0x80                 ? 1
                     : c >= 0xC2 && c <= 0xDF ? 2
                     : c >= 0xE0 && c <= 0xEF ? 3
                     : c >= 0xF0 && c <= 0xF4 ? 4
                                              : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) {
            const unsigned char b = text[i + k];
            if ((b & 0xC0) != 0x80)
                return false;
            code = code << 6 | (b & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}
