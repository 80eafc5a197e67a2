#include "singlewindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QUrl>

#include <utility>

namespace {

const QString kApplicationId = QStringLiteral("org.quorvel.Marlune");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A window that does not answer within this time is taken for hung: the new
// start opens a window of its own.
constexpr int kHandOverTimeoutMs = 5000;

// Name requests as the bus takes them: the name is not queued for, and not
// given up to a later start.
constexpr uint kDoNotQueue = 4;   // DBUS_NAME_FLAG_DO_NOT_QUEUE
constexpr uint kPrimaryOwner = 1; // DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER
constexpr uint kAlreadyOwner = 4; // DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER

QDBusPendingCall RequestName(QDBusConnectionInterface *bus, const QString &name)
{
    return bus->asyncCall(QStringLiteral("RequestName"), name, kDoNotQueue);
}

bool NameGiven(QDBusPendingCall &request)
{
    QDBusPendingReply<uint> reply = request;
    reply.waitForFinished();
    return reply.isValid() && (reply.value() == kPrimaryOwner || reply.value() == kAlreadyOwner);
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

// The object is there before the names, so that no call finds the name
// without it; calls wait in the bus connection until the event loop runs.
void TSingleWindow::StartClaim()
{
    if (FDisplay.isEmpty() || FClaimStarted)
        return;
    FClaimStarted = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    FService = new TApplicationService([this](const QStringList &paths) { Deliver(paths); });
    if (!bus.registerObject(TApplicationService::ObjectPath(), FService,
                            QDBusConnection::ExportAllSlots)) {
        FObjectTaken = true;
        return;
    }
    FDisplayClaim = std::make_unique<QDBusPendingCall>(
        RequestName(bus.interface(), DisplayServiceName(FDisplay)));
}

bool TSingleWindow::HandOver(const QStringList &files)
{
    if (FDisplay.isEmpty())
        return false;
    StartClaim();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || KeepsTheWindow())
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

// Whether this process holds the display's name, or has no window to hand
// over to. Another display's window may hold the application id; then the
// desktop's activation calls reach that one, and this window serves the
// starts on its own display. Nothing waits for that answer.
bool TSingleWindow::KeepsTheWindow()
{
    // The path is taken in this process, or there was no bus to ask.
    if (FObjectTaken || !FDisplayClaim)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!NameGiven(*FDisplayClaim)) {
        bus.unregisterObject(TApplicationService::ObjectPath());
        return false;
    }
    RequestName(bus.interface(), kApplicationId);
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
