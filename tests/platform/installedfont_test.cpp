#include "installedfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The text drawn in black on white with the font, as pixels.
QImage Drawn(const QFont &font, const QString &text)
{
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

QFont Font(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

// A family that is missing but has substitutes (those TApplication sets) is
// replaced by them, and nothing else of the font changes; an installed
// family, or a missing one without substitutes, is kept.
TEST(InstalledFont, AMissingFamilyIsReplacedByItsSubstitutes)
{
    const QStringList latin = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("WenQuanYi Micro Hei")};
    struct Case
    {
        QString family;
        QStringList drawnFamilies;
    };
    const Case cases[] = {
        {QStringLiteral("MS Sans Serif"), latin},
        {QStringLiteral("Tahoma"), latin},
        {QStringLiteral("宋体"), {QStringLiteral("WenQuanYi Micro Hei")}},
        {QStringLiteral("SimSun"), {QStringLiteral("WenQuanYi Micro Hei")}},
        {QStringLiteral("Liberation Sans"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("No Such Family"), {QStringLiteral("No Such Family")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        QFont font = Font(c.family, 13, true);
        font.setUnderline(true);
        const QFont drawn = InstalledFont(font);
        // Qt keeps substitutes in lower case; families match regardless of case.
        EXPECT_EQ(drawn.families().join(u',').toLower().toStdString(),
                  c.drawnFamilies.join(u',').toLower().toStdString());
        EXPECT_EQ(drawn.pixelSize(), 13);
        EXPECT_TRUE(drawn.bold());
        EXPECT_TRUE(drawn.underline());
        EXPECT_EQ(font.family().toStdString(), c.family.toStdString())
            << "the font given is left as it was";
    }
}

// What the windows show does not change: the substitutes draw the very
// pixels the design font does, Chinese and Latin alike.
TEST(InstalledFont, DrawsThePixelsOfTheFontItStandsFor)
{
    const QString text = QStringLiteral("预览 Hello! 转换为htm文件");
    for (const QString &family :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("宋体")}) {
        for (const int size : {11, 12, 13, 15}) {
            for (const bool bold : {false, true}) {
                SCOPED_TRACE((family + QStringLiteral(" %1 %2").arg(size).arg(bold)).toStdString());
                const QFont font = Font(family, size, bold);
                EXPECT_EQ(Drawn(InstalledFont(font), text), Drawn(font, text));
                EXPECT_EQ(QFontInfo(InstalledFont(font)).family(), QFontInfo(font).family());
            }
        }
    }
}
