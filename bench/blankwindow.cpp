// The start-up benchmark's baselines: a bare Qt window of the main window's
// size, reporting its first painted frame the way the program does; with
// --text it also draws one line of Chinese and Latin text in the fonts the
// program's windows use, so that it pays for the text stack's start (the
// font configuration, the font list, one Latin and one Chinese face) as the
// program does.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(720, 328);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *label = new QLabel(QStringLiteral("请选择标题字号(1号最大)："), &window);
        QFont font;
        font.setFamilies(
            {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
        font.setPixelSize(11);
        label->setFont(font);
        label->move(16, 16);
    }
    ReportFirstPaint(&window);
    window.show();
    return application.exec();
}
