#include "fusemount.h"
#include "scopedenvironment.h"
#include "tempdir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The slowed tool, running in `folder`, its standard error on a pipe.
class RunningTool
{
public:
    RunningTool(const std::string &folder, std::vector<std::string> args, const char *throttleUs)
    {
        args.insert(args.begin(), TXT2HTM_THROTTLED_PATH);
        Start(folder, std::move(args), throttleUs, false);
    }
    RunningTool(const TempDir &folder, std::vector<std::string> args, const char *throttleUs)
        : RunningTool(folder.Path(), std::move(args), throttleUs)
    {}
    // A shell running `script` (which calls the slowed tool as "$0") in a
    // process group of its own, as a terminal's foreground job.
    struct Shell
    {
    };
    RunningTool(Shell, const TempDir &folder, const std::string &script, const char *throttleUs)
    {
        Start(folder.Path(), {"/bin/bash", "-c", script, TXT2HTM_THROTTLED_PATH}, throttleUs, true);
    }
    ~RunningTool()
    {
        if (FPid > 0 && !FDone) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FErr >= 0)
            ::close(FErr);
    }

    // Reads standard error until it holds `text`, for at most 20 s.
    bool WaitFor(const std::string &text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Err.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || ReadSome(100) < 0)
                return false;
        }
        return true;
    }
    // The exit status, once standard error has been read to its end.
    int Wait()
    {
        while (ReadSome(20000) > 0) {
        }
        int status = 0;
        ::waitpid(FPid, &status, 0);
        FDone = true;
        FEndSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The signal that ended the tool, 0 if none.
    int EndSignal() const { return FEndSignal; }
    void Signal(int signal) { ::kill(FPid, signal); }
    // As Ctrl+C on a terminal: to every process of the group.
    void SignalGroup(int signal) { ::kill(-FPid, signal); }

    std::string Err;

private:
    void Start(const std::string &folder, std::vector<std::string> command, const char *throttleUs,
               bool ownGroup)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            if (ownGroup)
                ::setpgid(0, 0);
            // An interrupt must reach the tool however the tests were started
            // (a shell ignores it in background jobs).
            std::signal(SIGINT, SIG_DFL);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::setenv("QM_THROTTLE_US", throttleUs, 1);
            if (::chdir(folder.c_str()) != 0)
                ::_exit(127);
            std::vector<char *> argv;
            for (auto &a : command)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // The group exists before any signal is sent to it.
        if (ownGroup)
            ::setpgid(FPid, FPid);
        ::close(fds[1]);
        FErr = fds[0];
    }

    // 1 when bytes came, 0 when none came within `ms`, -1 at the end.
    int ReadSome(int ms)
    {
        pollfd p{FErr, POLLIN, 0};
        if (::poll(&p, 1, ms) == 0)
            return 0;
        char buffer[4096];
        const ssize_t n = ::read(FErr, buffer, sizeof buffer);
        if (n <= 0)
            return -1;
        Err.append(buffer, n);
        return 1;
    }

    pid_t FPid = -1;
    int FErr = -1;
    bool FDone = false;
    int FEndSignal = 0;
};

std::set<std::string> Listing(const TempDir &dir)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

// 4 MiB: 64 chunks, some seconds with the engine slowed down.
const std::string kBigText = std::string(4 * 1024 * 1024 - 1, 'x') + "\n";
const std::string kOldPage = "old page\r\n";

// One worker takes the signal in the run's own thread, two in a thread of
// the signals' own. Once it has cleaned up, the tool ends by the interrupt
// itself, not by an exit status (a shell shows 130 either way, but goes on
// with its script after an exit status).
TEST(Txt2htmProgress, InterruptDiscardsTheCurrentPageAndEndsByTheSignal)
{
    for (const char *jobs : {"-j1", "-j2"}) {
        TempDir dir;
        WriteFile(dir.Path("a.txt"), "first\n");
        WriteFile(dir.Path("big.txt"), kBigText);
        WriteFile(dir.Path("big.htm"), kOldPage);
        WriteFile(dir.Path("c.txt"), "last\n");
        RunningTool tool(dir, {jobs, "--progress", "a.txt", "big.txt", "c.txt"}, "50000");
        ASSERT_TRUE(tool.WaitFor("[2/3] big.txt")) << jobs << tool.Err;
        tool.Signal(SIGINT);
        EXPECT_EQ(tool.Wait(), -1) << jobs;
        EXPECT_EQ(tool.EndSignal(), SIGINT) << jobs;
        EXPECT_NE(tool.Err.find("txt2htm: 转换已取消: 已写入 1 个htm文件\n"), std::string::npos)
            << jobs << tool.Err;
        // The page written before stays, the old page is untouched, nothing else.
        EXPECT_EQ(ReadFile(dir.Path("big.htm")), kOldPage) << jobs;
        EXPECT_EQ(Listing(dir),
                  (std::set<std::string>{"a.txt", "a.htm", "big.txt", "big.htm", "c.txt"}))
            << jobs;
    }
}

// The cancel message in English, when the user's language is.
TEST(Txt2htmProgress, InterruptIsReportedInTheUsersLanguage)
{
    ScopedEnvironment english({{"LANGUAGE", "en"}, {"LC_ALL", nullptr}, {"LANG", "en_US.UTF-8"}});
    TempDir dir;
    WriteFile(dir.Path("a.txt"), "first\n");
    WriteFile(dir.Path("big.txt"), kBigText);
    RunningTool tool(dir, {"--progress", "a.txt", "big.txt"}, "50000");
    ASSERT_TRUE(tool.WaitFor("[2/2] big.txt")) << tool.Err;
    tool.Signal(SIGINT);
    EXPECT_EQ(tool.Wait(), -1);
    EXPECT_EQ(tool.EndSignal(), SIGINT);
    EXPECT_NE(tool.Err.find("txt2htm: Conversion cancelled: htm files written: 1\n"),
              std::string::npos)
        << tool.Err;
}

// Ctrl+C reaches the whole foreground job: a shell running a loop and the
// tool. The tool cleans up and ends by the interrupt, so the shell stops the
// loop instead of running the tool again.
TEST(Txt2htmProgress, InterruptStopsTheCallingScript)
{
    TempDir dir;
    WriteFile(dir.Path("big.txt"), kBigText);
    RunningTool shell(RunningTool::Shell{}, dir,
                      "for i in 1 2 3; do echo $i >> ran; \"$0\" --progress big.txt; done",
                      "50000");
    ASSERT_TRUE(shell.WaitFor("[1/1] big.txt")) << shell.Err;
    shell.SignalGroup(SIGINT);
    EXPECT_EQ(shell.Wait(), -1);
    EXPECT_EQ(shell.EndSignal(), SIGINT);
    EXPECT_EQ(ReadFile(dir.Path("ran")), "1\n");
    EXPECT_EQ(std::count(shell.Err.begin(), shell.Err.end(), '\n'), 1) << shell.Err;
    EXPECT_NE(shell.Err.find("txt2htm: 转换已取消: 已写入 0 个htm文件\n"), std::string::npos)
        << shell.Err;
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"big.txt", "ran"}));
}

// Waits until `path` exists, for at most 20 s.
bool WaitForFile(const std::string &path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ::poll(nullptr, 0, 5);
    }
    return true;
}

// With two workers, items are counted as they are done, not as they are
// taken: an interrupt during the last text, taken while earlier pages still
// waited for their turn, is still reported as a cancel.
TEST(Txt2htmProgress, InterruptInParallelCountsThePagesInPlace)
{
    TempDir dir;
    WriteFile(dir.Path("m0.txt"), std::string(512 * 1024, 'm')); // 8 chunks
    WriteFile(dir.Path("s1.txt"), "one\n");
    WriteFile(dir.Path("s2.txt"), "two\n");
    WriteFile(dir.Path("big3.txt"), kBigText);
    WriteFile(dir.Path("big3.htm"), kOldPage);
    RunningTool tool(dir, {"-j2", "m0.txt", "s1.txt", "s2.txt", "big3.txt"}, "50000");
    ASSERT_TRUE(WaitForFile(dir.Path("s2.htm")));
    tool.Signal(SIGINT);
    EXPECT_EQ(tool.Wait(), -1);
    EXPECT_EQ(tool.EndSignal(), SIGINT);
    EXPECT_EQ(tool.Err, "txt2htm: 转换已取消: 已写入 3 个htm文件\n");
    EXPECT_EQ(ReadFile(dir.Path("big3.htm")), kOldPage);
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"m0.txt", "m0.htm", "s1.txt", "s1.htm", "s2.txt",
                                                   "s2.htm", "big3.txt", "big3.htm"}));
}

TEST(Txt2htmProgress, InterruptBeforeAnyPageLeavesNoPage)
{
    TempDir dir;
    WriteFile(dir.Path("big.txt"), kBigText);
    RunningTool tool(dir, {"--progress", "big.txt"}, "50000");
    ASSERT_TRUE(tool.WaitFor("[1/1] big.txt")) << tool.Err;
    tool.Signal(SIGINT);
    EXPECT_EQ(tool.Wait(), -1);
    EXPECT_EQ(tool.EndSignal(), SIGINT);
    EXPECT_NE(tool.Err.find("已写入 0 个htm文件"), std::string::npos) << tool.Err;
    EXPECT_EQ(Listing(dir), std::set<std::string>{"big.txt"});
}

TEST(Txt2htmProgress, ProgressLineShowsTheItemAndIsClearedAtTheEnd)
{
    TempDir dir;
    WriteFile(dir.Path("big.txt"), kBigText);
    RunningTool tool(dir, {"--progress", "big.txt"}, "10000");
    ASSERT_TRUE(tool.WaitFor("\r[1/1] big.txt  ")) << tool.Err;
    EXPECT_EQ(tool.Wait(), 0);
    // Nothing but progress lines, the last one blanked out.
    EXPECT_EQ(tool.Err.find('\n'), std::string::npos);
    EXPECT_EQ(tool.Err.back(), '\r');
    EXPECT_TRUE(Exists(dir.Path("big.htm")));
}

TEST(Txt2htmProgress, NoProgressLineWhenRedirectedWithoutTheOption)
{
    TempDir dir;
    WriteFile(dir.Path("big.txt"), kBigText);
    RunningTool tool(dir, {"big.txt"}, "10000");
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_EQ(tool.Err, "");
}

// While a long first text holds its turn, the other worker runs on through
// several folders, as far ahead as it may keep pages waiting, past a failure:
// what is left is what a serial run leaves.
TEST(Txt2htmProgress, WorkerAheadOfALongTextKeepsListOrder)
{
    const std::string bigText(16 * 1024 * 1024, 'x'); // 256 chunks
    const std::set<std::string> missing{"sub0/t40", "sub2/t10"};
    for (const bool keepGoing : {false, true}) {
        TempDir dir;
        std::vector<std::string> args{"-j2"};
        if (keepGoing)
            args.push_back("--keep-going");
        WriteFile(dir.Path("big.txt"), bigText);
        args.push_back("big.txt");
        std::vector<std::string> names;
        for (int folder = 0; folder < 3; ++folder) {
            const std::string sub = "sub" + std::to_string(folder);
            std::filesystem::create_directory(dir.Path(sub));
            for (int i = 0; i < 60; ++i) {
                names.push_back(sub + "/t" + std::to_string(i));
                if (!missing.count(names.back()))
                    WriteFile(dir.Path(names.back() + ".txt"), names.back());
                args.push_back(names.back() + ".txt");
            }
        }
        RunningTool tool(dir, args, "2000");
        EXPECT_EQ(tool.Wait(), 1);
        const std::string failure = ": 不能打开文件! (No such file or directory)\n";
        EXPECT_EQ(tool.Err, "txt2htm: sub0/t40.txt" + failure +
                                (keepGoing ? "txt2htm: sub2/t10.txt" + failure : ""));
        EXPECT_GT(ReadFile(dir.Path("big.htm")).size(), bigText.size());
        bool stopped = false;
        for (const std::string &name : names) {
            stopped = stopped || (!keepGoing && missing.count(name));
            const bool written = !stopped && !missing.count(name);
            ASSERT_EQ(Exists(dir.Path(name + ".htm")), written) << keepGoing << name;
            if (written) {
                EXPECT_NE(ReadFile(dir.Path(name + ".htm")).find(name), std::string::npos);
            }
        }
        for (int folder = 0; folder < 3; ++folder)
            for (const auto &entry :
                 std::filesystem::directory_iterator(dir.Path("sub" + std::to_string(folder))))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// The hidden names in `folder`: temporary names, and files that FUSE hides.
int HiddenNames(const std::string &folder)
{
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".");
    return count;
}

// Removes a trial's folder. On a FUSE mount a text the ended tool still read
// may not be released yet when it is removed: FUSE then keeps it as a hidden
// file until the release, and the folder is not empty for that while.
void RemoveOnceReleased(const std::string &folder)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code error;
    while (std::filesystem::remove_all(folder, error) == static_cast<std::uintmax_t>(-1) &&
           std::chrono::steady_clock::now() < deadline)
        ::poll(nullptr, 0, 20);
    ASSERT_FALSE(std::filesystem::exists(folder)) << folder << ": " << error.message();
}

// Where the file system has no unnamed files, every page has a hidden
// temporary name while it is written. With two workers, SIGTERM, SIGHUP or
// SIGINT while such names are there leaves each page old or new in full, and
// no hidden name: each trial in a folder of its own under `root`.
void SignalsWithTwoWorkersLeaveNoHiddenNames(const std::string &root, int trials)
{
    const std::string text(256 * 1024 - 1, 'x'); // 4 chunks
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        for (int trial = 0; trial < trials; ++trial) {
            const std::string where =
                "signal " + std::to_string(signal) + " trial " + std::to_string(trial);
            const std::string dir =
                root + "/" + std::to_string(signal) + "-" + std::to_string(trial);
            std::filesystem::create_directory(dir);
            std::vector<std::string> args{"-j2", "--no-markup"};
            for (int i = 0; i < 12; ++i) {
                const std::string name = "t" + std::to_string(10 + i);
                WriteFile(dir + "/" + name + ".txt", text + "\n");
                if (i % 2 != 0)
                    WriteFile(dir + "/" + name + ".htm", kOldPage);
                args.push_back(name + ".txt");
            }
            RunningTool tool(dir, args, "2000");
            // The signal comes while names are there, a little later in each trial.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            int seen = 0;
            while (seen <= trial % 5 && std::chrono::steady_clock::now() < deadline) {
                if (HiddenNames(dir) > 0)
                    ++seen;
                ::poll(nullptr, 0, 1);
            }
            ASSERT_GT(seen, 0) << where << ": no temporary name seen";
            tool.Signal(signal);
            const int exit = tool.Wait();
            EXPECT_TRUE(exit == 0 || tool.EndSignal() == signal) << where << " exit " << exit;
            // FUSE drops a file removed while open once the ended tool's
            // descriptors are released.
            const auto released = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (HiddenNames(dir) > 0 && std::chrono::steady_clock::now() < released)
                ::poll(nullptr, 0, 20);
            EXPECT_EQ(HiddenNames(dir), 0) << where;
            for (int i = 0; i < 12; ++i) {
                const std::string page = dir + "/t" + std::to_string(10 + i) + ".htm";
                if (!Exists(page))
                    continue;
                const std::string bytes = ReadFile(page);
                EXPECT_TRUE(bytes == kOldPage || bytes == text + "\r\n") << where << page;
            }
            RemoveOnceReleased(dir);
        }
    }
}

TEST(Txt2htmProgress, SignalsWithTwoWorkersLeaveNoTemporaryNames)
{
    ::setenv("QM_NO_UNNAMED_FILES", "1", 1);
    const TempDir dir;
    SignalsWithTwoWorkersLeaveNoHiddenNames(dir.Path(), 10);
    ::unsetenv("QM_NO_UNNAMED_FILES");
}

// A file system served by FUSE has no unnamed files, and keeps as a hidden
// file one removed at a moment it still holds it open.
TEST(Txt2htmProgress, SignalsWithTwoWorkersLeaveNoHiddenFileOnAFuseMount)
{
    const FuseMount mount;
    if (!mount.Mounted())
        GTEST_SKIP() << mount.SkipReason();
    SignalsWithTwoWorkersLeaveNoHiddenNames(mount.Path(), 10);
}

} // namespace
