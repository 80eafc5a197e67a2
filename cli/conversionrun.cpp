#include "conversionrun.h"

#include "orderedrun.h"
#include "runcontrol.h"
#include "textcollector.h"

#include <algorithm>
#include <thread>
#include <vector>

using namespace engineText;

namespace {

// The collected items of the command line.
class CollectedItems : public RunItems
{
public:
    explicit CollectedItems(const std::vector<RunItem> &items) : FItems(items) {}
    std::size_t Count() const override { return FItems.size(); }
    RunItem Item(std::size_t index) const override { return FItems[index]; }

private:
    const std::vector<RunItem> &FItems;
};

// Each outcome as txt2htm reports it: a failure as one line, a page written
// or kept for -v.
class ConsoleReport : public RunReport
{
public:
    explicit ConsoleReport(MessageSink &sink) : FSink(sink) {}
    void Placed(const PageJob &job, const JobResult &result) override
    {
        switch (result.Outcome) {
        case JobResult::Outcome::Written:
            // A page on standard output is not listed there as well.
            if (!job.FromStandardInput)
                FSink.PageWritten(job.PagePath);
            if (!result.Reading.Encoding.empty())
                FSink.TextRead(job.TextPath, result.Reading);
            break;
        case JobResult::Outcome::Kept:
            FSink.PageKept(job.PagePath);
            break;
        case JobResult::Outcome::Failed:
            FSink.ShowPlainError(FailureLine(result), kErrorCaption);
            break;
        case JobResult::Outcome::Stopped:
            break;
        }
    }

private:
    MessageSink &FSink;
};

int WorkerCount(int jobs, std::size_t items)
{
    const int wanted = jobs > 0 ? jobs : static_cast<int>(std::thread::hardware_concurrency());
    return static_cast<int>(
        std::clamp<std::size_t>(std::max(wanted, 1), 1, std::max<std::size_t>(items, 1)));
}

} // namespace

int RunConversion(const CommandLine &line, MessageSink &sink, RunControl *control)
{
    TextCollector collector(line);
    if (!collector.Collect()) {
        sink.ShowPlainError(collector.Problem(), kErrorCaption);
        return 1;
    }
    const std::vector<RunItem> &items = collector.Items();
    // A run without a control of its own gets a quiet one.
    RunControl quiet;
    RunControl &run = control ? *control : quiet;
    const int workers = WorkerCount(line.Jobs, items.size());
    run.StartRun(static_cast<int>(items.size()), 0, workers);
    JobRules rules;
    rules.Options = line.Options;
    rules.NoClobber = line.NoClobber;
    rules.IndexSubfolders = line.Recursive;
    rules.Control = &run;
    const CollectedItems collected(items);
    ConsoleReport report(sink);
    const OrderedRun::End end = OrderedRun(collected, rules, line.KeepGoing, workers, report).Run();
    return end.AnyFailed ? 1 : 0;
}
