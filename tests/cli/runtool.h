#pragma once

// Runs the built txt2htm for a test and collects what it left.

#include "tempdir.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct Outcome
{
    int Exit = -1;
    std::string Out, Err;
};

// How standard input and output are connected; the last two leave standard
// output closed.
enum class Streams { Files, Pipes, FileInClosedOut, PipeInClosedOut };

inline std::string ReadAllFrom(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

// Runs `txt2htm -v a.txt` in `folder` with standard output on /dev/full
// (every write fails) and standard error in the file "err" there; returns
// the wait status.
inline int RunVerboseIntoFullOutput(const TempDir &folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int full = ::open("/dev/full", O_WRONLY);
        const int err = ::open(folder.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(full, 1);
        ::dup2(err, 2);
        if (::chdir(folder.Path().c_str()) != 0)
            ::_exit(127);
        ::execl(TXT2HTM_PATH, TXT2HTM_PATH, "-v", "a.txt", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Runs the built txt2htm in `folder` with `args`, `input` on its standard
// input (files, or pipes fed and drained while it runs).
inline Outcome RunTool(const TempDir &folder, std::vector<std::string> args,
                       const std::string &input = "", Streams streams = Streams::Files,
                       uid_t user = static_cast<uid_t>(-1), gid_t group = static_cast<gid_t>(-1))
{
    TempDir files;
    const std::string in = files.Path("in"), out = files.Path("out"), err = files.Path("err");
    WriteFile(in, input);
    int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1};
    const bool pipes = streams == Streams::Pipes || streams == Streams::PipeInClosedOut;
    if (pipes && (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0))
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int inFd = pipes ? inPipe[0] : ::open(in.c_str(), O_RDONLY);
        const int outFd =
            pipes ? outPipe[1] : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        if (pipes) {
            for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]})
                ::close(fd);
        }
        if (streams == Streams::FileInClosedOut || streams == Streams::PipeInClosedOut)
            ::close(1);
        // Another user, after the streams are open.
        if (user != static_cast<uid_t>(-1) &&
            (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
            ::_exit(126);
        if (::chdir(folder.Path().c_str()) != 0)
            ::_exit(127);
        std::vector<char *> argv{const_cast<char *>(TXT2HTM_PATH)};
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(TXT2HTM_PATH, argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    if (pipes) {
        ::close(inPipe[0]);
        ::close(outPipe[1]);
        std::thread feeder([&] {
            std::signal(SIGPIPE, SIG_IGN);
            for (std::size_t at = 0; at < input.size();) {
                const ssize_t put = ::write(inPipe[1], input.data() + at, input.size() - at);
                if (put <= 0)
                    break;
                at += put;
            }
            ::close(inPipe[1]);
        });
        outcome.Out = ReadAllFrom(outPipe[0]);
        ::close(outPipe[0]);
        feeder.join();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!pipes)
        outcome.Out = ReadFile(out);
    outcome.Err = ReadFile(err);
    return outcome;
}

inline std::set<std::string> Listing(const TempDir &dir)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    return names;
}
