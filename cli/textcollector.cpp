/*
 * Builds the run's list of items from the command line. The FILE arguments come first, then the
 * names read by ReadFilesFrom, and each goes through AddArgument. With -r, a folder is walked by
 * AddFolder; anything else becomes a text job in AddText. Entries that cannot be looked at become
 * items that already carry a failed JobResult, made by AddFailure, so they keep their place in the
 * order. Only a --files-from list that cannot be read stops Collect, with FProblem set.
 */
#include "textcollector.h"

#include "pagefilename.h"
#include "pathparts.h"
#include "standardstreams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engineText;

namespace {

bool HasTxtExtension(const std::string &name)
{
    // The name must be longer than ".txt" itself: "a.TXT" has size 5, name[1] is '.', and "TXT" is
    // lowercased to "txt".
    if (name.size() <= 4 || name[name.size() - 4] != '.')
        return false;
    std::string ext = name.substr(name.size() - 3);
    for (char &c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == "txt";
}

std::string Joined(const std::string &folder, const std::string &name)
{
    // An empty folder gives the bare name; "out/" and "out" both join with "a" to give "out/a".
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The names in a folder, sorted byte by byte; false (errno set) if it cannot
// be read.
bool ListFolder(const std::string &folder, std::vector<std::string> &names)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    // readdir returns null both at the end and on an error, so only errno tells them apart.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    // Saved before closedir and sort, which may change errno, and restored so the caller's
    // AddFailure reports the read error.
    const int error = errno;
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    errno = error;
    return error == 0;
}

bool ReadAll(int fd, std::string &bytes)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ReadSome(fd, buffer, sizeof buffer);
        // A read of 0 is the end of input and gives true; a negative one is an error, and errno is
        // left for the caller.
        if (got <= 0)
            return got == 0;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

std::string FailureLine(const std::string &path, const std::string &message, int error,
                        const char *reason)
{
    std::string line = "txt2htm: " + path + ": " + Tr(message.c_str());
    // A reason wins over error; with error 0 and no reason, no parentheses are added.
    if (reason)
        line += std::string(" (") + reason + ")";
    else if (error != 0)
        line += std::string(" (") + std::strerror(error) + ")";
    return line;
}

std::string FailureLine(const JobResult &result)
{
    return FailureLine(result.Path, result.Message, result.Error, result.Reason);
}

bool TextCollector::Collect()
{
    for (const std::string &file : FLine.Files)
        AddArgument(file);
    if (!FLine.FilesFrom.empty()) {
        std::vector<std::string> names;
        if (!ReadFilesFrom(names))
            return false;
        for (const std::string &name : names)
            AddArgument(name);
    }
    return true;
}

bool TextCollector::ReadFilesFrom(std::vector<std::string> &names)
{
    const bool standardInput = FLine.FilesFrom == "-";
    const int fd = standardInput ? 0 : ::open(FLine.FilesFrom.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes;
    // If open failed, fd is -1, nothing is read, and errno is open's.
    const bool read = fd >= 0 && ReadAll(fd, bytes);
    const int error = errno;
    // Only fd > 0 is closed, so standard input (fd 0) stays open.
    if (fd > 0)
        ::close(fd);
    if (!read) {
        FProblem = FailureLine(FLine.FilesFrom, kCannotOpenText, error);
        return false;
    }
    const char separator = FLine.NullSeparated ? '\0' : '\n';
    // Empty entries are skipped: "a\n\nb" gives "a" and "b", and a last name without a separator
    // is still taken.
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find(separator, at);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > at)
            names.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

void TextCollector::AddArgument(const std::string &path)
{
    struct stat st;
    // "-" is never passed to stat; a path that stat cannot see, or that is no folder, is added as
    // a text.
    if (FLine.Recursive && path != "-" && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        AddFolder(path, path);
    else
        AddText(path, SplitPath(path).Name);
}

// Every .txt file under `folder`, which lies under the argument `root`. What
// cannot be looked at, and a .txt name that is no regular file (a FIFO, a
// socket, a device, a link that leads nowhere), is a failure in its place.
void TextCollector::AddFolder(const std::string &root, const std::string &folder)
{
    std::vector<std::string> names;
    if (!ListFolder(folder, names)) {
        AddFailure(folder, errno);
        return;
    }
    // Example: with root "docs" and path "docs/sub/a.txt", Joined(root, "") is "docs/", so the
    // page name below becomes "sub/a.txt".
    for (const std::string &name : names) {
        const std::string path = Joined(folder, name);
        struct stat link, target;
        // lstat is used so that a symbolic link is seen as a link rather than as its target.
        if (::lstat(path.c_str(), &link) != 0) {
            AddFailure(path, errno);
            continue;
        }
        if (S_ISDIR(link.st_mode)) {
            AddFolder(root, path);
            continue;
        }
        if (!HasTxtExtension(name))
            continue;
        target = link;
        // Only a link is followed here; a link that leads nowhere fails.
        if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) != 0) {
            AddFailure(path, errno);
            continue;
        }
        // Symbolic links to folders are not followed.
        if (S_ISDIR(target.st_mode))
            continue;
        if (!S_ISREG(target.st_mode)) {
            AddFailure(path, 0, kNotRegularReason);
            continue;
        }
        // Below the root, as the output folder mirrors it.
        AddText(path, path.substr(Joined(root, "").size()));
    }
}

void TextCollector::AddFailure(const std::string &path, int error, const char *reason)
{
    JobResult failure;
    failure.Outcome = JobResult::Outcome::Failed;
    failure.Message = kCannotOpenText;
    failure.Path = path;
    failure.Error = error;
    failure.Reason = reason;
    // The failed item uses the path as both text and page, and carries its result with it.
    FItems.push_back({{path, path}, std::move(failure)});
}

void TextCollector::AddText(const std::string &text, const std::string &pageName)
{
    PageJob job{text, text};
    // A text from standard input keeps "-" as its page path.
    if (text == "-") {
        job.FromStandardInput = true;
    } else {
        // Without -o, the page goes beside its text. With -o "out", the page name "sub/a.txt" goes
        // under "out", and folders are created only then, since that name may hold subfolders.
        job.PagePath = FLine.OutputDir.empty() ? PageFileName(text)
                                               : Joined(FLine.OutputDir, PageFileName(pageName));
        job.CreateFolders = !FLine.OutputDir.empty();
    }
    FItems.push_back({job, std::nullopt});
}
