#include "runsignals.h"

#include "runcontrol.h"
#include "tempnames.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

std::mutex gInstallLock;
bool gHandlersInstalled = false;
// The thread that takes the signals once it runs, and the process the
// handlers belong to.
pthread_t gSignalThread;
std::atomic<bool> gThreadRunning = false;
pid_t gOwner = 0;
struct sigaction gPrevious[kSignalCount];
bool gHandled[kSignalCount];
// The run that SIGINT cancels; it stays alive while a handler or the signal
// thread is at it (gTargetUsers).
std::atomic<RunControl *> gInterruptTarget = nullptr;
std::atomic<int> gTargetUsers = 0;

sigset_t Signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

int IndexOf(int signal)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal)
            return i;
    return -1;
}

// Ends the process with `signal` at its default action (async-signal-safe).
void EndByDefault(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
}

// Ends the process as the signal would have without our handler; where the
// process had a handler of its own, that handler runs instead.
void EndAsBefore(int signal)
{
    // Set before the handlers were, and left alone since.
    const struct sigaction previous = gPrevious[std::max(IndexOf(signal), 0)];
    if (previous.sa_handler == SIG_DFL) {
        EndByDefault(signal);
        return; // a signal whose default is to go on (none of these)
    }
    TempNames::Release();
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, nullptr, nullptr);
    else
        previous.sa_handler(signal);
}

// Asks the run to cancel where SIGINT is to cancel one.
bool CancelTarget()
{
    ++gTargetUsers;
    RunControl *target = gInterruptTarget.load();
    if (target)
        target->RequestCancel();
    --gTargetUsers;
    return target != nullptr;
}

// In the signal thread, or, before it runs, in the handler.
void Take(int signal)
{
    // An ignored signal may still come to sigwait(), where it is blocked: it
    // stays ignored.
    const int i = IndexOf(signal);
    if (i < 0 || !gHandled[i])
        return;
    if (signal == SIGINT && CancelTarget())
        return;
    TempNames::RemoveAllAndHold();
    EndAsBefore(signal);
}

// Once the signal thread runs, a thread that does not block the signals
// hands them on to it (async-signal-safe: one pthread_kill). Before, the
// handler takes the signal itself: no named temporary file is in flight
// then, and what it does is async-signal-safe but for the clean-up, which
// waits for a Hold of another thread at most. A child made by fork() that
// takes the signal before it has forgotten the handler ends as the signal
// would end it.
extern "C" void HandOn(int signal)
{
    if (::getpid() != gOwner) {
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        ::sigaction(signal, &fallback, nullptr);
        ::raise(signal);
        return;
    }
    const int saved = errno;
    if (gThreadRunning)
        ::pthread_kill(gSignalThread, signal);
    else
        Take(signal);
    errno = saved;
}

// Blocks the signals (as it was started with them blocked) and waits for them.
void SignalThread()
{
    const sigset_t signals = Signals();
    for (;;) {
        int signal = 0;
        if (::sigwait(&signals, &signal) == 0)
            Take(signal);
    }
}

// A child made by fork() has no signal thread: it starts over with the
// handling it had before, and installs again when it runs.
void ForgetInChild()
{
    for (int i = 0; i < kSignalCount; ++i)
        if (gHandled[i])
            ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gHandlersInstalled = false;
    gThreadRunning = false;
}

// Once per process (again in a child made by fork()). The caller holds
// gInstallLock with the signals blocked, so no handler of this thread waits
// for it.
void InstallHandlersOnce()
{
    if (gHandlersInstalled)
        return;
    static const bool forkHandled = [] {
        return ::pthread_atfork(nullptr, nullptr, ForgetInChild) == 0;
    }();
    (void)forkHandled;
    gOwner = ::getpid();
    gHandlersInstalled = true;
    struct sigaction action = {};
    action.sa_handler = HandOn;
    sigemptyset(&action.sa_mask);
    // Reads and writes go on after the handler.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        gHandled[i] = false;
        // A signal that is ignored ends nothing: leave it so.
        if (::sigaction(kSignals[i], nullptr, &gPrevious[i]) != 0 ||
            gPrevious[i].sa_handler == SIG_IGN)
            continue;
        gHandled[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

} // namespace

void RunSignals::Install()
{
    // The thread starts with the signals blocked, so they wait for sigwait().
    const Blocked blocked;
    std::lock_guard lock(gInstallLock);
    InstallHandlersOnce();
    if (gThreadRunning)
        return;
    std::thread thread(SignalThread);
    gSignalThread = thread.native_handle();
    thread.detach();
    gThreadRunning = true;
}

void RunSignals::CancelOnInterrupt(RunControl *control)
{
    if (control) {
        const Blocked blocked;
        std::lock_guard lock(gInstallLock);
        InstallHandlersOnce();
    }
    gInterruptTarget = control;
    // A handler of another thread may still be at the run that was set.
    while (!control && gTargetUsers != 0)
        std::this_thread::yield();
}

void RunSignals::EndByInterrupt()
{
    {
        std::lock_guard lock(gInstallLock);
        if (gHandlersInstalled && gPrevious[IndexOf(SIGINT)].sa_handler != SIG_DFL)
            return;
    }
    EndByDefault(SIGINT);
}

RunSignals::Blocked::Blocked()
{
    const sigset_t signals = Signals();
    ::pthread_sigmask(SIG_BLOCK, &signals, &FBefore);
}

RunSignals::Blocked::~Blocked()
{
    ::pthread_sigmask(SIG_SETMASK, &FBefore, nullptr);
}
