#pragma once

#include "fileid.h"

#include <map>
#include <set>
#include <string>
#include <utility>

// The pages of a run's texts as the run starts, told apart as the guard tells
// them (the page's folder by its identity, then the page's name), so that
// two texts with one page are found before any page is written. The same
// text twice, under any spelling, has its page twice. A page that is a text
// of the run is left to the guard, which refuses it in its turn.
class PagePlaces
{
public:
    // Takes note of a text of the run; every text before any page.
    void NoteText(const std::string &text);
    // Takes note of a text's page; false if another text has the page.
    bool Add(const std::string &text, const std::string &page);

private:
    using Place = std::pair<FileId, std::string>;
    Place PlaceOf(const std::string &path);
    static bool SameText(const std::string &a, const std::string &b);

    std::map<std::string, FileId> FFolders;
    std::set<Place> FTexts;
    std::map<Place, std::string> FTextOfPage;
};
