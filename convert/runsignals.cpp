#include "runsignals.h"

#include "runcontrol.h"
#include "tempnames.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

std::mutex gInstallLock;
bool gInstalled = false;
// The thread that takes the signals, and the process it belongs to.
pthread_t gSignalThread;
pid_t gOwner = 0;
struct sigaction gPrevious[kSignalCount];
bool gHandled[kSignalCount];
// The run that SIGINT cancels; the lock keeps it alive while it is used.
std::mutex gTargetLock;
RunControl *gInterruptTarget = nullptr;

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

// A thread that does not block the signals hands them on to the signal
// thread, which blocks them and waits for them (async-signal-safe: one
// pthread_kill). A child made by fork() that takes the signal before it has
// forgotten the handler has no signal thread: it ends as the signal would
// end it.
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
    ::pthread_kill(gSignalThread, signal);
    errno = saved;
}

// Ends the process as the signal would have without our handler; where the
// process had a handler of its own, that handler runs instead.
void EndAsBefore(int signal)
{
    struct sigaction previous;
    {
        std::lock_guard lock(gInstallLock);
        previous = gPrevious[std::max(IndexOf(signal), 0)];
    }
    if (previous.sa_handler == SIG_DFL) {
        ::sigaction(signal, &previous, nullptr);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        ::raise(signal);
        return; // a signal whose default is to go on (none of these)
    }
    TempNames::Release();
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, nullptr, nullptr);
    else
        previous.sa_handler(signal);
}

void Take(int signal)
{
    // Blocked here, an ignored signal may still come to sigwait(): it stays
    // ignored.
    {
        std::lock_guard lock(gInstallLock);
        const int i = IndexOf(signal);
        if (i < 0 || !gHandled[i])
            return;
    }
    if (signal == SIGINT) {
        std::lock_guard lock(gTargetLock);
        if (gInterruptTarget) {
            gInterruptTarget->RequestCancel();
            return;
        }
    }
    TempNames::RemoveAllAndHold();
    EndAsBefore(signal);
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
    gInstalled = false;
}

} // namespace

void RunSignals::Install()
{
    std::lock_guard lock(gInstallLock);
    if (gInstalled)
        return;
    static const bool forkHandled = [] {
        return ::pthread_atfork(nullptr, nullptr, ForgetInChild) == 0;
    }();
    (void)forkHandled;
    // The thread starts with the signals blocked, so they wait for sigwait().
    {
        const Blocked blocked;
        std::thread thread(SignalThread);
        gSignalThread = thread.native_handle();
        thread.detach();
    }
    gOwner = ::getpid();
    gInstalled = true;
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

void RunSignals::CancelOnInterrupt(RunControl *control)
{
    if (control)
        Install();
    std::lock_guard lock(gTargetLock);
    gInterruptTarget = control;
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
