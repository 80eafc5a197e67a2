/*
 * Checks what the application object sets up for the whole program: design font families resolve
 * to installed ones, Chinese glyphs are found through the default and design fonts, the Fusion
 * style and pass-through scale rounding are in force, Qt's own texts read in Chinese, and an
 * exception from an event handler becomes an error message without stopping later events.
 */
#include "scripteddialogservices.h"
#include "tapplication.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TApplication, DesignFontsResolveToInstalledFonts)
{
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(),
              QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("SimSun"))).family(),
              QStringLiteral("WenQuanYi Micro Hei"));
}

TEST(TApplication, ChineseGlyphsAreFound)
{
    EXPECT_TRUE(QFontMetrics(QFont(QStringLiteral("宋体"))).inFont(QChar(u'文')));
    EXPECT_TRUE(QFontMetrics(QFont(QStringLiteral("Tahoma"))).inFont(QChar(u'文')));
    EXPECT_TRUE(QFontMetrics(QApplication::font()).inFont(QChar(u'文')));
}

TEST(TApplication, FixedStyleAndScaleFactorsAsGiven)
{
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
              Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

TEST(TApplication, QtsOwnDialogsSpeakChinese)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

namespace {

class TThrowing : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Resource X not found");
        return QObject::event(event);
    }
};

} // namespace

TEST(TApplication, AnExceptionReachingTheLoopIsShownAndTheProgramGoesOn)
{
    // Message boxes raised while this object lives are recorded in its messages list, so the test
    // can count and read them.
    ScriptedDialogServices dialogs;
    TThrowing receiver;
    QEvent event(QEvent::User);
    // The exception thrown in the handler must not leave sendEvent; it is turned into exactly one
    // message.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Resource X not found"));
    EXPECT_EQ(dialogs.messages[0].kind, TMessageBoxKind::ErrorOk);

    // A second, posted exception shows a second message: the program keeps handling events after
    // the first failure.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}
