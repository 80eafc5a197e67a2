#include "pagejob.h"

#include "descriptor.h"
#include "pagefile.h"
#include "pagefolder.h"
#include "pageguard.h"
#include "pagetitle.h"
#include "pagewriter.h"
#include "pathparts.h"
#include "runcontrol.h"
#include "standardstreams.h"
#include "textreader.h"
#include "textwriter.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A written page: the text it came from, the folder it is to take its place
// in, and how many pages of the run were in place when it was opened.
class PendingPage
{
public:
    FileId Text;
    std::uint64_t PlacedAtOpen = 0;
    std::shared_ptr<PageFolder> Folder;
    PageFile File;
};

using namespace engineText;

namespace {

JobResult Failure(const char *message, const std::string &path, int error,
                  const char *reason = nullptr)
{
    return {JobResult::Outcome::Failed, message, path, error, reason, {}};
}

JobResult Failure(const char *message, const std::string &path, const Refusal &refusal)
{
    return Failure(message, path, refusal.Error, refusal.Reason);
}

JobResult Stopped()
{
    return {JobResult::Outcome::Stopped, nullptr, {}, 0, nullptr, {}};
}

// Makes `folder` and the folders above it that are missing.
bool MakeFolders(const std::string &folder, int &error)
{
    if (folder.empty() || ::mkdir(folder.c_str(), 0777) == 0)
        return true;
    if (errno == EEXIST) {
        struct stat st;
        if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
        error = ENOTDIR;
        return false;
    }
    const std::size_t slash = folder.find_last_of('/');
    if (errno != ENOENT || slash == std::string::npos || slash == 0) {
        error = errno;
        return false;
    }
    if (!MakeFolders(folder.substr(0, slash), error))
        return false;
    if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST)
        return true;
    error = errno;
    return false;
}

// Writes the page of the open text through the worker's buffers; false if
// a read or a write failed, with `result` saying which.
bool WriteWhole(int textFd, int pageFd, const PageJob &job, const JobRules &rules,
                JobBuffers &buffers, JobResult &result, const struct stat *opened = nullptr)
{
    TextReader reader(textFd, {buffers.Read.get(), TextReader::kDefaultBufferSize});
    TextWriter writer(pageFd, {buffers.Write.get(), TextWriter::kDefaultBufferSize});
    reader.Watch(rules.Control, buffers.Worker);
    result.Reading = WritePage(reader, writer, rules.Options, job.Nav.Empty() ? nullptr : &job.Nav);
    // A cancelled page goes the way of a failed one: it never takes its place.
    if (rules.Control && rules.Control->CancelRequested()) {
        result = Stopped();
        return false;
    }
    const bool written = writer.Flush();
    const int error = errno;
    // A text that changed while it was read matches no state of it.
    const bool readFailed =
        reader.Failed() || (opened && reader.ChangedSince(*opened, job.TextPath));
    if (readFailed)
        result = Failure(kReadFailedText, job.TextPath, 0);
    else if (!written)
        result = Failure(kWriteFailedText, job.PagePath, error);
    return !readFailed && written;
}

// The page goes to standard output, at the item's turn. A page whose
// character set is decided from the text may have to start over, which a
// pipe cannot: it is written to an anonymous file first then.
JobResult WriteToStandardOutput(int textFd, const PageJob &job, const JobRules &rules,
                                JobBuffers &buffers, const std::function<bool()> &waitTurn)
{
    JobResult result;
    if (!waitTurn())
        return Stopped();
    const bool mayStartOver =
        (rules.Options.Charset == kAutoCharset && !rules.Options.NoMarkup) || rules.Options.Html5;
    if (!mayStartOver || ::lseek(1, 0, SEEK_CUR) >= 0) {
        WriteWhole(textFd, 1, job, rules, buffers, result);
        return result;
    }
    Descriptor page(AnonymousFile());
    if (page.Get() < 0)
        return Failure(kWriteFailedText, job.PagePath, errno);
    if (!WriteWhole(textFd, page.Get(), job, rules, buffers, result))
        return result;
    if (::lseek(page.Get(), 0, SEEK_SET) != 0 ||
        !CopyAll(page.Get(), 1, buffers.Read.get(), TextReader::kDefaultBufferSize))
        return Failure(kWriteFailedText, job.PagePath, errno);
    return result;
}

// An existing page left as it is; for a contents page, with its title.
JobResult Kept(const PageFolder &folder, const std::string &name, const PageJob &job,
               const JobRules &rules, const struct stat &text)
{
    JobResult kept{JobResult::Outcome::Kept, nullptr, job.PagePath, 0, nullptr, {}};
    if (rules.Options.IndexName.empty())
        return kept;
    kept.TextSize = static_cast<std::uint64_t>(text.st_size);
    // Only a regular file is opened: a link to a device is not even touched.
    struct stat st;
    if (::fstatat(folder.Fd(), name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode))
        return kept;
    const Descriptor page(
        ::openat(folder.Fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (page.Get() >= 0 && ::fstat(page.Get(), &st) == 0 && S_ISREG(st.st_mode))
        kept.Title = ReadPageTitle(page.Get());
    return kept;
}

// The worker's folder for a page in `path`: the one open already, unless a
// pending page still uses it for another folder.
PageFolder *FolderFor(const std::string &path, JobBuffers &buffers)
{
    std::shared_ptr<PageFolder> &folder = buffers.Folder;
    if (!folder || (folder.use_count() > 1 && folder->Path() != path))
        folder = std::make_shared<PageFolder>();
    return folder->Open(path) ? folder.get() : nullptr;
}

JobResult WriteToPageFile(int textFd, const struct stat &text, const PageJob &job,
                          const JobRules &rules, JobBuffers &buffers)
{
    int error = 0;
    const PathParts place = SplitPath(job.PagePath);
    if (job.CreateFolders && !MakeFolders(place.Folder, error))
        return Failure(kCannotCreatePage, job.PagePath, error);
    auto pending = std::make_shared<PendingPage>();
    pending->Text = {text.st_dev, text.st_ino};
    if (rules.Guard)
        pending->PlacedAtOpen = rules.Guard->PagesPlaced();
    PageFolder *folder = FolderFor(place.Folder, buffers);
    PageFile &page = pending->File;
    if (!folder || !page.Open(*folder, place.Name))
        return Failure(kCannotCreatePage, job.PagePath, errno);
    pending->Folder = buffers.Folder;
    if (page.Existing() != PageFile::Entry::None && rules.NoClobber)
        return Kept(*folder, place.Name, job, rules, text);
    if (rules.Guard)
        if (const auto refusal = rules.Guard->Check(pending->Text, page))
            return Failure(kCannotCreatePage, job.PagePath, *refusal);
    if (!page.Create())
        return Failure(kCannotCreatePage, job.PagePath, errno);
    JobResult result;
    if (!WriteWhole(textFd, page.Fd(), job, rules, buffers, result, &text))
        return result;
    result.Page = std::move(pending);
    if (!rules.Options.IndexName.empty()) {
        result.Title = ReadPageTitle(page.Fd());
        result.TextSize = static_cast<std::uint64_t>(text.st_size);
    }
    return result;
}

} // namespace

JobBuffers::JobBuffers(int worker)
    : Worker(worker), Read(new char[TextReader::kDefaultBufferSize]),
      Write(new char[TextWriter::kDefaultBufferSize])
{}

JobBuffers::~JobBuffers() = default;

JobResult RunPageJob(const PageJob &job, const JobRules &rules, JobBuffers &buffers,
                     const std::function<bool()> &waitTurn)
{
    int error = 0;
    const char *reason = nullptr;
    struct stat text
    {
    };
    const Descriptor textFd(
        job.FromStandardInput
            ? OpenStandardInput(buffers.Read.get(), TextReader::kDefaultBufferSize, error)
            : OpenTextFile(job.TextPath, text, error));
    if (textFd.Get() < 0) {
        // A FIFO, socket or device is no text, whatever the system calls it.
        if (error == EINVAL)
            reason = kNotRegularReason;
        return Failure(kCannotOpenText, job.TextPath, reason ? 0 : error, reason);
    }
    if (rules.Control && !job.FromStandardInput)
        rules.Control->SetTextSize(buffers.Worker, static_cast<std::uint64_t>(text.st_size));
    if (job.FromStandardInput)
        return WriteToStandardOutput(textFd.Get(), job, rules, buffers, waitTurn);
    return WriteToPageFile(textFd.Get(), text, job, rules, buffers);
}

JobResult CommitPage(JobResult result, const PageJob &job, const JobRules &rules)
{
    if (!result.Page)
        return result;
    PendingPage &pending = *result.Page;
    if (rules.Guard)
        if (const auto refusal =
                rules.Guard->Claim(pending.Text, pending.File, pending.PlacedAtOpen))
            return Failure(kCannotCreatePage, job.PagePath, *refusal);
    struct stat written
    {
    };
    if (rules.Guard && rules.Guard->TracksWrittenFiles())
        ::fstat(pending.File.Fd(), &written);
    const PageFile::CommitResult commit = pending.File.Commit();
    const int error = errno;
    if (commit == PageFile::CommitResult::Done && rules.Guard)
        rules.Guard->Written(pending.Text, pending.File, {written.st_dev, written.st_ino});
    result.Page.reset();
    switch (commit) {
    case PageFile::CommitResult::CloseFailed:
        return Failure(kWriteFailedText, job.PagePath, error);
    case PageFile::CommitResult::ReplaceFailed:
        return Failure(kCannotCreatePage, job.PagePath, error);
    case PageFile::CommitResult::Done:
        break;
    }
    return result;
}
