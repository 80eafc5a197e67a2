#include "helpfiles.h"

#include "desktophandlers.h"
#include "qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

// The MIME types a CHM help file goes by, and that of the HTML help pages.
const QStringList kChmTypes = {QStringLiteral("application/vnd.ms-htmlhelp"),
                               QStringLiteral("application/x-chm")};
const QStringList kHtmlTypes = {QStringLiteral("text/html")};

// Whether the desktop has an application for these types; when it cannot be
// asked, opening is tried.
bool DesktopOpens(const QStringList &mimeTypes, bool whenUnknown)
{
    const std::optional<QString> handler = DefaultDesktopHandler(mimeTypes);
    return handler ? !handler->isEmpty() : whenUnknown;
}

// The path of a help file beside the executable or, once installed, in the
// program's data folder; the first when neither exists.
QString ProgramDataFile(const QString &name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        programFolder.filePath(QStringLiteral("../share/quorvel-marlune/") + name);
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : beside;
}

} // namespace

// The help in the windows' language: the English guide is a page of the
// same help, and help-en.chm is the help opening on it.
QString HelpFilePath()
{
    return ProgramDataFile(InstalledUiLanguage() == TUiLanguage::English
                               ? QStringLiteral("help-en.chm")
                               : QStringLiteral("help.chm"));
}

QString HelpPagePath()
{
    return ProgramDataFile(InstalledUiLanguage() == TUiLanguage::English
                               ? QStringLiteral("help/english.htm")
                               : QStringLiteral("help/index.htm"));
}

// What the help button hands to the desktop: "help.chm" where the desktop has
// a CHM viewer, otherwise the HTML pages for the browser; nothing when neither
// can be opened.
QString HelpToOpen()
{
    const QString chm = HelpFilePath();
    if (QFileInfo::exists(chm) && DesktopOpens(kChmTypes, false))
        return chm;
    const QString page = HelpPagePath();
    if (QFileInfo::exists(page) && DesktopOpens(kHtmlTypes, true))
        return page;
    return QString();
}
