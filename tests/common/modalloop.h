#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Deals with the modal windows a test opens, from a timer that runs in
// their own event loops: records each one's caption, lets the test act on it,
// then closes it. Armed before the window opens, so no test waits in a modal
// loop: whatever the test leaves open is closed at the next tick.
class ModalWatcher : public QObject
{
public:
    // Called with each modal window before it is closed; may close it itself.
    std::function<void(QWidget *)> OnModal;
    QStringList Captions;

    ModalWatcher()
    {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
        FTimer.start();
    }

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        Captions << modal->windowTitle();
        if (OnModal)
            OnModal(modal);
        if (modal->isVisible())
            modal->close();
    }

    QTimer FTimer;
};

// Runs show(), which opens a window modally and returns its result, and
// calls act once with that window (of type W) while its loop runs. What act
// leaves open is closed, so no test can hang.
template <typename W>
int RunModal(const std::function<int()> &show, const std::function<void(W *)> &act)
{
    bool acted = false;
    ModalWatcher watcher;
    watcher.OnModal = [&](QWidget *modal) {
        auto *window = qobject_cast<W *>(modal);
        if (!window || acted)
            return;
        acted = true;
        act(window);
    };
    const int result = show();
    EXPECT_TRUE(acted) << "the window was not running modally";
    return result;
}
