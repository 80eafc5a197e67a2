#pragma once

#include "batchindex.h"
#include "pageguard.h"
#include "pagejob.h"

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The items of an ordered run. The count is asked for afresh before each
// item is taken and an item when it comes to it, as the window's list box is
// the list itself.
class RunItems
{
public:
    virtual ~RunItems() = default;
    virtual std::size_t Count() const = 0;
    virtual RunItem Item(std::size_t index) const = 0;
};

// Where an ordered run reports each item, in list order, one at a time.
class RunReport
{
public:
    virtual ~RunReport() = default;
    virtual void Placed(const PageJob &job, const JobResult &result) = 0;
};

// A batch run whose pages and reports are those of a run that takes the items
// one by one in list order, however many workers convert them. Workers
// convert items as they come (RunPageJob) and hand each result over;
// whichever worker finds the next item in list order done puts its page in
// place (CommitPage) and reports it, and goes on while the following ones are
// done too. No worker waits for another, except to stay at most a bounded
// number of items ahead (each written page keeps a file open until its turn)
// and for standard output, which is written at its item's turn. Without
// `keepGoing` the first failure in list order ends the run before any later
// page is in place; a cancel request ends it too, the pages not yet in place
// discarded. A list in which two texts have one page is refused as the run
// starts, before any page is written, with or without `keepGoing`. The
// window's run is the case of one worker that stops at the first failure.
class OrderedRun
{
public:
    // `rules.Control` must be set; the run brings its own guard.
    OrderedRun(const RunItems &items, const JobRules &rules, bool keepGoing, int workers,
               RunReport &report);

    struct End
    {
        bool AnyFailed = false;
        // A cancel stopped the run before every item was done; the control
        // is marked cancelled then.
        bool Cancelled = false;
    };
    // Runs the items on the workers, the calling thread among them.
    End Run();

private:
    static bool IsText(const RunItem &item);
    void RefuseSharedPage();
    void Work(int worker);
    End Ended();
    bool TakeItem(std::size_t &index);
    void StopLocked();
    bool WaitTurn(std::size_t index);
    void HandOver(std::size_t index, PageJob job, JobResult result);
    bool Place(std::size_t index, const PageJob &job, JobResult result);
    void WriteContentsPages();

    const RunItems &FItems;
    PageGuard FGuard;
    // The text of each item noted when the run started (empty for none).
    std::vector<std::string> FNotedAtStart;
    // The first item whose page is an earlier item's other text's page.
    std::optional<PageJob> FSharedPage;
    JobRules FRules;
    const bool FKeepGoing;
    const int FWorkers;
    const std::size_t FMaxAhead;
    RunReport &FReport;
    // The contents pages and the links between pages, where asked for.
    std::unique_ptr<BatchIndex> FIndex;

    std::mutex FMutex;
    std::condition_variable FTurnChanged;
    std::size_t FNextItem = 0;
    std::size_t FTurn = 0; // the next item to be put in place
    // The results waiting for their turn, with their jobs.
    std::map<std::size_t, std::pair<PageJob, JobResult>> FDone;
    bool FPlacing = false;
    bool FStopped = false;
    bool FAnyFailed = false;
};
