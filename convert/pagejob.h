#pragma once

#include "conversionoptions.h"
#include "enginetexts.h"
#include "fileid.h"
#include "pagenav.h"
#include "readingreport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PageFolder;
class PageGuard;
class PendingPage;
class RunControl;

// One text of a run and where its page goes.
struct PageJob
{
    std::string TextPath;
    std::string PagePath;
    // The page's folder is made (with the folders above it) when missing.
    bool CreateFolders = false;
    // The text is standard input and the page goes to standard output.
    bool FromStandardInput = false;
    // The links to the batch's other pages (ConversionOptions::Nav).
    PageNav Nav = {};
};

// How one job ended.
struct JobResult
{
    enum class Outcome { Written, Kept, Failed, Stopped };
    Outcome Outcome = Outcome::Written;
    const char *Message = nullptr; // the system's text for a failure
    std::string Path;              // the file it concerns
    int Error = 0;                 // the operating system's reason, 0 if none
    const char *Reason = nullptr;  // or a reason of our own
    // A page written in full that CommitPage() puts in its place; none for
    // standard output, which is written in its place.
    std::shared_ptr<PendingPage> Page;
    // How the text was read: its encoding where one was found, and what
    // became U+FFFD.
    ReadingReport Reading{};
    // For a contents page (ConversionOptions::IndexName): the page's title as
    // the page holds it, and the text's size.
    std::string Title = {};
    std::uint64_t TextSize = 0;
};

// One item of a run: a job, or a failure found while the list was made (a
// folder that cannot be read), reported in its place in the list.
struct RunItem
{
    PageJob Job;
    std::optional<JobResult> Failed;
};

// What holds for every job of a run.
struct JobRules
{
    ConversionOptions Options;
    // An existing page is left as it is.
    bool NoClobber = false;
    // A folder's contents page links the contents pages of the folders under
    // it (the command line's -r).
    bool IndexSubfolders = false;
    // Where the run's texts and pages are kept apart; none to check nothing.
    PageGuard *Guard = nullptr;
    // Takes the run's progress and its cancel request.
    RunControl *Control = nullptr;
};

// What one worker uses for its jobs in turn.
struct JobBuffers
{
    explicit JobBuffers(int worker = 0);
    ~JobBuffers();
    // The worker's number, for its share of the run's progress.
    int Worker;
    std::unique_ptr<char[]> Read;
    std::unique_ptr<char[]> Write;
    // The folder of the worker's last page, kept open for the next one there.
    std::shared_ptr<PageFolder> Folder;
};

// The one way an item of a run is converted, whichever front runs it: opens
// the text, finds the page's folder and name, asks the guard, writes the
// page into a file that has no name yet, checks that the text did not change
// while it was read, and hands the page back written in full but not yet in
// its place (Outcome Written with Page set): a run puts the pages in place in
// list order with CommitPage(). A page for standard output is written at the
// item's turn instead: `waitTurn` is called before anything is written and
// returns false if the run has stopped meanwhile (Outcome Stopped).
JobResult RunPageJob(const PageJob &job, const JobRules &rules, JobBuffers &buffers,
                     const std::function<bool()> &waitTurn);

// Puts the written page of `result` in its place, once the guard lets it
// have that place; the result of the whole job. Dropping a result instead
// discards its page: nothing is left of it.
JobResult CommitPage(JobResult result, const PageJob &job, const JobRules &rules);
