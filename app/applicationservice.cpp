#include "applicationservice.h"

#include <QUrl>

#include <utility>

TApplicationService::TApplicationService(TOpenHandler onOpen, QObject *parent)
    : QObject(parent), FOnOpen(std::move(onOpen))
{}

QString TApplicationService::ObjectPath()
{
    return QStringLiteral("/org/quorvel/Marlune");
}

void TApplicationService::Activate(const QVariantMap &)
{
    FOnOpen({});
}

// Addresses that are not local files (a web page, a file on a remote share
// the desktop did not mount) are left out, as a drop leaves them out.
void TApplicationService::Open(const QStringList &uris, const QVariantMap &)
{
    QStringList paths;
    for (const QString &uri : uris) {
        const QUrl url(uri);
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    FOnOpen(paths);
}

// The program has no actions; the call raises the window like Activate.
void TApplicationService::ActivateAction(const QString &, const QVariantList &, const QVariantMap &)
{
    FOnOpen({});
}
