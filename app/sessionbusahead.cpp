#include "sessionbusahead.h"

#include <QDBusConnection>
#include <QThread>

TSessionBusAhead::TSessionBusAhead(const QString &platform)
{
    if (!UsesTheBus(platform))
        return;
    // Qt takes the first thread that asks for its threads' data for the main
    // thread; this one asks first, not the connection's.
    QThread::currentThread();
    FThread = std::thread([] { QDBusConnection::sessionBus(); });
}

TSessionBusAhead::~TSessionBusAhead()
{
    Wait();
}

bool TSessionBusAhead::UsesTheBus(const QString &platform)
{
    // Qt reads a list of platforms ("wayland;xcb"), each with its options
    // after a colon; the first one is tried first.
    const QString first = platform.section(u';', 0, 0).section(u':', 0, 0).trimmed();
    return first.isEmpty() || first == u"xcb" || first.startsWith(u"wayland");
}

void TSessionBusAhead::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
