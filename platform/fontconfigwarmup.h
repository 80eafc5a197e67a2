#pragma once

#include <thread>

/*
    Reads fontconfig's configuration and font caches on a thread of its own
    while the user-interface thread connects to the display and builds the
    windows. The first text a window measures would otherwise wait for it:
    it is the largest single piece of work before the first frame, and a
    bare window that draws no text never does it. Wait() before the first
    font is used, so that Qt finds fontconfig ready instead of reading it a
    second time; the destructor waits too. Without fontconfig at build time
    it does nothing.
*/
class TFontConfigWarmUp
{
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp &) = delete;
    TFontConfigWarmUp &operator=(const TFontConfigWarmUp &) = delete;

    void Wait();

private:
    std::thread FThread;
};
