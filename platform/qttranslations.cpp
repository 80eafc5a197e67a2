/*
 * Picks the interface language from the desktop's preferred languages and loads matching
 * translators into the application: Qt's own base catalogue and every program catalogue under
 * :/i18n with the language's suffix. The last language installed is kept in a file-level variable
 * for later queries.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

TUiLanguage installed = TUiLanguage::Chinese;

bool Install(QCoreApplication &application, const QString &name, const QString &folder)
{
    // Parented to the application so it lives as long as the application does; a translator whose
    // file fails to load is deleted rather than kept.
    auto *translator = new QTranslator(&application);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return application.installTranslator(translator);
}

} // namespace

TUiLanguage UiLanguageOf(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") ||
            name.startsWith(QLatin1String("C.")))
            return TUiLanguage::Chinese;
        switch (QLocale(name).language()) {
        case QLocale::Chinese:
            return TUiLanguage::Chinese;
        case QLocale::English:
            return TUiLanguage::English;
        default:
            break;
        }
    }
    return TUiLanguage::English;
}

void InstallTranslations(QCoreApplication &application, TUiLanguage language)
{
    // Recorded before loading, so InstalledUiLanguage reports the language asked for even when no
    // catalogue loads.
    installed = language;
    const bool english = language == TUiLanguage::English;
    Install(application, english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_zh_CN"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString suffix = english ? QStringLiteral("_en.qm") : QStringLiteral("_zh_CN.qm");
    const QDir catalogues(QStringLiteral(":/i18n"));
    for (const QString &name : catalogues.entryList({QLatin1Char('*') + suffix}, QDir::Files))
        Install(application, name, catalogues.path());
}

TUiLanguage InstalledUiLanguage()
{
    return installed;
}
