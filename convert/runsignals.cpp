#include "runsignals.h"

#include "runcontrol.h"
#include "tempnames.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

std::mutex gInstallLock;
bool gInstalled = false;
// The handler writes the signal's number here; the signal thread reads it.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[kSignalCount];
bool gHandled[kSignalCount];
// The run that SIGINT cancels; the lock keeps it alive while it is used.
std::mutex gTargetLock;
RunControl *gInterruptTarget = nullptr;
// The process whose signal thread reads the pipe.
pid_t gOwner = 0;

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

// Async-signal-safe: one write, errno kept. A child made by fork() that
// takes the signal before it has forgotten the handler must not hand it to
// its parent's thread: it ends as the signal would end it.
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
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(gPipe[1], &number, 1);
    errno = saved;
}

// Ends the process as the signal would have without our handler; where the
// process had a handler of its own, that handler runs instead.
void EndAsBefore(int signal)
{
    const int i = IndexOf(signal);
    const struct sigaction &previous = gPrevious[i];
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

void SignalThread(int readFd)
{
    // The thread that takes the signals when every worker blocks them.
    const sigset_t signals = Signals();
    ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    for (;;) {
        unsigned char number = 0;
        const ssize_t got = ::read(readFd, &number, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        Take(number);
    }
}

// A child made by fork() has no signal thread: it starts over with the
// handling it had before, and installs again when it runs.
void ForgetInChild()
{
    for (int i = 0; i < kSignalCount; ++i)
        if (gHandled[i])
            ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    for (int &fd : gPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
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
    if (::pipe2(gPipe, O_CLOEXEC) != 0)
        return;
    gInstalled = true;
    gOwner = ::getpid();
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
    // Started last: it reads what was set up above.
    std::thread(SignalThread, gPipe[0]).detach();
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
