/*
 * Finds pages that two different texts of a run would share, before anything is written. A page's
 * place is its folder's identity (device and inode from stat) plus its file name; a folder not
 * there yet is placed by its normalized absolute path plus the name instead. Folder lookups are
 * cached in FFolders by the folder string as split. Add keeps the first text seen for each place
 * and queues later items whose place belongs to another text. FirstShared then reports the first
 * queued item whose place is not itself a text's place.
 */
#include "pageplaces.h"

#include "pathparts.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unordered_set>

namespace {

// The path from the root with "." and ".." worked out.
std::string Normal(const std::string &path)
{
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

} // namespace

std::size_t PagePlaces::PlaceHash::operator()(const Place &place) const
{
    // Device and inode are mixed into one file value, then the name's hash is folded in, so equal
    // names in different folders hash apart.
    const std::size_t file =
        std::hash<dev_t>()(place.first.Dev) * 31 + std::hash<ino_t>()(place.first.Ino);
    return file * 131 + std::hash<std::string>()(place.second);
}

void PagePlaces::Add(std::size_t index, const std::string &text, const std::string &page)
{
    Place place = PlaceOf(page);
    const auto known = FTextOfPage.find(place);
    if (known == FTextOfPage.end())
        FTextOfPage.emplace(std::move(place), text);
    else if (!SameText(known->second, text))
        FShared.emplace_back(index, std::move(place));
}

// The texts' places are wanted only where pages clash, which is seldom.
std::optional<std::size_t> PagePlaces::FirstShared(const std::vector<std::string> &texts)
{
    if (FShared.empty())
        return std::nullopt;
    std::unordered_set<Place, PlaceHash> textPlaces;
    for (const std::string &text : texts)
        if (!text.empty())
            textPlaces.insert(PlaceOf(text));
    for (const auto &[index, place] : FShared)
        if (textPlaces.count(place) == 0)
            return index;
    return std::nullopt;
}

// A folder that is not there yet (made for the run's pages) has no identity:
// its path tells places apart then.
PagePlaces::Place PagePlaces::PlaceOf(const std::string &path)
{
    PathParts parts = SplitPath(path);
    auto known = FFolders.find(parts.Folder);
    if (known == FFolders.end()) {
        Folder folder;
        struct stat st;
        if (::stat(parts.Folder.c_str(), &st) == 0)
            folder.Id = {st.st_dev, st.st_ino};
        else
            folder.Normal = Normal(parts.Folder);
        known = FFolders.emplace(std::move(parts.Folder), std::move(folder)).first;
    }
    const Folder &folder = known->second;
    if (folder.Id == FileId{})
        return {FileId{}, folder.Normal + "/" + parts.Name};
    return {folder.Id, std::move(parts.Name)};
}

bool PagePlaces::SameText(const std::string &a, const std::string &b)
{
    // The cheap string comparisons come first and stat is only reached when spellings differ; if
    // either path cannot be stat'ed, the texts count as different.
    if (a == b || Normal(a) == Normal(b))
        return true;
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
