#pragma once

#include "conversionoptions.h"
#include "pagenav.h"
#include "readingreport.h"

#include <cstdint>

class TextReader;
class TextWriter;

// Writes the page of one text: head, title, heading and body markup around the
// text's bytes as `options` ask, or the text alone without markup. `text` is
// at its first byte; nothing of the text is escaped unless asked. The caller
// opens and closes both files and checks `text` and `page` for failures
// afterwards. With the character set decided from the text, a text that
// proves not to be UTF-8 after its first chunk has its page started over: the
// page must then be seekable (else the writer fails), as a page file is.
// Returns how the text was read: its encoding where one was found (HTML5
// pages and the automatic character set), and what was replaced. A page with
// markup gets `nav`, if given, at the top and the bottom of its body.
ReadingReport WritePage(TextReader &text, TextWriter &page, const ConversionOptions &options,
                        const PageNav *nav = nullptr);
