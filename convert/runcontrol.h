#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

// Where a batch run stands: items done of the list's count, the earliest text
// in hand and how far it has been read, the whole batch's bytes where known.
struct RunProgress
{
    int ItemsDone = 0;
    int ItemCount = 0;
    int PagesWritten = 0;
    std::string CurrentPath;
    std::uint64_t TextRead = 0;
    std::uint64_t TextSize = 0;
    std::uint64_t BatchRead = 0;
    std::uint64_t BatchSize = 0; // 0 while not known
};

// Shared between a batch run and whoever watches it from another thread or a
// signal handler: the run reports its progress here and checks the cancel
// request between items and after every chunk of text it reads. Each worker
// of a run reports into a slot of its own, so that workers side by side never
// overwrite each other's figures; Progress() sums them. Reports and checks are
// relaxed atomics, so they cost the run nothing measurable.
class RunControl
{
public:
    virtual ~RunControl() = default;

    // Safe from any thread and from a signal handler.
    void RequestCancel() noexcept { FCancelRequested.store(true, std::memory_order_relaxed); }
    bool CancelRequested() const noexcept
    {
        return FCancelRequested.load(std::memory_order_relaxed);
    }
    // True once the run has stopped because of the request (it may have
    // finished before it saw it).
    bool Cancelled() const noexcept { return FCancelled.load(std::memory_order_acquire); }

    // A copy of the progress so far; safe from any thread.
    RunProgress Progress() const;

    // Called by the run, before its workers start.
    void StartRun(int itemCount, std::uint64_t batchSize, int workers = 1);
    // Worker `worker` takes up item `index`, the text at `path`.
    void StartItem(int worker, std::size_t index, const std::string &path);
    void SetTextSize(int worker, std::uint64_t size) noexcept;
    // The worker's text has been read up to `offset`; false when the run is
    // to stop.
    bool WorkerRead(int worker, std::uint64_t offset) noexcept;
    // The worker is through with its text: its bytes count as read.
    void ItemFinished(int worker) noexcept;
    // An item has been put in place and reported, in list order.
    void ItemDone(bool pageWritten) noexcept;
    void MarkCancelled() noexcept { FCancelled.store(true, std::memory_order_release); }

protected:
    // Called after every chunk of text that a worker reads, with the offset;
    // false stops the run. Tests override it to act at a given place in a
    // text.
    virtual bool TextRead(std::uint64_t offset) noexcept
    {
        (void)offset;
        return !CancelRequested();
    }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "cancel must be signal safe");

    // One worker's text in hand.
    struct Slot
    {
        std::atomic<std::uint64_t> Read{0};
        std::atomic<std::uint64_t> Size{0};
        std::atomic<std::size_t> Item{kIdle};
        std::string Path; // under FPathLock
    };
    static constexpr std::size_t kIdle = static_cast<std::size_t>(-1);
    Slot &SlotOf(int worker) noexcept;
    const Slot &SlotOf(int worker) const noexcept;

    std::atomic<bool> FCancelRequested{false};
    std::atomic<bool> FCancelled{false};
    std::atomic<int> FItemsDone{0};
    std::atomic<int> FItemCount{0};
    std::atomic<int> FPagesWritten{0};
    std::atomic<std::uint64_t> FBatchDone{0}; // bytes of the texts finished
    std::atomic<std::uint64_t> FBatchSize{0};
    std::deque<Slot> FSlots{1};
    mutable std::mutex FPathLock;
    std::string FLastPath; // the path shown while no text is in hand
};

// The message shown instead of the completion message when a run is
// cancelled; `separator` stands between its two lines.
std::string CancelledMessage(int pagesWritten, const std::string &separator = "\n");
