// What installing a language's translations costs at start-up: Qt's own
// (qtbase_en or qtbase_zh_CN) and, in English, the program's catalogue from
// the resources, as TApplication installs them. Prints medians in
// microseconds; the first installation of each (the files not yet mapped)
// is printed apart. The first language of the process also pays for Qt's
// look-up of its translations folder: "en-first" as the argument measures
// English first.

#include "qttranslations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Installs and times, then takes the translators out again.
qint64 TimeOnce(QCoreApplication &application, TUiLanguage language)
{
    QElapsedTimer timer;
    timer.start();
    InstallTranslations(application, language);
    const qint64 elapsed = timer.nsecsElapsed();
    for (QTranslator *translator : application.findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = 200;
    std::vector<std::pair<TUiLanguage, const char *>> languages = {
        {TUiLanguage::Chinese, "Chinese (qtbase_zh_CN)"},
        {TUiLanguage::English, "English (qtbase_en, quorvel-marlune_en)"}};
    if (QCoreApplication::arguments().contains(QStringLiteral("en-first")))
        std::reverse(languages.begin(), languages.end());
    for (const auto &[language, name] : languages) {
        const qint64 first = TimeOnce(application, language);
        std::vector<qint64> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(TimeOnce(application, language));
        std::sort(times.begin(), times.end());
        std::printf("%-42s first %7.1f us, median of %d %7.1f us (target 2000 us)\n", name,
                    first / 1000.0, runs, times[times.size() / 2] / 1000.0);
    }
    return 0;
}
