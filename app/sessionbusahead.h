#pragma once

#include <QString>

#include <thread>

/*
    Connects to the user's session bus on a thread of its own from the start
    of the program, while the application opens the display and builds the
    main window. With no bus address set, libdbus asks dbus-launch for the
    display's bus, which takes several milliseconds; the window's
    accessibility bridge (started by the first label given a text) and the
    one-window hand-over both wait for that connection. Made before the
    application object, on the platforms that show windows on a shared
    display (X11, Wayland); off screen nothing uses the bus, and nothing is
    started. The destructor waits for the thread.
*/
class TSessionBusAhead
{
public:
    // `platform` is Qt's platform as asked for (the -platform option, else
    // $QT_QPA_PLATFORM); empty for the default one.
    explicit TSessionBusAhead(const QString &platform);
    ~TSessionBusAhead();
    TSessionBusAhead(const TSessionBusAhead &) = delete;
    TSessionBusAhead &operator=(const TSessionBusAhead &) = delete;

    // Whether the program on `platform` shows its windows on a shared
    // display, and so uses the session bus.
    static bool UsesTheBus(const QString &platform);

    void Wait();

private:
    std::thread FThread;
};
