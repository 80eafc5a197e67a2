#pragma once

#include "applicationservice.h"

#include <QString>
#include <QStringList>

#include <memory>

class QDBusPendingCall;

/*
    One window per user and display. The first start of the program claims
    two names on the user's session bus: the application id, which the
    desktop's D-Bus activation calls, and a name of its own for the display
    it shows its windows on. A later start on the same display finds that
    name taken and hands its files over (org.freedesktop.Application.Open,
    or Activate without files) instead of opening a window; a start on
    another display, or of another user (another session bus), gets a window
    of its own. Without a session bus, or off screen, every start has its own
    window.
*/
class TSingleWindow
{
public:
    // `display` names the display the windows go to (DisplayOfThisProcess).
    explicit TSingleWindow(const QString &display);
    ~TSingleWindow();

    TSingleWindow(const TSingleWindow &) = delete;
    TSingleWindow &operator=(const TSingleWindow &) = delete;

    // Asks the session bus for the display's name, without waiting for the
    // answer: the bus answers while the main window is built.
    void StartClaim();

    // True when a window of this user on this display took the files (none:
    // it raises itself); this start then ends. False when this process is to
    // show the window: it then holds the names, and the calls that reach it
    // wait until SetOpenHandler. Claims the display's name first if
    // StartClaim did not.
    bool HandOver(const QStringList &files);

    // Where the calls go from now on; calls that came before are delivered
    // at once, in order.
    void SetOpenHandler(TApplicationService::TOpenHandler handler);

    // The bus name of the window on a display.
    static QString DisplayServiceName(const QString &display);
    // The display of this process: the X display (the -display option, else
    // $DISPLAY) or the Wayland display; empty on other platforms (off
    // screen), where every start keeps its own window.
    static QString DisplayOfThisProcess(const QString &platformName, const QString &displayOption);

private:
    bool KeepsTheWindow();
    void Deliver(const QStringList &paths);

    QString FDisplay;
    TApplicationService *FService = nullptr;
    bool FClaimStarted = false;
    bool FObjectTaken = false;                       // the service's path is taken in this process
    std::unique_ptr<QDBusPendingCall> FDisplayClaim; // the display name's request
    TApplicationService::TOpenHandler FHandler;
    QList<QStringList> FPending;
};
