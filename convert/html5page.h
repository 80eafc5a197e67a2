#pragma once

#include "conversionoptions.h"
#include "pagenav.h"

#include <cstdint>
#include <string>

class TextReader;
class TextWriter;

// HTML's legacy font sizes "1" to "7" as the CSS keywords they stand for.
const char *FontSizeKeyword(const std::string &size);

// Writes the HTML5 page of one text (options.Html5): a valid document in
// UTF-8 whatever the text's encoding, with the colours, alignment and sizes
// as CSS and the text escaped, its white space kept. Returns the number of
// the text's bytes that were invalid in its encoding (each became U+FFFD). A
// text taken for UTF-8 that proves otherwise has its page started over: the
// page must then be seekable, as a page file is. `nav`, if given, goes at the
// top and the bottom of the body.
std::uint64_t WriteHtml5Page(TextReader &text, TextWriter &page, const ConversionOptions &options,
                             const PageNav *nav = nullptr);
