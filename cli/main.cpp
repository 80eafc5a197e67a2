// txt2htm: converts text files to pages from the command line, with the same
// engine and batch rules as the window.

#include "commandline.h"
#include "conversionrun.h"
#include "enginetexts.h"
#include "languagechoice.h"
#include "progressline.h"
#include "readingmessages.h"
#include "runsignals.h"
#include "textcollector.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <unistd.h>

using namespace engineText;

namespace {

// Quiet, as command-line tools are: only failures are printed, and the pages
// written when asked with -v.
class ConsoleSink : public MessageSink
{
public:
    explicit ConsoleSink(bool verbose) : FVerbose(verbose) {}

    void ShowMessage(const std::string &, MessageIcon, const std::string &) override {}
    void ShowPlainError(const std::string &text, const std::string &) override
    {
        std::cerr << text << '\n';
        FFailed = true;
    }
    void PageWritten(const std::string &pagePath) override
    {
        if (FVerbose)
            std::cout << pagePath << '\n';
    }
    void PageKept(const std::string &pagePath) override
    {
        if (FVerbose)
            std::cout << pagePath << " (kept)\n";
    }
    // On standard error, the list of pages staying a list of paths: a page
    // that may be wrong always, how each text was read with -v.
    void TextRead(const std::string &textPath, const ReadingReport &report) override
    {
        const std::string warning = ReadingWarning(report, ReadingFront::CommandLine);
        if (!warning.empty())
            std::cerr << "txt2htm: " << textPath << ": " << warning << '\n';
        if (FVerbose)
            std::cerr << "txt2htm: " << textPath << ": " << ReadingLine(report) << '\n';
    }

    bool Failed() const { return FFailed; }

private:
    bool FVerbose;
    bool FFailed = false;
};

// Writes out what is left of standard output. A list of pages (or help) that
// did not reach its reader is a failure, as in any command-line tool.
bool StandardOutputWritten()
{
    // The reason is the last write's, when that is the one that failed; an
    // earlier failure is reported without one.
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::cerr << FailureLine(Tr(kStandardOutputName), kWriteFailedText, errno) << '\n';
    return false;
}

// A closed standard stream would be taken by the first file the run opens
// (a page, or standard input's copy), and what goes to the stream would land
// there: each closed one is held by /dev/null opened the other way round, so
// that its reads or writes fail as they would on the closed stream.
void HoldClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    HoldClosedStandardStreams();
    // The messages follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG as in any
    // GNU tool; the help and the usage errors are English in every language.
    SetLanguage(LanguageOfEnvironment(std::getenv));
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.Action) {
    case CommandLine::Action::Help:
        std::cout << UsageText();
        return StandardOutputWritten() ? 0 : 1;
    case CommandLine::Action::Version:
        std::cout << "txt2htm " << QM_VERSION << '\n';
        return StandardOutputWritten() ? 0 : 1;
    case CommandLine::Action::UsageError:
        std::cerr << "txt2htm: " << line.Error << "\nTry 'txt2htm --help'.\n";
        return 2;
    case CommandLine::Action::Convert:
        break;
    }
    ConsoleSink sink(line.Verbose);
    int status = 0;
    const std::unique_ptr<RunControl> control = RunControlFactory()();
    {
        CancelOnInterrupt interrupt(*control);
        std::optional<ProgressLine> progress;
        if (line.Progress || ::isatty(STDERR_FILENO))
            progress.emplace(*control);
        status = RunConversion(line, sink, control.get());
    }
    // The pages stay whether or not their list could be written.
    const bool listed = StandardOutputWritten();
    if (control->Cancelled()) {
        std::cerr << "txt2htm: " << CancelledMessage(control->Progress().PagesWritten, ": ")
                  << '\n';
        // As the interrupt would have ended it, so that a calling script stops.
        RunSignals::EndByInterrupt();
        return 130;
    }
    return status != 0 ? status : (listed ? 0 : 1);
}
