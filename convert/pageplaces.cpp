#include "pageplaces.h"

#include "pathparts.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// The path from the root with "." and ".." worked out.
std::string Normal(const std::string &path)
{
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

} // namespace

void PagePlaces::NoteText(const std::string &text)
{
    FTexts.insert(PlaceOf(text));
}

bool PagePlaces::Add(const std::string &text, const std::string &page)
{
    Place place = PlaceOf(page);
    if (FTexts.count(place) != 0)
        return true;
    const auto [known, added] = FTextOfPage.emplace(std::move(place), text);
    return added || SameText(known->second, text);
}

// A page's folder that is not there yet (made for the run's pages) has no
// identity: the path itself tells places apart then.
PagePlaces::Place PagePlaces::PlaceOf(const std::string &path)
{
    PathParts parts = SplitPath(path);
    auto known = FFolders.find(parts.Folder);
    if (known == FFolders.end()) {
        struct stat st;
        FileId id;
        if (::stat(parts.Folder.c_str(), &st) == 0)
            id = {st.st_dev, st.st_ino};
        known = FFolders.emplace(std::move(parts.Folder), id).first;
    }
    if (known->second == FileId{})
        return {FileId{}, Normal(path)};
    return {known->second, std::move(parts.Name)};
}

bool PagePlaces::SameText(const std::string &a, const std::string &b)
{
    if (a == b || Normal(a) == Normal(b))
        return true;
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
