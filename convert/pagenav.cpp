/*
 * Builds one line of links from a PageNav and writes it with a single Write call, in a nav element
 * for HTML5 or a paragraph otherwise; empty paths are skipped and the links left are joined by " |
 * ".
 */
#include "pagenav.h"

#include "enginetexts.h"
#include "linkmarkup.h"
#include "textwriter.h"

using namespace engineText;

namespace {

std::string Link(const std::string &path, const char *rel, const char *words)
{
    return "<a href=\"" + LinkAddress(path) + "\"" + rel + ">" + words + "</a>";
}

} // namespace

void WritePageNav(TextWriter &page, const PageNav &nav, bool html5)
{
    if (nav.Empty())
        return;
    std::string line = html5 ? "<nav>" : "<p>";
    bool first = true;
    // `first` puts the bar only between links actually written, so a nav holding only Contents
    // gives one link and no bar.
    const auto add = [&](const std::string &path, const char *rel, const char *words) {
        if (path.empty())
            return;
        if (!first)
            line += " | ";
        first = false;
        // A classic page gets no rel attribute.
        line += Link(path, html5 ? rel : "", words);
    };
    add(nav.Previous, " rel=\"prev\"", Tr(kNavPrevious));
    add(nav.Contents, "", Tr(kNavContents));
    add(nav.Next, " rel=\"next\"", Tr(kNavNext));
    line += html5 ? "</nav>\n" : "</p>\n";
    page.Write(line);
}
