#include "pageguard.h"

#include "enginetexts.h"
#include "pagefile.h"
#include "pathparts.h"

#include <cerrno>
#include <mutex>
#include <sys/stat.h>

namespace {

FileId IdOf(const struct stat &st)
{
    return {st.st_dev, st.st_ino};
}

// No write permission bit set: read-only for everyone, root included, as a
// read-only attribute would be.
bool IsReadOnly(const struct stat &st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// What the page's name holds may go unless it is a text: a regular file the
// process could write itself, or a symbolic link.
std::optional<Refusal> ExistingRefusal(const PageFile &page)
{
    switch (page.Existing()) {
    case PageFile::Entry::None:
    case PageFile::Entry::SymbolicLink:
        return std::nullopt;
    case PageFile::Entry::RegularFile:
        if (IsReadOnly(page.ExistingStatus()) || !page.MayWriteExisting())
            return Refusal{nullptr, EACCES};
        return std::nullopt;
    case PageFile::Entry::Other:
        break;
    }
    if (S_ISDIR(page.ExistingStatus().st_mode))
        return Refusal{nullptr, EISDIR};
    return Refusal{engineText::kNotRegularReason, 0};
}

} // namespace

void PageGuard::NoteText(const std::string &path)
{
    std::lock_guard lock(FLock);
    if (!FSeenTexts.insert(path).second)
        return;
    FTextLocations.insert(LocationOf(path));
    struct stat st;
    if (FTextFilesKnown && ::stat(path.c_str(), &st) == 0)
        FTextFiles.insert(IdOf(st));
}

const std::set<FileId> &PageGuard::TextFiles()
{
    if (!FTextFilesKnown) {
        FTextFilesKnown = true;
        struct stat st;
        for (const std::string &path : FSeenTexts)
            if (::stat(path.c_str(), &st) == 0)
                FTextFiles.insert(IdOf(st));
    }
    return FTextFiles;
}

bool PageGuard::IsText(FileId file)
{
    return TextFiles().count(file) != 0;
}

std::optional<Refusal> PageGuard::Check(FileId text, const PageFile &page)
{
    std::lock_guard lock(FLock);
    return CheckLocked(text, page);
}

std::optional<Refusal> PageGuard::CheckLocked(FileId text, const PageFile &page)
{
    if (page.Existing() != PageFile::Entry::None) {
        const FileId target = page.Target();
        if (target == text)
            return Refusal{engineText::kPageIsTheTextReason, 0};
        if (target != FileId{} && IsText(target))
            return Refusal{engineText::kPageIsTextReason, 0};
        if (auto refusal = ExistingRefusal(page))
            return refusal;
    }
    if (FTextLocations.count(LocationOf(page)) != 0)
        return Refusal{engineText::kPageIsTextReason, 0};
    return std::nullopt;
}

std::uint64_t PageGuard::PagesPlaced()
{
    return FPlaced;
}

std::optional<Refusal> PageGuard::Claim(FileId text, PageFile &page, std::uint64_t placedAtOpen)
{
    std::lock_guard lock(FLock);
    const auto written = FWrittenPlaces.find(LocationOf(page));
    if (written != FWrittenPlaces.end() && written->second != text)
        return Refusal{engineText::kPageTakenReason, 0};
    // A page placed since this one was opened may stand at its name now: the
    // same place, or another spelling of it where the file system ignores case.
    // A name that was free is linked, which never replaces: it needs no look.
    if (FPlaced == placedAtOpen ||
        (written == FWrittenPlaces.end() && page.Existing() == PageFile::Entry::None))
        return std::nullopt;
    if (!page.LookAgain())
        return Refusal{nullptr, errno};
    if (page.Existing() == PageFile::Entry::None)
        return std::nullopt;
    const auto file = FWrittenFiles.find(page.Target());
    if (file != FWrittenFiles.end())
        return file->second == text
                   ? std::nullopt
                   : std::optional<Refusal>(Refusal{engineText::kPageTakenReason, 0});
    return CheckLocked(text, page);
}

void PageGuard::Written(FileId text, const PageFile &page, FileId written)
{
    std::lock_guard lock(FLock);
    FWrittenPlaces[LocationOf(page)] = text;
    if (written != FileId{})
        FWrittenFiles[written] = text;
    ++FPlaced;
}

PageGuard::Location PageGuard::LocationOf(const PageFile &page)
{
    return {page.FolderId(), page.Name()};
}

PageGuard::Location PageGuard::LocationOf(const std::string &path)
{
    PathParts parts = SplitPath(path);
    auto known = FFolders.find(parts.Folder);
    if (known == FFolders.end()) {
        struct stat st;
        // A folder that is not there keeps the zero id: the path itself then
        // tells places apart.
        FileId id;
        if (::stat(parts.Folder.c_str(), &st) == 0)
            id = IdOf(st);
        known = FFolders.emplace(std::move(parts.Folder), id).first;
    }
    if (known->second == FileId{})
        return {FileId{}, path};
    return {known->second, std::move(parts.Name)};
}
