/*
 * Keeps a batch run's progress in atomics that workers update without locks and that Progress
 * reads from any thread. Each worker writes only its own Slot: StartItem resets it and names the
 * item, SetTextSize and WorkerRead record the size and offset, and ItemFinished folds the size
 * into FBatchDone and marks the slot idle. ItemDone counts finished items separately, in list
 * order. FPathLock guards the slot paths and FLastPath. It also keeps ItemFinished's fold-in and
 * idling together, so Progress never counts a text's bytes both in FBatchDone and in its slot.
 */
#include "runcontrol.h"

#include "enginetexts.h"

#include <algorithm>

RunControl::Slot &RunControl::SlotOf(int worker) noexcept
{
    // A worker number outside the slots falls back to slot 0; a negative one, for example -1,
    // casts to the largest size_t and lands there too.
    return FSlots[static_cast<std::size_t>(worker) < FSlots.size() ? worker : 0];
}

const RunControl::Slot &RunControl::SlotOf(int worker) const noexcept
{
    return FSlots[static_cast<std::size_t>(worker) < FSlots.size() ? worker : 0];
}

// The batch's bytes are those of the texts finished and of every worker's
// text so far; the text shown is the earliest one in hand, the one whose page
// is next in list order.
RunProgress RunControl::Progress() const
{
    RunProgress p;
    p.ItemsDone = FItemsDone.load(std::memory_order_relaxed);
    p.ItemCount = FItemCount.load(std::memory_order_relaxed);
    p.PagesWritten = FPagesWritten.load(std::memory_order_relaxed);
    p.BatchSize = FBatchSize.load(std::memory_order_relaxed);
    p.BatchRead = FBatchDone.load(std::memory_order_relaxed);
    std::lock_guard lock(FPathLock);
    const Slot *earliest = nullptr;
    for (const Slot &slot : FSlots) {
        const std::size_t item = slot.Item.load(std::memory_order_relaxed);
        // Idle slots hold kIdle, the largest size_t, and are left out of both the sum and the
        // choice of earliest.
        if (item == kIdle)
            continue;
        const std::uint64_t size = slot.Size.load(std::memory_order_relaxed);
        // A text that grew while it was read still shows as complete, not beyond.
        p.BatchRead += std::min(slot.Read.load(std::memory_order_relaxed), size);
        // The earliest slot is the one with the smallest item index.
        if (!earliest || item < earliest->Item.load(std::memory_order_relaxed))
            earliest = &slot;
    }
    if (earliest) {
        p.CurrentPath = earliest->Path;
        p.TextSize = earliest->Size.load(std::memory_order_relaxed);
        p.TextRead = std::min(earliest->Read.load(std::memory_order_relaxed), p.TextSize);
    } else {
        // With every slot idle, the last path started stays shown.
        p.CurrentPath = FLastPath;
    }
    // A BatchSize of 0 means unknown, so only a known size caps the total; a cap of 1000 turns a
    // sum of 1200 into 1000.
    if (p.BatchSize != 0 && p.BatchRead > p.BatchSize)
        p.BatchRead = p.BatchSize;
    return p;
}

void RunControl::StartRun(int itemCount, std::uint64_t batchSize, int workers)
{
    FItemCount.store(itemCount, std::memory_order_relaxed);
    FBatchSize.store(batchSize, std::memory_order_relaxed);
    std::lock_guard lock(FPathLock);
    // At least one slot is kept, even when workers is 0 or negative.
    FSlots.resize(static_cast<std::size_t>(std::max(workers, 1)));
}

void RunControl::StartItem(int worker, std::size_t index, const std::string &path)
{
    Slot &slot = SlotOf(worker);
    slot.Read.store(0, std::memory_order_relaxed);
    slot.Size.store(0, std::memory_order_relaxed);
    std::lock_guard lock(FPathLock);
    slot.Path = path;
    FLastPath = path;
    // The item index is stored last, under the lock, so Progress cannot find the slot in hand
    // while it still holds the previous path.
    slot.Item.store(index, std::memory_order_relaxed);
}

void RunControl::SetTextSize(int worker, std::uint64_t size) noexcept
{
    SlotOf(worker).Size.store(size, std::memory_order_relaxed);
}

bool RunControl::WorkerRead(int worker, std::uint64_t offset) noexcept
{
    SlotOf(worker).Read.store(offset, std::memory_order_relaxed);
    // The offset is recorded first, then TextRead decides; by default it says stop once a cancel
    // has been requested.
    return TextRead(offset);
}

void RunControl::ItemFinished(int worker) noexcept
{
    Slot &slot = SlotOf(worker);
    std::lock_guard lock(FPathLock);
    FBatchDone.fetch_add(slot.Size.load(std::memory_order_relaxed), std::memory_order_relaxed);
    slot.Item.store(kIdle, std::memory_order_relaxed);
    slot.Read.store(0, std::memory_order_relaxed);
    slot.Size.store(0, std::memory_order_relaxed);
}

void RunControl::ItemDone(bool pageWritten) noexcept
{
    FItemsDone.fetch_add(1, std::memory_order_relaxed);
    if (pageWritten)
        FPagesWritten.fetch_add(1, std::memory_order_relaxed);
}

std::string CancelledMessage(int pagesWritten, const std::string &separator)
{
    std::string written = engineText::Tr(engineText::kPagesWrittenText);
    const std::size_t count = written.find("%1");
    // The first "%1" of the translated text takes the page count.
    written.replace(count, 2, std::to_string(pagesWritten));
    return engineText::Tr(engineText::kCancelledText) + separator + written;
}
