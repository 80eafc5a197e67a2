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
        result.Invalid = WritePage(reader, writer, options).InvalidBytes;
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
