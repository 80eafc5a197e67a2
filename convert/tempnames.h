#pragma once

#include <mutex>
#include <string>

// Every named temporary file of the process that is in flight: where a page
// cannot be written to an unnamed file it has a hidden temporary name from the
// start, and however many workers write pages at once, a signal that ends the
// process (RunSignals) first removes every such name. A SIGKILL cannot be
// caught and leaves them.
class TempNames
{
public:
    // Held while a temporary name is made and added, or removed, and from
    // a link to its rename: the clean-up after a signal waits for it, so it
    // never comes between a name and its entry here, nor between a link and
    // its rename.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        std::unique_lock<std::mutex> FLock;
    };

    // Under a Hold: `name` in the folder open as `folderFd` is to be removed
    // if the process is ended; returns its entry for Remove().
    static int Add(int folderFd, const std::string &name);
    // Under a Hold: the name has been renamed or removed.
    static void Remove(int entry);
    // How many names are in flight (for tests).
    static int Count();

    // Called by the signal handling: removes every name and keeps them from
    // being made again until Release().
    static void RemoveAllAndHold();
    static void Release();
};
