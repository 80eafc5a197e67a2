#pragma once

#include <QStringList>

class QCoreApplication;

// The languages the windows speak: the Chinese texts are the source, English
// their one translation.
enum class TUiLanguage { Chinese, English };

// The language for the desktop's UI languages, most wanted first
// (QLocale().uiLanguages()): the first that is Chinese, English or the C
// locale decides. Any Chinese and the C or POSIX locale give the Chinese
// texts the program has always shown; English, or other languages only, give
// English.
TUiLanguage UiLanguageOf(const QStringList &uiLanguages);

// Installs the translations of `language` in the application: Qt's own
// (qtbase_zh_CN or qtbase_en from Qt's translations folder), so that the
// file, colour and plain message dialogs speak the program's language, and
// the program's catalogues compiled in under ":/i18n/" (NAME_en.qm for
// English; Chinese needs none). A translation that is not installed is left
// out: the program then shows Qt's English and its own Chinese texts.
void InstallTranslations(QCoreApplication &application, TUiLanguage language);

// The language last installed; Chinese before any.
TUiLanguage InstalledUiLanguage();
