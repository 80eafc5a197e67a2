#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;

// The menu short cuts of every skinned frame, application-wide: a key that
// is a short cut of a frame's menu runs the item wherever in the program it
// is pressed. Each frame registers its short-cut test while it lives; the
// application owns the key filter, so no frame takes it from the others.
class TvekFormShortCuts : public QObject
{
public:
    // Runs the item whose short cut the key is; true when there was one.
    using TShortCutTest = std::function<bool(const QKeyEvent *)>;

    static void Register(QObject *frame, QWidget *window, TShortCutTest test);
    static void Unregister(QObject *frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TEntry
    {
        QPointer<QObject> frame;
        QPointer<QWidget> window;
        TShortCutTest test;
    };

    TvekFormShortCuts();
    static TvekFormShortCuts *Instance();
    // The frame of the window that received the key answers first.
    bool RunShortCut(QObject *receiver, const QKeyEvent *event) const;

    std::vector<TEntry> FEntries;
};
