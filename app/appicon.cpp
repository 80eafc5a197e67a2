#include "appicon.h"

#include "firstpaint.h"
#include "programiconengine.h"

#include <QApplication>
#include <QWidget>

namespace {

// The largest image a window starts with.
constexpr int kSideBeforeFirstFrame = 48;

} // namespace

// Its images are decoded when first drawn, not here.
QIcon ProgramWindowIcon()
{
    return QIcon(new TProgramIconEngine);
}

void GiveLargeIconImagesAfterFirstFrame(QWidget *window)
{
    const QIcon icon = window->windowIcon();
    window->setWindowIcon(QIcon(new TProgramIconEngine(kSideBeforeFirstFrame)));
    AfterFirstPaint(window, [window, icon] {
        window->setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    });
}
