#pragma once

#include "conversionoptions.h"

#include <cstdint>
#include <string>

class TextWriter;

// Writes the contents page of a folder of a batch, one link after the other,
// so that no more than one link is held: the start, a link per page and per
// subfolder's contents page, the end. The page takes the run's options
// through the page writer's rules (colours, title, heading, sizes), classic
// or HTML5, with the title and heading "目录". Its first line after the
// document type is a marker comment, by which a later run knows a contents
// page of ours, which it may replace, from any other file of that name.
class ContentsPage
{
public:
    // `charset` is the character set declared in a classic page (empty for
    // none); an HTML5 page is UTF-8.
    ContentsPage(TextWriter &page, const ConversionOptions &options, std::string charset);

    void WriteStart();
    // A page: its address relative to the contents page, its link text as
    // markup (its title), and its text's size in bytes.
    void WritePage(const std::string &address, const std::string &linkText, std::uint64_t size);
    // A subfolder's contents page.
    void WriteFolder(const std::string &address, const std::string &linkText);
    void WriteEnd();

    // Whether the file in `fd` begins as a contents page of ours does.
    static bool IsContentsPage(int fd);
    // The size as the contents page shows it: bytes up to 1023, then KB, MB
    // and GB with one decimal.
    static std::string SizeText(std::uint64_t size);

private:
    void WriteClassicStart();
    void WriteHtml5Start();
    void WriteLink(const std::string &address, const std::string &linkText,
                   const std::string &after);

    TextWriter &FPage;
    const ConversionOptions &FOptions;
    const std::string FCharset;
};
