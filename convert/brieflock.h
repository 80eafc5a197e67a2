#pragma once

#include <mutex>
#include <thread>

// A lock for critical sections of a few lookups, taken by every worker for
// every item: a worker that finds it taken tries again a few times before it
// sleeps, as sleeping and being woken cost far more than the wait.
class BriefLock
{
public:
    void lock()
    {
        for (int i = 0; i < kTries; ++i) {
            if (FMutex.try_lock())
                return;
            std::this_thread::yield();
        }
        FMutex.lock();
    }
    bool try_lock() { return FMutex.try_lock(); }
    void unlock() { FMutex.unlock(); }

private:
    static constexpr int kTries = 16;
    std::mutex FMutex;
};
