// The contents page of a large batch: 100,000 texts in one folder.
//
// 1. The contents page alone, as a run writes it once every page has taken
//    its place (BatchIndex::WriteContentsPages), against a baseline in the
//    same run: writing a file as large with plain 64 KiB writes.
// 2. txt2htm over the whole batch with and without --index (and --nav), each
//    run writing new pages: wall-clock time and peak resident memory, so that
//    what the contents page adds to a run shows as a difference and a ratio.
// Wall-clock times; the best of several rounds counts.

#include "batchindex.h"
#include "orderedrun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 3;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SaveFile(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::perror(path.c_str());
        std::exit(1);
    }
    ::close(fd);
}

class BatchItems : public RunItems
{
public:
    explicit BatchItems(std::vector<std::string> texts) : FTexts(std::move(texts)) {}
    std::size_t Count() const override { return FTexts.size(); }
    RunItem Item(std::size_t index) const override
    {
        const std::string &text = FTexts[index];
        return {{text, text.substr(0, text.size() - 3) + "htm"}, std::nullopt};
    }

private:
    std::vector<std::string> FTexts;
};

class QuietReport : public RunReport
{
public:
    void Placed(const PageJob &, const JobResult &result) override
    {
        if (result.Outcome == JobResult::Outcome::Failed) {
            std::fprintf(stderr, "%s: %s\n", result.Path.c_str(), result.Message);
            std::exit(1);
        }
    }
};

// Writes the contents page of `items` whose pages all took their place, each
// with a title of a typical chapter's length; its time and size.
std::pair<double, std::size_t> TimeContentsPage(const BatchItems &items, const std::string &folder)
{
    JobRules rules;
    rules.Options.IndexName = kDefaultIndexName;
    BatchIndex index(items, rules);
    QuietReport report;
    if (!index.CheckPlaces(report))
        std::exit(1);
    for (std::size_t i = 0; i < items.Count(); ++i) {
        JobResult placed;
        placed.Title = "第" + std::to_string(i + 1) + "章&nbsp;在路上";
        placed.TextSize = 4096;
        index.Placed(i, items.Item(i).Job, placed);
    }
    ::sync();
    const double start = Now();
    index.WriteContentsPages(report);
    const double seconds = Now() - start;
    const std::size_t size = std::filesystem::file_size(folder + "/index.htm");
    std::filesystem::remove(folder + "/index.htm");
    return {seconds, size};
}

double TimePlainWrite(const std::string &path, std::size_t size)
{
    const std::string block(64 * 1024, 'x');
    ::sync();
    const double start = Now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t done = 0; done < size; done += block.size())
        if (::write(fd, block.data(), std::min(block.size(), size - done)) < 0)
            std::exit(1);
    ::close(fd);
    const double seconds = Now() - start;
    std::filesystem::remove(path);
    return seconds;
}

struct RunFigures
{
    double Seconds;
    long PeakKiB;
};

// Every page of the folder removed: each run writes new pages, as replacing
// 100,000 pages costs several times as much as writing them.
void RemovePages(const std::string &folder)
{
    std::vector<std::filesystem::path> pages;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".htm")
            pages.push_back(entry.path());
    for (const auto &page : pages)
        std::filesystem::remove(page);
}

RunFigures RunTool(const std::string &list, const std::vector<std::string> &options)
{
    const double start = Now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<std::string> args{TXT2HTM_PATH, "--files-from=" + list};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char *> argv;
        for (std::string &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(TXT2HTM_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "txt2htm failed\n");
        std::exit(1);
    }
    return {Now() - start, usage.ru_maxrss};
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    std::string dir = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = dir + "/texts", list = dir + "/list";
    std::filesystem::create_directory(folder);
    std::vector<std::string> texts;
    std::string names;
    for (int i = 0; i < count; ++i) {
        texts.push_back(folder + "/chapter " + std::to_string(i + 1) + ".txt");
        SaveFile(texts.back(), "第" + std::to_string(i + 1) + "章 在路上\r\n正文。\r\n");
        names += texts.back() + '\n';
    }
    SaveFile(list, names);
    const BatchItems items(texts);
    std::printf("%d texts in one folder; wall-clock time, best of %d rounds\n", count, kRounds);

    double contents = 1e30;
    std::size_t pageSize = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto [seconds, size] = TimeContentsPage(items, folder);
        contents = std::min(contents, seconds);
        pageSize = size;
    }
    double floor = 1e30;
    for (int round = 0; round < kRounds; ++round)
        floor = std::min(floor, TimePlainWrite(dir + "/floor", pageSize));
    std::printf("  contents page alone      %7.3f s  (%.1f MiB; a plain write of as many bytes "
                "%.3f s, %.1fx)\n",
                contents, pageSize / 1048576.0, floor, contents / floor);

    const std::vector<std::pair<const char *, std::vector<std::string>>> runs = {
        {"txt2htm", {}},
        {"txt2htm --index", {"--index"}},
        {"txt2htm --index --nav", {"--index", "--nav"}},
    };
    RunFigures best[3];
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t k = 0; k < runs.size(); ++k) {
            RemovePages(folder);
            ::sync();
            const RunFigures figures = RunTool(list, runs[k].second);
            if (round == 0 || figures.Seconds < best[k].Seconds)
                best[k] = figures;
        }
    for (std::size_t k = 0; k < runs.size(); ++k)
        std::printf("  %-24s %7.3f s  %5.2f of txt2htm   peak memory %6.1f MiB (+%.1f MiB)\n",
                    runs[k].first, best[k].Seconds, best[k].Seconds / best[0].Seconds,
                    best[k].PeakKiB / 1024.0, (best[k].PeakKiB - best[0].PeakKiB) / 1024.0);
    std::filesystem::remove_all(dir);
    return 0;
}
