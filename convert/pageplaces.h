#pragma once

#include "fileid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The pages of a run's texts as the run starts, told apart as the guard tells
// them (the page's folder by its identity, then the page's name), so that
// two texts with one page are found before any page is written. The same
// text twice, under any spelling, has its page twice. A page that is a text
// of the run is left to the guard, which refuses it in its turn.
class PagePlaces
{
public:
    // Takes note of item `index`, a text and its page, in list order.
    void Add(std::size_t index, const std::string &text, const std::string &page);
    // The first item whose page is an earlier item's other text's page, given
    // the run's `texts` (empty strings left out); none if every text has a
    // page of its own.
    std::optional<std::size_t> FirstShared(const std::vector<std::string> &texts);

private:
    using Place = std::pair<FileId, std::string>;
    struct PlaceHash
    {
        std::size_t operator()(const Place &place) const;
    };
    struct Folder
    {
        FileId Id;
        std::string Normal; // where the folder is not there yet
    };
    Place PlaceOf(const std::string &path);
    static bool SameText(const std::string &a, const std::string &b);

    std::unordered_map<std::string, Folder> FFolders;
    std::unordered_map<Place, std::string, PlaceHash> FTextOfPage;
    // The items whose page an earlier item's other text has, with the page.
    std::vector<std::pair<std::size_t, Place>> FShared;
};
