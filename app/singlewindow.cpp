#include "singlewindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QUrl>

#include <utility>

namespace {

const QString kApplicationId = QStringLiteral("org.quorvel.Marlune");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A window that does not answer within this time is taken for hung: the new
// start opens a window of its own.
constexpr int kHandOverTimeoutMs = 5000;

bool ClaimName(QDBusConnectionInterface *bus, const QString &name)
{
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->registerService(name, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

QStringList FileAddresses(const QStringList &files)
{
    QStringList uris;
    for (const QString &file : files)
        uris << QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    return uris;
}

} // namespace

TSingleWindow::TSingleWindow(const QString &display) : FDisplay(display) {}

TSingleWindow::~TSingleWindow()
{
    if (FConnecting.joinable())
        FConnecting.join();
    delete FService;
}

QString TSingleWindow::DisplayServiceName(const QString &display)
{
    // A bus name element holds letters, digits, "_" and "-" only, and does
    // not begin with a digit: the display's bytes go in as hexadecimal.
    return kApplicationId + QStringLiteral(".Display_") +
           QString::fromLatin1(display.toUtf8().toHex());
}

QString TSingleWindow::DisplayOfThisProcess(const QString &platformName,
                                            const QString &displayOption)
{
    if (platformName == u"xcb")
        return QStringLiteral("x11:") +
               (displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayOption);
    if (platformName.startsWith(u"wayland"))
        return QStringLiteral("wayland:") +
               qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    // Off screen, or on a platform without a shared display, every start
    // has its own window.
    return {};
}

void TSingleWindow::ConnectAhead()
{
    if (FDisplay.isEmpty() || FConnecting.joinable())
        return;
    FConnecting = std::thread([] { QDBusConnection::sessionBus(); });
}

bool TSingleWindow::HandOver(const QStringList &files)
{
    if (FConnecting.joinable())
        FConnecting.join();
    if (FDisplay.isEmpty())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || Claim(bus))
        return false;
    QDBusMessage call = files.isEmpty()
                            ? QDBusMessage::createMethodCall(DisplayServiceName(FDisplay),
                                                             TApplicationService::ObjectPath(),
                                                             kInterface, QStringLiteral("Activate"))
                            : QDBusMessage::createMethodCall(DisplayServiceName(FDisplay),
                                                             TApplicationService::ObjectPath(),
                                                             kInterface, QStringLiteral("Open"));
    if (files.isEmpty())
        call << QVariantMap();
    else
        call << FileAddresses(files) << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The object is there before the names, so that no call finds the name
// without it; calls wait in the bus connection until the event loop runs.
bool TSingleWindow::Claim(QDBusConnection &bus)
{
    FService = new TApplicationService([this](const QStringList &paths) { Deliver(paths); });
    if (!bus.registerObject(TApplicationService::ObjectPath(), FService,
                            QDBusConnection::ExportAllSlots))
        return true; // the path is taken in this process: nothing to hand over to
    if (!ClaimName(bus.interface(), DisplayServiceName(FDisplay))) {
        bus.unregisterObject(TApplicationService::ObjectPath());
        return false;
    }
    // Another display's window may hold the application id; then the
    // desktop's activation calls reach that one, and this window serves
    // the starts on its own display.
    ClaimName(bus.interface(), kApplicationId);
    return true;
}

void TSingleWindow::SetOpenHandler(TApplicationService::TOpenHandler handler)
{
    FHandler = std::move(handler);
    for (const QStringList &paths : std::exchange(FPending, {}))
        FHandler(paths);
}

void TSingleWindow::Deliver(const QStringList &paths)
{
    if (FHandler)
        FHandler(paths);
    else
        FPending << paths;
}
