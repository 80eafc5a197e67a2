/*
 * Runs a callback once a window has painted its first frame, and for the start-up benchmark
 * records when that happened. AfterFirstPaint makes a watcher, parented to the window, that
 * filters the window's events. At the first paint event the watcher queues the action, runs it
 * from the event loop and then deletes itself. If the window is destroyed first, the watcher goes
 * with it and the action never runs.
 */
#include "firstpaint.h"

#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <utility>

namespace {

class TFirstPaintWatcher : public QObject
{
public:
    TFirstPaintWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), FAction(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so that later paints queue the action no second time.
            watched->removeEventFilter(this);
            // Queued, so the action runs once the frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    FAction();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // Never consumes the event, so the window still paints the frame.
        return false;
    }

private:
    std::function<void()> FAction;
};

// Never inlined, so that a profiler can stop where the first frame is
// reported (bench/startup_callgrind.sh dumps after it).
[[gnu::noinline]] void WriteFirstPaintTimes(const QString &path)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // Processor time as one count of nanoseconds: 1 s and 250 ns give 1000000250.
    const qint64 cpuNs = qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
    QFile file(path);
    // When the file cannot be opened, nothing is written and nothing is reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + ' ' +
                   QByteArray::number(cpuNs) + '\n');
}

} // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> action)
{
    // Owned by the window as its parent; after the action it deletes itself.
    new TFirstPaintWatcher(window, std::move(action));
}

void ReportFirstPaint(QWidget *window)
{
    const QString path = qEnvironmentVariable("QM_REPORT_FIRST_PAINT");
    if (!path.isEmpty())
        AfterFirstPaint(window, [path] { WriteFirstPaintTimes(path); });
}
