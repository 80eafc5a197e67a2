#include "tempnames.h"

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <vector>

namespace {

struct Entry
{
    int FolderFd = -1;
    std::string Name; // empty: a free entry
};

std::mutex gLock;
std::vector<Entry> gEntries;
int gCount = 0;

// A child made by fork() while another thread held the lock would wait for
// ever: the lock is taken around the fork and released on both sides. The
// forking thread takes no signal meanwhile, as a handler that cleans up in
// the thread it interrupts would wait for that lock.
thread_local sigset_t tMaskBeforeFork;

void TakeForFork()
{
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &tMaskBeforeFork);
    gLock.lock();
}

void ReleaseAfterFork()
{
    gLock.unlock();
    ::pthread_sigmask(SIG_SETMASK, &tMaskBeforeFork, nullptr);
}

const bool gForkSafe = [] {
    ::pthread_atfork(TakeForFork, ReleaseAfterFork, ReleaseAfterFork);
    return true;
}();

} // namespace

TempNames::Hold::Hold() : FLock(gLock) {}

TempNames::Hold::~Hold() = default;

int TempNames::Add(int folderFd, const std::string &name)
{
    ++gCount;
    for (std::size_t i = 0; i < gEntries.size(); ++i) {
        if (gEntries[i].Name.empty()) {
            gEntries[i] = {folderFd, name};
            return static_cast<int>(i);
        }
    }
    gEntries.push_back({folderFd, name});
    return static_cast<int>(gEntries.size() - 1);
}

void TempNames::Remove(int entry)
{
    if (entry < 0 || static_cast<std::size_t>(entry) >= gEntries.size() ||
        gEntries[entry].Name.empty())
        return;
    gEntries[entry].Name.clear();
    --gCount;
}

int TempNames::Count()
{
    std::lock_guard lock(gLock);
    return gCount;
}

void TempNames::RemoveAllAndHold()
{
    gLock.lock();
    for (Entry &entry : gEntries) {
        if (!entry.Name.empty())
            ::unlinkat(entry.FolderFd, entry.Name.c_str(), 0);
        entry.Name.clear();
    }
    gCount = 0;
}

void TempNames::Release()
{
    gLock.unlock();
}
