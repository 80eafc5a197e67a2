#include "orderedrun.h"

#include "enginetexts.h"
#include "pageplaces.h"
#include "runcontrol.h"
#include "runsignals.h"

#include <thread>
#include <vector>

OrderedRun::OrderedRun(const RunItems &items, const JobRules &rules, bool keepGoing, int workers,
                       RunReport &report)
    : FItems(items), FGuard(workers > 1), FRules(rules), FKeepGoing(keepGoing),
      FWorkers(workers > 0 ? workers : 1), FMaxAhead(64 + 2 * static_cast<std::size_t>(FWorkers)),
      FReport(report)
{
    FRules.Guard = &FGuard;
    // Every text of the list as it is at the start; the list is asked again
    // as its items come.
    const std::size_t count = items.Count();
    FNotedAtStart.reserve(count);
    PagePlaces places;
    for (std::size_t i = 0; i < count; ++i) {
        const RunItem item = items.Item(i);
        FNotedAtStart.push_back(IsText(item) ? item.Job.TextPath : std::string());
        if (!IsText(item))
            continue;
        FGuard.NoteText(item.Job.TextPath);
        places.Add(i, item.Job.TextPath, item.Job.PagePath);
    }
    if (const std::optional<std::size_t> shared = places.FirstShared(FNotedAtStart))
        FSharedPage = items.Item(*shared).Job;
    if (BatchIndex::Wanted(FRules.Options))
        FIndex = std::make_unique<BatchIndex>(items, FRules);
}

bool OrderedRun::IsText(const RunItem &item)
{
    return !item.Failed && !item.Job.FromStandardInput;
}

OrderedRun::End OrderedRun::Run()
{
    if (FSharedPage) {
        RefuseSharedPage();
        return Ended();
    }
    // A contents page's place that is refused ends the run before anything is
    // written, unless the run goes on past failures.
    if (FIndex && !FIndex->CheckPlaces(FReport)) {
        FAnyFailed = true;
        if (!FKeepGoing)
            return Ended();
    }
    // Several workers block the signals that end a process, and one thread
    // takes them. A single worker leaves the process as it is: it needs the
    // signal thread only once it makes a named temporary file.
    if (FWorkers == 1) {
        Work(0);
        WriteContentsPages();
        return Ended();
    }
    RunSignals::Install();
    std::vector<std::thread> threads;
    for (int i = 1; i < FWorkers; ++i)
        threads.emplace_back([this, i] {
            const RunSignals::Blocked blocked;
            Work(i);
        });
    {
        const RunSignals::Blocked blocked;
        Work(0);
    }
    for (std::thread &thread : threads)
        thread.join();
    {
        const RunSignals::Blocked blocked;
        WriteContentsPages();
    }
    return Ended();
}

// The contents pages, once every page has taken its place: none after a run
// that stopped or was cancelled.
void OrderedRun::WriteContentsPages()
{
    if (!FIndex || FStopped || FRules.Control->CancelRequested())
        return;
    if (!FIndex->WriteContentsPages(FReport))
        FAnyFailed = true;
}

// Reports the page that two texts would share as the one failure of the run.
void OrderedRun::RefuseSharedPage()
{
    JobResult refused;
    refused.Outcome = JobResult::Outcome::Failed;
    refused.Message = engineText::kCannotCreatePage;
    refused.Path = FSharedPage->PagePath;
    refused.Reason = engineText::kPageTakenReason;
    FReport.Placed(*FSharedPage, refused);
    FAnyFailed = true;
}

OrderedRun::End OrderedRun::Ended()
{
    End end;
    end.AnyFailed = FAnyFailed;
    RunControl &control = *FRules.Control;
    if (control.CancelRequested() &&
        static_cast<std::size_t>(control.Progress().ItemsDone) < FItems.Count()) {
        control.MarkCancelled();
        end.Cancelled = true;
    }
    return end;
}

// Takes items until none is left or the run has stopped.
void OrderedRun::Work(int worker)
{
    JobBuffers buffers(worker);
    std::size_t index;
    while (TakeItem(index)) {
        RunItem item = FItems.Item(index);
        // An item the list did not hold at the start is noted as it comes.
        if (IsText(item) &&
            (index >= FNotedAtStart.size() || FNotedAtStart[index] != item.Job.TextPath))
            FGuard.NoteText(item.Job.TextPath);
        if (FIndex)
            item.Job.Nav = FIndex->NavFor(index);
        FRules.Control->StartItem(worker, index, item.Job.TextPath);
        const auto waitTurn = [&] { return WaitTurn(index); };
        JobResult result =
            item.Failed ? *item.Failed : RunPageJob(item.Job, FRules, buffers, waitTurn);
        FRules.Control->ItemFinished(worker);
        HandOver(index, std::move(item.Job), std::move(result));
    }
}

// The next item to convert; false once none is left or the run stopped.
bool OrderedRun::TakeItem(std::size_t &index)
{
    std::unique_lock lock(FMutex);
    FTurnChanged.wait(lock, [&] {
        return FStopped || FNextItem >= FItems.Count() || FNextItem - FTurn < FMaxAhead;
    });
    if (FRules.Control->CancelRequested())
        StopLocked();
    if (FStopped || FNextItem >= FItems.Count())
        return false;
    index = FNextItem++;
    return true;
}

// Ends the run for every worker, also those waiting; the pages not yet in
// place are discarded.
void OrderedRun::StopLocked()
{
    FStopped = true;
    FDone.clear();
    FTurnChanged.notify_all();
}

// Waits until item `index` is next in list order; false if the run stopped
// before.
bool OrderedRun::WaitTurn(std::size_t index)
{
    std::unique_lock lock(FMutex);
    FTurnChanged.wait(lock, [&] { return FStopped || FTurn == index; });
    return !FStopped;
}

// Takes the result of item `index`; then, unless another worker is at it,
// puts in place and reports every result that is next in list order.
void OrderedRun::HandOver(std::size_t index, PageJob job, JobResult result)
{
    std::unique_lock lock(FMutex);
    if (result.Outcome == JobResult::Outcome::Stopped)
        StopLocked();
    if (FStopped)
        return;
    FDone.emplace(index, std::make_pair(std::move(job), std::move(result)));
    if (FPlacing)
        return;
    FPlacing = true;
    for (auto next = FDone.find(FTurn); next != FDone.end(); next = FDone.find(FTurn)) {
        auto [placedJob, done] = std::move(next->second);
        FDone.erase(next);
        lock.unlock();
        const bool failed = !Place(FTurn, placedJob, std::move(done));
        lock.lock();
        FAnyFailed = FAnyFailed || failed;
        if (failed && !FKeepGoing) {
            StopLocked();
            break;
        }
        ++FTurn;
        FTurnChanged.notify_all();
    }
    FPlacing = false;
}

// Puts an item's page in place and reports it; false if it failed.
bool OrderedRun::Place(std::size_t index, const PageJob &job, JobResult result)
{
    result = CommitPage(std::move(result), job, FRules);
    if (FIndex)
        FIndex->Placed(index, job, result);
    FReport.Placed(job, result);
    FRules.Control->ItemDone(result.Outcome == JobResult::Outcome::Written);
    return result.Outcome != JobResult::Outcome::Failed;
}
