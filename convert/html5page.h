#pragma once

#include "conversionoptions.h"
#include "pagenav.h"
#include "readingreport.h"

#include <cstdint>
#include <string>

class TextReader;
class TextWriter;

// HTML's legacy font sizes "1" to "7" as the CSS keywords they stand for.
const char *FontSizeKeyword(const std::string &size);

// Writes the HTML5 page of one text (options.Html5): a valid document in
// UTF-8 whatever the text's encoding, with the colours, alignment and sizes
// as CSS and the text escaped, its white space kept. The text's encoding is
// found from its first stretch (EncodingDetector) unless options.FromCharset
// names one; returns how it was read. A text taken for UTF-8 that proves
// otherwise has its page started over: the page must then be seekable, as a
// page file is. `nav`, if given, goes at the top and the bottom of the body.
ReadingReport WriteHtml5Page(TextReader &text, TextWriter &page, const ConversionOptions &options,
                             const PageNav *nav = nullptr);
