#pragma once

#include "brieflock.h"
#include "fileid.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

class PageFile;

// Why a page may not be written: the system's error number, or a reason of
// our own.
struct Refusal
{
    const char *Reason = nullptr;
    int Error = 0;
};

// Decides, for one run, whether a text's page may be written where its page
// file was opened. Places are told apart by the identity of the page's folder
// and the page's name, and files by their identity, so that no spelling of a
// path (links, "..", bind mounts, hard links) lets one text's page replace
// another text's page or a text. A page never replaces the text being read,
// nor a file that the run names as a text, nor a page that another text got
// earlier in the run; it is never written over a read-only file, a file the
// process may not write, or anything but a regular file or a symbolic link
// (which is replaced, its target left alone). The same text twice writes its
// page twice. Safe from several workers at once.
class PageGuard
{
public:
    // With one worker no page can take its place between another page's
    // opening and its turn, so the guard need not know which file each
    // written page is.
    explicit PageGuard(bool severalWorkers = true) : FSeveralWorkers(severalWorkers) {}

    // Whether Written() wants the identity of each page written.
    bool TracksWrittenFiles() const { return FSeveralWorkers; }

    // Takes note of a text of the run; each path once.
    void NoteText(const std::string &path);

    // Whether the page of `text` may be written as `page`, which is open:
    // the checks that hold whatever the order of the run's items.
    std::optional<Refusal> Check(FileId text, const PageFile &page);

    // How many pages have taken their place so far; read before a page is
    // opened and handed to Claim().
    std::uint64_t PagesPlaced();

    // Just before a page takes its place, in list order: whether `text` may
    // have the page's place. Where pages took their place since this one was
    // opened (`placedAtOpen`), its name is looked at again, so that the same
    // text's page replaces the earlier one and another text's does not.
    std::optional<Refusal> Claim(FileId text, PageFile &page, std::uint64_t placedAtOpen);

    // The page of `text` has taken its place as the file `written` (a zero
    // identity where it was not asked for).
    void Written(FileId text, const PageFile &page, FileId written);

private:
    // A path's place: its folder's identity and its name in it. Names the same
    // place whether or not a file is there yet.
    using Location = std::pair<FileId, std::string>;
    Location LocationOf(const std::string &path);
    static Location LocationOf(const PageFile &page);
    std::optional<Refusal> CheckLocked(FileId text, const PageFile &page);
    bool IsText(FileId file);
    // The files the texts name, looked up when a page is first found to exist
    // (a fresh batch, whose pages are all new, needs none of them).
    const std::set<FileId> &TextFiles();

    const bool FSeveralWorkers;
    BriefLock FLock;
    std::set<std::string> FSeenTexts;
    bool FTextFilesKnown = false;
    std::set<FileId> FTextFiles;
    std::set<Location> FTextLocations;
    std::map<Location, FileId> FWrittenPlaces; // the text whose page took each place
    std::map<FileId, FileId> FWrittenFiles;    // the text of each page file written
    std::map<std::string, FileId> FFolders;
    // Read without the lock: every page asks for it once.
    std::atomic<std::uint64_t> FPlaced = 0;
};
