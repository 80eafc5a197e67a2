/*
 * Reads the command line in two passes: WithoutQtOptions drops the options Qt's application object
 * consumes, with the values that follow them, and ParseStartupArguments sorts what is left into
 * files, help, version or a usage error. QtOptionValue finds one Qt option's value in the raw
 * arguments, and StartupUsageText gives the help text. Each scan stops at "--", after which every
 * argument is a file.
 */
#include "startuparguments.h"

#include <QSet>

namespace {

// Qt's options that take the next argument as their value: the application
// object's, the platform plug-in loader's and the X11 plug-in's.
const QSet<QString> &QtOptionsWithValue()
{
    static const QSet<QString> options{
        QStringLiteral("-platform"),
        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"),
        QStringLiteral("-geometry"),
        QStringLiteral("-qwindowtitle"),
        QStringLiteral("-title"),
        QStringLiteral("-qwindowicon"),
        QStringLiteral("-icon"),
        QStringLiteral("-session"),
        QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),
        QStringLiteral("-display"),
        QStringLiteral("-name"),
        QStringLiteral("-visual"),
        QStringLiteral("-qmljsdebugger"),
    };
    return options;
}

// Qt's options that stand alone, or carry their value after "=".
bool IsQtFlag(const QString &option)
{
    // Single-dash forms only; WithoutQtOptions strips one dash from "--reverse" before asking.
    static const QSet<QString> flags{
        QStringLiteral("-reverse"), QStringLiteral("-testability"), QStringLiteral("-widgetcount"),
        QStringLiteral("-nograb"),  QStringLiteral("-dograb"),      QStringLiteral("-sync"),
    };
    return flags.contains(option) || option.startsWith(u"-style=") ||
           option.startsWith(u"-stylesheet=") || option.startsWith(u"-qmljsdebugger=");
}

} // namespace

QStringList WithoutQtOptions(const QStringList &arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--") {
            // From "--" on, everything is kept, the "--" included, so that ParseStartupArguments
            // still sees where options end.
            rest << arguments.mid(i);
            break;
        }
        // Qt reads "--platform" as "-platform".
        const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
        // A value-taking option in last place has no value to skip and, not being a flag, is kept:
        // ["-platform"] stays, and ParseStartupArguments then reports it as unknown.
        if (QtOptionsWithValue().contains(option) && i + 1 < arguments.size())
            ++i;
        else if (!IsQtFlag(option))
            rest << argument;
    }
    return rest;
}

TStartupArguments ParseStartupArguments(const QStringList &arguments)
{
    TStartupArguments parsed;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // A lone "-" counts as a file name, as does anything not starting with a dash.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == u"-") {
            parsed.Files << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            parsed.Action = TStartupArguments::TAction::Help;
            return parsed;
        } else if (argument == u"--gapplication-service") {
            // Started by the session bus for the desktop's activation call,
            // which brings the files: the window opens as with none.
        } else if (argument == u"--version") {
            parsed.Action = TStartupArguments::TAction::Version;
            return parsed;
        } else if (parsed.Action == TStartupArguments::TAction::Run) {
            parsed.Action = TStartupArguments::TAction::UsageError;
            parsed.BadArgument = argument;
        }
    }
    return parsed;
}

QString QtOptionValue(const QStringList &arguments, const QString &option)
{
    // The loop needs a following argument, so an option in last place yields empty. Asked for
    // "-display", ["--display", ":1"] matches through the added dash and gives ":1".
    for (qsizetype i = 0; i + 1 < arguments.size() && arguments[i] != u"--"; ++i) {
        if (arguments[i] == option || arguments[i] == u'-' + option)
            return arguments[i + 1];
    }
    return {};
}

QString StartupUsageText()
{
    return QStringLiteral("Usage: quorvel-marlune [OPTIONS] [FILE...]\n"
                          "Converts plain-text files into HTML pages in a window.\n"
                          "Each FILE is added to the list at start-up, in order; a folder adds\n"
                          "its .txt files.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     show this help and exit\n"
                          "  --version      show the version and exit\n"
                          "  --             end of options (for a FILE beginning with \"-\")\n"
                          "\n"
                          "Qt's own options (such as -platform NAME) are accepted too.\n");
}
