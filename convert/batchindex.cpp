#include "batchindex.h"

#include "contentspage.h"
#include "descriptor.h"
#include "enginetexts.h"
#include "linkmarkup.h"
#include "orderedrun.h"
#include "pagefile.h"
#include "pagefolder.h"
#include "pathparts.h"
#include "textdecoder.h"
#include "textwriter.h"
#include "utf8validator.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

using namespace engineText;

namespace {

// Whether the file `name` in the folder `folderFd` may become a contents
// page: there is none, or it is one of ours. A refusal otherwise.
std::optional<Refusal> CheckExisting(int folderFd, const std::string &name)
{
    struct stat st;
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(Refusal{nullptr, errno});
    if (!S_ISREG(st.st_mode))
        return Refusal{kForeignContentsReason, 0};
    const Descriptor file(
        ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return Refusal{nullptr, errno};
    if (!ContentsPage::IsContentsPage(file.Get()))
        return Refusal{kForeignContentsReason, 0};
    return std::nullopt;
}

JobResult Failure(const std::string &path, const Refusal &refusal)
{
    JobResult result;
    result.Outcome = JobResult::Outcome::Failed;
    // Our own refusals say what is wrong; the system's failures are those of
    // any page.
    result.Message = refusal.Reason == kContentsIsPageReason    ? kContentsIsPageText
                     : refusal.Reason == kForeignContentsReason ? kNotContentsPageText
                                                                : kCannotCreatePage;
    result.Path = path;
    result.Error = refusal.Reason ? 0 : refusal.Error;
    result.Reason = refusal.Reason;
    return result;
}

bool IsUtf8(std::string_view text)
{
    Utf8Validator check;
    return check.Feed(text.data(), text.data() + text.size()) && check.Finish();
}

// A title of a text that is not UTF-8, in UTF-8: its page's bytes read as
// GB18030, as a page declared from its text takes them.
std::string FromGb18030(std::string_view text)
{
    TextDecoder decoder(SourceEncoding::Gb18030);
    std::string out(text.size() * TextDecoder::kMaxGrowth + TextDecoder::kSlack, '\0');
    const char *in = text.data();
    char *end = decoder.Decode(in, text.data() + text.size(), out.data());
    end = decoder.Finish(end);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

// The folder that holds `folder`, or an empty string at the top ("." for a
// relative path, "/" for an absolute one).
std::string FolderAbove(const std::string &folder)
{
    if (folder == "." || folder == "/")
        return {};
    const std::size_t slash = folder.rfind('/');
    if (slash == std::string::npos)
        return folder == ".." ? std::string() : ".";
    return slash == 0 ? "/" : folder.substr(0, slash);
}

// `folder` as seen from `above`, which holds it.
std::string RelativeTo(const std::string &above, const std::string &folder)
{
    if (above == ".")
        return folder;
    return folder.substr(above == "/" ? 1 : above.size() + 1);
}

} // namespace

BatchIndex::BatchIndex(const RunItems &items, const JobRules &rules)
    : FOptions(rules.Options), FNoClobber(rules.NoClobber), FLinkSubfolders(rules.IndexSubfolders)
{
    Plan(items);
    if (FLinkSubfolders && !FOptions.IndexName.empty())
        FindParents();
}

bool BatchIndex::Wanted(const ConversionOptions &options)
{
    return !options.IndexName.empty() || options.Nav;
}

// Each item's folder and place; each page once, where the list first names
// it.
void BatchIndex::Plan(const RunItems &items)
{
    std::unordered_map<std::string, std::uint32_t> folders;
    std::vector<std::unordered_map<std::string_view, std::uint32_t>> positions;
    const std::size_t count = items.Count();
    FPlaces.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const RunItem item = items.Item(i);
        if (item.Failed || item.Job.FromStandardInput)
            continue;
        PathParts parts = SplitPath(item.Job.PagePath);
        const auto [at, added] =
            folders.try_emplace(parts.Folder, static_cast<std::uint32_t>(FFolders.size()));
        if (added) {
            FFolders.push_back({});
            FFolders.back().Path = std::move(parts.Folder);
            positions.emplace_back();
        }
        Folder &folder = FFolders[at->second];
        auto &position = positions[at->second];
        auto found = position.find(parts.Name);
        if (found == position.end()) {
            folder.Pages.push_back(std::move(parts.Name));
            found = position.emplace(folder.Pages.back(), folder.Pages.size() - 1).first;
        }
        FPlaces[i] = {at->second, found->second};
    }
    for (Folder &folder : FFolders)
        folder.Entries.resize(folder.Pages.size());
}

// With -r, each folder's nearest folder above that has pages too.
void BatchIndex::FindParents()
{
    std::unordered_map<std::string_view, int> byPath;
    for (std::size_t i = 0; i < FFolders.size(); ++i)
        byPath.emplace(FFolders[i].Path, static_cast<int>(i));
    for (std::size_t i = 0; i < FFolders.size(); ++i)
        for (std::string above = FolderAbove(FFolders[i].Path); !above.empty();
             above = FolderAbove(above))
            if (const auto found = byPath.find(above); found != byPath.end()) {
                FFolders[i].Parent = found->second;
                FFolders[found->second].Below.push_back(static_cast<std::uint32_t>(i));
                break;
            }
}

std::string BatchIndex::ContentsPath(const Folder &folder) const
{
    if (folder.Path == ".")
        return FOptions.IndexName;
    return folder.Path == "/" ? "/" + FOptions.IndexName : folder.Path + "/" + FOptions.IndexName;
}

bool BatchIndex::CheckPlaces(RunReport &report)
{
    if (FOptions.IndexName.empty())
        return true;
    bool allowed = true;
    for (Folder &folder : FFolders) {
        std::optional<Refusal> refusal;
        for (const std::string &page : folder.Pages)
            if (page == FOptions.IndexName)
                refusal = Refusal{kContentsIsPageReason, 0};
        PageFolder place;
        if (!refusal && place.Open(folder.Path))
            refusal = CheckExisting(place.Fd(), FOptions.IndexName);
        if (!refusal)
            continue;
        folder.Refused = true;
        allowed = false;
        report.Placed({{}, ContentsPath(folder)}, Failure(ContentsPath(folder), *refusal));
    }
    return allowed;
}

PageNav BatchIndex::NavFor(std::size_t index) const
{
    PageNav nav;
    if (!FOptions.Nav || index >= FPlaces.size() || FPlaces[index].Folder == kNoFolder)
        return nav;
    const Folder &folder = FFolders[FPlaces[index].Folder];
    const std::uint32_t position = FPlaces[index].Position;
    if (position > 0)
        nav.Previous = folder.Pages[position - 1];
    if (!FOptions.IndexName.empty() && !folder.Refused)
        nav.Contents = FOptions.IndexName;
    if (position + 1 < folder.Pages.size())
        nav.Next = folder.Pages[position + 1];
    return nav;
}

void BatchIndex::Placed(std::size_t index, const PageJob &job, const JobResult &result)
{
    if (FOptions.IndexName.empty() || index >= FPlaces.size() || FPlaces[index].Folder == kNoFolder)
        return;
    if (result.Outcome != JobResult::Outcome::Written && result.Outcome != JobResult::Outcome::Kept)
        return;
    Folder &folder = FFolders[FPlaces[index].Folder];
    Entry &entry = folder.Entries[FPlaces[index].Position];
    entry.LinkText = result.Title.empty() ? LinkText(SplitPath(job.TextPath).Name, FOptions.Html5)
                                          : result.Title;
    entry.Size = result.TextSize;
    // A classic contents page whose character set is decided from the text
    // is UTF-8 throughout, its own words too.
    if (!FOptions.Html5 && FOptions.Charset == kAutoCharset && !IsUtf8(entry.LinkText))
        entry.LinkText = FromGb18030(entry.LinkText);
}

// The character set a classic contents page declares: the run's, and for
// the one decided from each text, UTF-8, in which its titles are kept then.
std::string BatchIndex::ClassicCharset() const
{
    return FOptions.Charset == kAutoCharset ? "utf-8" : FOptions.Charset;
}

bool BatchIndex::WriteContentsPages(RunReport &report)
{
    if (FOptions.IndexName.empty())
        return true;
    // Which folders get a contents page: those where a page took its place,
    // and, with -r, those above them.
    for (Folder &folder : FFolders)
        for (const Entry &entry : folder.Entries)
            if (!entry.LinkText.empty()) {
                folder.HasContents = !folder.Refused;
                break;
            }
    for (const Folder &folder : FFolders) {
        if (!folder.HasContents)
            continue;
        for (int above = folder.Parent;
             above >= 0 && !FFolders[above].HasContents && !FFolders[above].Refused;
             above = FFolders[above].Parent)
            FFolders[above].HasContents = true;
    }
    bool allWritten = true;
    for (std::size_t i = 0; i < FFolders.size(); ++i) {
        if (!FFolders[i].HasContents)
            continue;
        const std::string path = ContentsPath(FFolders[i]);
        const JobResult result = WriteContentsPage(i);
        allWritten = allWritten && result.Outcome != JobResult::Outcome::Failed;
        report.Placed({{}, path}, result);
    }
    return allWritten;
}

// Writes one folder's contents page in its place, as a page is written.
JobResult BatchIndex::WriteContentsPage(std::size_t index)
{
    const Folder &folder = FFolders[index];
    const std::string path = ContentsPath(folder);
    PageFolder place;
    PageFile file;
    if (!place.Open(folder.Path) || !file.Open(place, FOptions.IndexName))
        return Failure(path, {nullptr, errno});
    if (file.Existing() != PageFile::Entry::None && FNoClobber) {
        JobResult kept;
        kept.Outcome = JobResult::Outcome::Kept;
        kept.Path = path;
        return kept;
    }
    // Looked at again: the place may have changed since the run began.
    if (const auto refusal = CheckExisting(place.Fd(), FOptions.IndexName))
        return Failure(path, *refusal);
    if (!file.Create())
        return Failure(path, {nullptr, errno});
    TextWriter writer(file.Fd());
    ContentsPage page(writer, FOptions, FOptions.Html5 ? "" : ClassicCharset());
    page.WriteStart();
    for (std::size_t i = 0; i < folder.Pages.size(); ++i)
        if (!folder.Entries[i].LinkText.empty())
            page.WritePage(folder.Pages[i], folder.Entries[i].LinkText, folder.Entries[i].Size);
    for (const std::uint32_t below : folder.Below)
        if (FFolders[below].HasContents) {
            const std::string relative = RelativeTo(folder.Path, FFolders[below].Path);
            page.WriteFolder(relative + "/" + FOptions.IndexName,
                             LinkText(relative + "/", FOptions.Html5));
        }
    page.WriteEnd();
    if (!writer.Flush())
        return Failure(path, {nullptr, errno});
    switch (file.Commit()) {
    case PageFile::CommitResult::Done:
        break;
    case PageFile::CommitResult::CloseFailed:
        return {JobResult::Outcome::Failed, kWriteFailedText, path, errno, nullptr, {}};
    case PageFile::CommitResult::ReplaceFailed:
        return Failure(path, {nullptr, errno});
    }
    JobResult written;
    written.Path = path;
    return written;
}
