/*
 * Returns the Qt application's own xcb connection, but only when the platform plugin is xcb;
 * otherwise, or when Qt was built without xcb, it returns nullptr.
 */
#include "x11connection.h"

#include <QGuiApplication>

xcb_connection_t *X11Connection()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}
