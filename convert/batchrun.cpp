#include "batchrun.h"

#include "enginetexts.h"
#include "orderedrun.h"
#include "pagefilename.h"
#include "readingmessages.h"
#include "runcontrol.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>

using namespace engineText;

namespace {

// The window's list as the items of an ordered run: each text's page beside
// it, "-" a file like any other.
class ListItems : public RunItems
{
public:
    explicit ListItems(const ItemList &items) : FItems(items) {}
    std::size_t Count() const override { return static_cast<std::size_t>(FItems.Count()); }
    RunItem Item(std::size_t index) const override
    {
        const std::string text = FItems.Item(static_cast<int>(index));
        return {{text, PageFileName(text)}, std::nullopt};
    }

private:
    const ItemList &FItems;
};

// Turns the outcomes into the window's messages: a page written, or the
// plain error box with the message and the path, which ends the run. The
// texts whose pages may be wrong are gathered for one message at the end:
// the first of them by name, the rest counted, so that a folder of
// thousands gives a box that fits on the screen.
class WindowReport : public RunReport
{
public:
    // The warnings a message lists at most.
    static constexpr std::uint64_t kMostListed = 20;

    explicit WindowReport(MessageSink &sink) : FSink(sink) {}
    void Placed(const PageJob &job, const JobResult &result) override
    {
        if (result.Outcome == JobResult::Outcome::Written) {
            FSink.PageWritten(job.PagePath);
            if (result.Reading.Warns() && ++FWarned <= kMostListed)
                FWarnings += "\n" + job.TextPath + ": " +
                             ReadingWarning(result.Reading, ReadingFront::Window);
        } else if (result.Outcome == JobResult::Outcome::Failed) {
            FSink.ShowPlainError(Tr(result.Message) + ("\n" + result.Path), Tr(kErrorCaption));
        }
    }
    // The warnings of the run, if any, in one message.
    void ShowWarnings()
    {
        if (FWarned > kMostListed) {
            std::string more = Tr(kMoreWarningsText);
            more.replace(more.find("%1"), 2, std::to_string(FWarned - kMostListed));
            FWarnings += "\n" + more;
        }
        if (!FWarnings.empty())
            FSink.ShowMessage(Tr(kEncodingWarningsText) + FWarnings, MessageIcon::Warning,
                              Tr(kWarningCaption));
    }

private:
    MessageSink &FSink;
    std::string FWarnings;
    std::uint64_t FWarned = 0;
};

// The sizes of the list's texts, for the batch's progress.
std::uint64_t BatchSize(const ItemList &items)
{
    std::uint64_t size = 0;
    struct stat st;
    for (int i = 0; i < items.Count(); ++i)
        if (::stat(items.Item(i).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            size += st.st_size;
    return size;
}

} // namespace

void ConvertFiles(const ItemList &items, const ConversionOptions &options, MessageSink &sink,
                  RunControl *control)
{
    if (items.Count() == 0) {
        sink.ShowMessage(Tr(kEmptyListText), MessageIcon::Warning, Tr(kWarningCaption));
        return;
    }
    // A run without a control of its own gets a quiet one.
    RunControl quiet;
    RunControl &run = control ? *control : quiet;
    run.StartRun(items.Count(), control ? BatchSize(items) : 0);
    JobRules rules;
    rules.Options = options;
    rules.Control = &run;
    const ListItems list(items);
    WindowReport report(sink);
    const OrderedRun::End end = OrderedRun(list, rules, false, 1, report).Run();
    report.ShowWarnings();
    if (end.AnyFailed)
        return;
    if (end.Cancelled)
        sink.ShowMessage(CancelledMessage(run.Progress().PagesWritten), MessageIcon::Information,
                         Tr(kInformationCaption));
    else
        sink.ShowMessage(Tr(kAllConvertedText), MessageIcon::Information, Tr(kInformationCaption));
}
