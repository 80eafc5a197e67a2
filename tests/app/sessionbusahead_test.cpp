// The session bus is connected to on a thread of its own before the
// application object exists.
#include "sessionbusahead.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A session bus that takes connections and never answers: a connection's
// thread waits in it, alive, until Close().
class TSilentBus
{
public:
    TSilentBus()
    {
        const QByteArray path = FDir.filePath(QStringLiteral("bus")).toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        FSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(FSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            listen(FSocket, 4) != 0)
            qFatal("cannot listen on %s", path.constData());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
    }
    ~TSilentBus() { Close(); }

    // Whether a caller came within ten seconds.
    bool WaitForCaller() const
    {
        pollfd caller{FSocket, POLLIN, 0};
        return poll(&caller, 1, 10000) == 1;
    }

    // Refuses the waiting connections: their attempts fail.
    void Close()
    {
        if (FSocket >= 0)
            close(FSocket);
        FSocket = -1;
    }

private:
    QTemporaryDir FDir;
    int FSocket = -1;
};

QStringList warnings;

void RecordWarning(QtMsgType, const QMessageLogContext &, const QString &text)
{
    warnings << text;
}

} // namespace

TEST(SessionBusAhead, OnlyPlatformsOnASharedDisplayUseTheBus)
{
    const struct
    {
        const char *platform;
        bool usesTheBus;
    } cases[] = {
        {"", true}, // the default platform: X11 or Wayland
        {"xcb", true},
        {"xcb:nograb", true},
        {"wayland", true},
        {"wayland-egl", true},
        {"wayland;xcb", true},
        {" xcb ", true},
        {"offscreen", false},
        {"offscreen;xcb", false}, // the first platform is tried first
        {"minimal", false},
        {"vnc:size=800x600", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TSessionBusAhead::UsesTheBus(QString::fromLatin1(c.platform)), c.usesTheBus)
            << c.platform;
}

// The connection's thread makes Qt objects of its own before the
// application exists, and is still connecting while the application is made;
// the application must still find itself on Qt's main thread.
bool callerCame = false;

TEST(SessionBusAhead, TheApplicationStaysOnQtsMainThread)
{
    ASSERT_TRUE(callerCame) << "the connection was not tried";
    EXPECT_TRUE(warnings.filter(QStringLiteral("main() thread")).isEmpty())
        << warnings.join(u'\n').toStdString();
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(RecordWarning);
    TSilentBus bus;
    auto ahead = std::make_unique<TSessionBusAhead>(QStringLiteral("xcb"));
    callerCame = bus.WaitForCaller();
    QCoreApplication application(argc, argv);
    bus.Close();
    ahead.reset();
    qInstallMessageHandler(nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
