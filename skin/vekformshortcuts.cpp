/*
 * Offers every key press in the application to the short-cut tests that frames register. One
 * filter on qApp is made lazily and owned by qApp, and Register and Unregister reach it through
 * Instance. Entries hold QPointers, so a frame or window that has died reads as null.
 */
#include "vekformshortcuts.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

TvekFormShortCuts::TvekFormShortCuts() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

// Made with the first frame and kept with the application.
TvekFormShortCuts *TvekFormShortCuts::Instance()
{
    // A QPointer, so if the instance is destroyed, the next call makes a new one.
    static QPointer<TvekFormShortCuts> instance;
    if (!instance && qApp)
        instance = new TvekFormShortCuts;
    return instance;
}

void TvekFormShortCuts::Register(QObject *frame, QWidget *window, TShortCutTest test)
{
    if (TvekFormShortCuts *self = Instance())
        self->FEntries.push_back({frame, window, std::move(test)});
}

void TvekFormShortCuts::Unregister(QObject *frame)
{
    if (TvekFormShortCuts *self = Instance())
        std::erase_if(self->FEntries, [frame](const TEntry &entry) {
            // Besides the given frame, this also drops entries whose frame has already been
            // destroyed.
            return !entry.frame || entry.frame == frame;
        });
}

bool TvekFormShortCuts::eventFilter(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::KeyPress &&
           RunShortCut(watched, static_cast<QKeyEvent *>(event));
}

bool TvekFormShortCuts::RunShortCut(QObject *receiver, const QKeyEvent *event) const
{
    const QWidget *window =
        receiver->isWidgetType() ? static_cast<QWidget *>(receiver)->window() : nullptr;
    // A test may delete frames: it runs on a copy.
    std::vector<TEntry> entries = FEntries;
    // Entries of the receiving widget's top-level window move to the front, and each group keeps
    // its registration order. Example: A(win1), B(win2), C(win2) with the key pressed in win2
    // gives the order B, C, A.
    std::stable_partition(entries.begin(), entries.end(),
                          [window](const TEntry &entry) { return entry.window == window; });
    for (const TEntry &entry : entries)
        if (entry.frame && entry.test(event))
            return true;
    return false;
}
