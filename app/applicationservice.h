#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

/*
    The program on the session bus, as the desktop starts applications whose
    desktop entry says DBusActivatable: the interface
    org.freedesktop.Application at /org/quorvel/Marlune. The desktop's
    launcher and file managers call Activate (start, or raise) and Open
    (files as addresses); the program's own second start calls them too
    (HandOverToRunningWindow, runningwindow.h).
*/
class TApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // What a call asks of the window: the local files it names, in order
    // (none for Activate).
    using TOpenHandler = std::function<void(const QStringList &paths)>;

    explicit TApplicationService(TOpenHandler onOpen, QObject *parent = nullptr);

    static QString ObjectPath();

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData);

private:
    TOpenHandler FOnOpen;
};
