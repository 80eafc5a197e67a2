#pragma once

#include <string>

class TextWriter;

// The line of links at the top and the bottom of a page of a batch: the
// previous page, the contents page and the next page, each a path relative
// to the page (empty where there is none).
struct PageNav
{
    std::string Previous;
    std::string Contents;
    std::string Next;

    bool Empty() const { return Previous.empty() && Contents.empty() && Next.empty(); }
};

// Writes the line of links, ended by a line end; nothing for a line with no
// link. An HTML5 page gets a nav element whose links say which is previous
// and next (rel), a classic page a paragraph.
void WritePageNav(TextWriter &page, const PageNav &nav, bool html5);
