#include "appicon.h"
#include "apptexts.h"
#include "filedrop.h"
#include "firstpaint.h"
#include "fontconfigwarmup.h"
#include "sessionbusahead.h"
#include "singlewindow.h"
#include "startuparguments.h"
#include "tapplication.h"
#include "textsizedialogondemand.h"
#include "unit1.h"
#include "vekaccessibility.h"
#include "veklistbox.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

// The id the desktop knows the program by: its desktop file and, under
// Wayland, its windows' app id.
const QString kApplicationId = QStringLiteral("org.quorvel.Marlune");
const QString kWindowClass = QStringLiteral("quorvel-marlune");

void ShowEscapedException(const std::exception &e)
{
    if (QApplication::instance())
        TApplication::ShowException(QString::fromUtf8(e.what()));
    else
        std::fprintf(stderr, "quorvel-marlune: %s\n", e.what());
}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help, the version and usage errors need no display. Returns the exit
// status, or -1 when the window is to run.
int AnswerWithoutWindow(const TStartupArguments &arguments)
{
    switch (arguments.Action) {
    case TStartupArguments::TAction::Help:
        std::fputs(StartupUsageText().toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    case TStartupArguments::TAction::Version:
        std::printf("quorvel-marlune %s\n", QM_VERSION);
        return EXIT_SUCCESS;
    case TStartupArguments::TAction::UsageError:
        std::fprintf(stderr,
                     "quorvel-marlune: unknown option '%s'\n"
                     "Try 'quorvel-marlune --help'.\n",
                     arguments.BadArgument.toLocal8Bit().constData());
        return 2;
    case TStartupArguments::TAction::Run:
        break;
    }
    return -1;
}

// The files named on the command line, in order; those that do not exist
// are reported and left out.
QStringList StartupFiles(const QStringList &files)
{
    for (const QString &file : files) {
        if (!QFileInfo::exists(file))
            std::fprintf(stderr, "quorvel-marlune: %s: no such file or folder\n",
                         file.toLocal8Bit().constData());
    }
    return TextFilesOf(files);
}

/*
    Without a display Qt ends the program with a fatal message (and a core
    dump) while the application object is made. Until it is made, the
    program answers that fault itself, in one line and with status 1; Qt's
    other messages meanwhile are held back and passed on once a display is
    open, so that a failed start says nothing else.
*/
class TDisplayOpening
{
public:
    explicit TDisplayOpening(const QString &display)
    {
        FDisplay = display;
        FPrevious = qInstallMessageHandler(Hold);
    }

    ~TDisplayOpening()
    {
        qInstallMessageHandler(FPrevious);
        QMutexLocker lock(&FMutex);
        for (const THeldMessage &held : FHeld)
            Pass(held);
        FHeld.clear();
    }

private:
    struct THeldMessage
    {
        QtMsgType Type;
        QByteArray Category;
        QString Text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            const QString message =
                FDisplay.isEmpty() ? appText::kCannotOpenDisplay
                                   : appText::kCannotOpenDisplay + QStringLiteral(": ") + FDisplay;
            std::fprintf(stderr, "quorvel-marlune: %s\n", message.toLocal8Bit().constData());
            std::_Exit(1);
        }
        QMutexLocker lock(&FMutex);
        FHeld.push_back({type, QByteArray(context.category ? context.category : "default"), text});
    }

    static void Pass(const THeldMessage &held)
    {
        const QMessageLogger logger(nullptr, 0, nullptr, held.Category.constData());
        const QByteArray text = held.Text.toLocal8Bit();
        switch (held.Type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
        }
    }

    static inline QString FDisplay;
    static inline QtMessageHandler FPrevious = nullptr;
    static inline QMutex FMutex;
    static inline std::vector<THeldMessage> FHeld;
};

// The platform asked for: Qt's -platform option, or $QT_QPA_PLATFORM.
QString PlatformName(const QStringList &commandLine)
{
    const QString option = QtOptionValue(commandLine, QStringLiteral("-platform"));
    return option.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : option;
}

// The display the program is to open: Qt's -display option, or $DISPLAY.
QString DisplayName(const QStringList &commandLine)
{
    const QString option = QtOptionValue(commandLine, QStringLiteral("-display"));
    return option.isEmpty() ? qEnvironmentVariable("DISPLAY") : option;
}

// The application object, made while TDisplayOpening answers a missing display.
std::unique_ptr<TApplication> OpenApplication(int &argc, char **argv,
                                              const QStringList &commandLine)
{
    const TDisplayOpening opening(DisplayName(commandLine));
    return std::make_unique<TApplication>(argc, argv);
}

} // namespace

// Start-up: the application, the main window with the files given on the
// command line (the text-size dialog is created when first needed), then the
// event loop until the main window closes. The program exits with 0 in every case, also after an
// exception was shown, but for 1 when no display can be opened.
int main(int argc, char **argv)
{
    // Help, the version and usage errors are answered before anything needs
    // a display; Qt's own options are left to the application object.
    const QStringList commandLine = ArgumentsOf(argc, argv);
    const TStartupArguments early = ParseStartupArguments(WithoutQtOptions(commandLine));
    if (const int status = AnswerWithoutWindow(early); status >= 0)
        return status;
    // Both run beside the connection to the display and the windows' creation.
    TFontConfigWarmUp fontConfig;
    TSessionBusAhead sessionBus(PlatformName(commandLine));
    QGuiApplication::setDesktopFileName(kApplicationId);
    // The class of the windows' WM_CLASS, which the desktop entry's
    // StartupWMClass names, whatever the executable is called.
    QCoreApplication::setApplicationName(kWindowClass);
    try {
        const std::unique_ptr<TApplication> application = OpenApplication(argc, argv, commandLine);
        const TStartupArguments arguments =
            ParseStartupArguments(QCoreApplication::arguments().mid(1));
        if (const int status = AnswerWithoutWindow(arguments); status >= 0)
            return status;
        const QStringList files = StartupFiles(arguments.Files);
        TSingleWindow singleWindow(TSingleWindow::DisplayOfThisProcess(
            QGuiApplication::platformName(),
            QtOptionValue(commandLine, QStringLiteral("-display"))));
        // The bus answers while the main window is built.
        singleWindow.StartClaim();
        InstallVekAccessibility();
        fontConfig.Wait(); // the main window measures its texts as it is built
        try {
            TForm1 form1;
            // A window of this user on this display takes the files instead;
            // this one is then never shown.
            sessionBus.Wait();
            if (singleWindow.HandOver(files))
                return EXIT_SUCCESS;
            form1.vekListBox1->addItems(files);
            TTextSizeDialogOnDemand textSizeDialog;
            form1.SetTextSizeDialog(&textSizeDialog);
            singleWindow.SetOpenHandler(
                [&form1](const QStringList &paths) { form1.OpenFiles(TextFilesOf(paths)); });
            GiveLargeIconImagesAfterFirstFrame(&form1);
            // Last, so its filter sees the first frame before any other.
            ReportFirstPaint(&form1);
            form1.Show();
            application->exec();
            singleWindow.SetOpenHandler([](const QStringList &) {});
        } catch (const std::exception &e) {
            ShowEscapedException(e);
        }
    } catch (const std::exception &e) {
        ShowEscapedException(e);
    }
    return EXIT_SUCCESS;
}
