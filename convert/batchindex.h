#pragma once

#include "pagejob.h"
#include "pagenav.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class RunItems;
class RunReport;

// What ties the pages of a batch together: the contents page of each folder
// that receives pages (ConversionOptions::IndexName) and the line of links
// between the pages of a folder (ConversionOptions::Nav), both in the list's
// order. Planned from the list when the run starts; while the pages take
// their place, it keeps for each page only what its link needs (the title as
// the page has it, the text's size), not the texts. The contents pages are
// written last, each as a page is: into an unnamed file put in place whole.
class BatchIndex
{
public:
    BatchIndex(const RunItems &items, const JobRules &rules);

    // Whether the options ask for a contents page or links.
    static bool Wanted(const ConversionOptions &options);

    // Looks, before anything is written, at every contents page's place: a
    // text whose page would be the contents page, or a file there that is not
    // a contents page of ours, is refused and reported; that folder gets no
    // contents page. False if any was refused.
    bool CheckPlaces(RunReport &report);

    // The links of item `index`'s page; none for an item that has no page
    // file.
    PageNav NavFor(std::size_t index) const;

    // Item `index` has been placed (written, kept or failed), in list order.
    void Placed(std::size_t index, const PageJob &job, const JobResult &result);

    // Writes the contents page of every folder where a page took its place
    // and reports each; false if any failed.
    bool WriteContentsPages(RunReport &report);

private:
    struct Entry
    {
        std::string LinkText; // empty until the page has taken its place
        std::uint64_t Size = 0;
    };
    struct Folder
    {
        std::string Path;
        // The folder's pages in the order the list first names them.
        std::deque<std::string> Pages;
        std::vector<Entry> Entries;
        // The nearest folder above that has pages too (with -r); -1 for none.
        int Parent = -1;
        // The folders whose nearest folder above with pages this is.
        std::vector<std::uint32_t> Below;
        bool Refused = false;
        bool HasContents = false; // its contents page was written or kept
    };
    // Where an item's page stands: its folder and place among the folder's
    // pages.
    struct Place
    {
        std::uint32_t Folder = kNoFolder;
        std::uint32_t Position = 0;
    };
    static constexpr std::uint32_t kNoFolder = UINT32_MAX;

    void Plan(const RunItems &items);
    void FindParents();
    std::string ContentsPath(const Folder &folder) const;
    std::string ClassicCharset() const;
    JobResult WriteContentsPage(std::size_t folder);

    const ConversionOptions FOptions;
    const bool FNoClobber;
    const bool FLinkSubfolders;
    std::vector<Folder> FFolders;
    std::vector<Place> FPlaces;
};
