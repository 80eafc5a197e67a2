/*
 * Replaces a font's family with its substitutes when that family is missing, keeping a per-family
 * answer from the font database that is cleared whenever Qt signals that the fonts changed.
 */
#include "installedfont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace {

// Whether a family is installed, asked once per family until the fonts
// change.
bool IsInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    static const QMetaObject::Connection forget =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { known.clear(); });
    Q_UNUSED(forget);
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(family, installed);
    return installed;
}

} // namespace

QFont InstalledFont(const QFont &font)
{
    const QString family = font.family();
    const QStringList substitutes = QFont::substitutes(family);
    // Families without substitutes return before IsInstalled, so the database is never asked about
    // them and they never enter the cache.
    if (substitutes.isEmpty() || IsInstalled(family))
        return font;
    QFont drawn(font);
    drawn.setFamilies(substitutes);
    return drawn;
}
