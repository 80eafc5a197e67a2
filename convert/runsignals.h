#pragma once

#include <csignal>

class RunControl;

// The signals that end a process, SIGINT, SIGTERM, SIGHUP and SIGQUIT, taken
// in one place while runs go on. Where several workers run, or a named
// temporary file is made, that is a thread of their own that blocks them and
// waits for them (sigwait). It removes every named temporary file in flight
// (TempNames) and then ends the process the way the signal would have, or,
// for SIGINT while a run is to be cancelled instead, asks that run to cancel.
// Several workers of a run block the signals (Blocked); a thread that does
// not (the window's user-interface thread, a lone worker) hands a signal it
// takes on to the signal thread from a handler. Until the thread is needed,
// the handler does that work itself: a second thread, even an idle one, makes
// every file operation of the process dearer, which a run of one worker over
// many small texts feels. A signal that is ignored stays ignored.
class RunSignals
{
public:
    // Starts the signal thread and installs the handlers, once per process
    // (again in a child made by fork()). Called before a named temporary
    // file is made, and before a run starts a second worker.
    static void Install();

    // While set, SIGINT asks `control` to cancel instead of ending the
    // process; nullptr ends that, and once it returns `control` is no longer
    // touched. Installs the handlers, not the thread.
    static void CancelOnInterrupt(RunControl *control);

    // Ends the process as SIGINT would without the handlers, for a run that
    // an interrupt cancelled and that has cleaned up: a calling script sees
    // the interrupt and stops too, where an exit status would let it go on.
    // Returns only where the process had a handler of its own for SIGINT.
    static void EndByInterrupt();

    // Blocks the signals in the calling thread while it lives.
    class Blocked
    {
    public:
        Blocked();
        ~Blocked();
        Blocked(const Blocked &) = delete;
        Blocked &operator=(const Blocked &) = delete;

    private:
        sigset_t FBefore;
    };
};
