// Which window a start joins: the display it names and the bus name of that
// display's window.
#include "singlewindow.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Sets an environment variable for the rest of a test.
class TEnvironment
{
public:
    TEnvironment(const char *name, const QByteArray &value)
        : FName(name), FWasSet(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~TEnvironment()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char *FName;
    bool FWasSet;
    QByteArray FOld;
};

TEST(SingleWindow, TheDisplayIsTheXOrWaylandDisplayAndNothingOffScreen)
{
    const TEnvironment display("DISPLAY", ":7");
    const TEnvironment wayland("WAYLAND_DISPLAY", "wayland-3");
    EXPECT_EQ(TSingleWindow::DisplayOfThisProcess("xcb", {}), QStringLiteral("x11::7"));
    EXPECT_EQ(TSingleWindow::DisplayOfThisProcess("xcb", ":9"), QStringLiteral("x11::9"))
        << "-display wins over $DISPLAY";
    EXPECT_EQ(TSingleWindow::DisplayOfThisProcess("wayland", {}),
              QStringLiteral("wayland:wayland-3"));
    EXPECT_EQ(TSingleWindow::DisplayOfThisProcess("wayland-egl", {}),
              QStringLiteral("wayland:wayland-3"));
    EXPECT_TRUE(TSingleWindow::DisplayOfThisProcess("offscreen", {}).isEmpty());
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(TSingleWindow::DisplayOfThisProcess("wayland", {}),
              QStringLiteral("wayland:wayland-0"));

    // Never handed over off screen: there is no display to share.
    TSingleWindow offscreen({});
    EXPECT_FALSE(offscreen.HandOver({QStringLiteral("/tmp/a.txt")}));
}

// Each display has a bus name of its own that the bus accepts: elements of
// letters, digits, "_" and "-", none beginning with a digit.
TEST(SingleWindow, EachDisplayHasAValidBusNameOfItsOwn)
{
    const QRegularExpression element(QStringLiteral("^[A-Za-z_-][A-Za-z0-9_-]*$"));
    const QStringList displays{"x11::0",
                               "x11::1",
                               "x11:localhost:10.0",
                               "wayland:wayland-0",
                               "wayland:/run/user/1000/wayland-1",
                               "x11:显示"};
    QStringList names;
    for (const QString &display : displays) {
        const QString name = TSingleWindow::DisplayServiceName(display);
        EXPECT_TRUE(name.startsWith(QStringLiteral("org.quorvel.Marlune."))) << name.toStdString();
        EXPECT_LE(name.size(), 255);
        for (const QString &part : name.split(QLatin1Char('.')))
            EXPECT_TRUE(element.match(part).hasMatch()) << name.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
    }
}
