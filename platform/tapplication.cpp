#include "tapplication.h"

#include "dialogservices.h"
#include "qttranslations.h"

#include <QFont>
#include <QLocale>
#include <QStyleFactory>

#include <exception>

namespace {

// Scale factors are used as given, fractional ones included (1.25, 1.5,
// 1.75): the skin draws its pictures from their 2x drawings and snaps their
// edges to device pixels, so it stays sharp at any factor. The policy must be
// set before the application object exists.
int &BeforeApplication(int &argc)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return argc;
}

const QString chineseFamily = QStringLiteral("WenQuanYi Micro Hei");

// The windows are laid out for the fonts of another system: map them onto
// installed fonts of close metrics, with Chinese glyphs everywhere.
void SubstituteFonts()
{
    const QStringList latin = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                               chineseFamily};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), latin);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), latin);
    QFont::insertSubstitution(QStringLiteral("宋体"), chineseFamily);
    QFont::insertSubstitution(QStringLiteral("SimSun"), chineseFamily);
    const QString defaultFamily = QApplication::font().family();
    if (defaultFamily != chineseFamily)
        QFont::insertSubstitution(defaultFamily, chineseFamily);
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(BeforeApplication(argc), argv)
{
    SubstituteFonts();
    // The desktop's languages, as Qt reads them from LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG.
    InstallTranslations(*this, UiLanguageOf(QLocale().uiLanguages()));
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(fusion);
}

// An exception that reaches the event loop is shown, and the program goes on.
bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(QString::fromUtf8(e.what()));
    }
    return false;
}

void TApplication::ShowException(const QString &message)
{
    DialogServices().MessageBox(message, applicationDisplayName(), TMessageBoxKind::ErrorOk);
}
