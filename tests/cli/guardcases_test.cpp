// One table of cases where two paths of a run may name one page or a page
// may name a text, run through both fronts: the window's ConvertFiles and
// txt2htm with one and with two workers. Each front gives the same verdict,
// and no page is lost.

#include "batchrun.h"
#include "runtool.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sys/mount.h>

namespace {

class RecordingSink : public MessageSink
{
public:
    void ShowMessage(const std::string &text, MessageIcon, const std::string &) override
    {
        Reports.push_back(text);
    }
    void ShowPlainError(const std::string &text, const std::string &) override
    {
        Reports.push_back(text);
    }
    void PageWritten(const std::string &pagePath) override { Pages.push_back(pagePath); }
    std::vector<std::string> Reports;
    std::vector<std::string> Pages;
};

// Every file under `dir` with its bytes; links as "-> target".
std::map<std::string, std::string> Snapshot(const std::string &dir)
{
    std::map<std::string, std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        // Dropping the folder and one separator leaves a key relative to it: "/tmp/x/sub/a.htm"
        // under "/tmp/x" becomes "sub/a.htm". The iterator does not follow folder links by
        // default, so the "same" link to "." is recorded once and not walked forever.
        const std::string path = it->path().string().substr(dir.size() + 1);
        if (it->is_symlink())
            files[path] = "-> " + std::filesystem::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            files[path] = ReadFile(it->path().string());
    }
    return files;
}

// A text whose page shows which text it came from.
std::string TextOf(const std::string &name)
{
    return "T " + name + "\n";
}

// One row of the table; the same row runs through every front, each time in a fresh folder.
struct GuardCase
{
    const char *Name;
    // Makes the folder's files; false (with `skip` set) if the case cannot
    // be set up here.
    std::function<bool(const TempDir &, std::string &skip)> SetUp;
    std::vector<std::string> Items; // relative to the folder
    // The item whose page is refused ("" if none), and the reason txt2htm gives.
    std::string RefusedPage;
    std::string Reason;
    // The pages written, in order, each with the text it must hold.
    std::vector<std::pair<std::string, std::string>> Written;
    // Undone after the case (a bind mount).
    std::function<void(const TempDir &)> TearDown = [](const TempDir &) {};
};

// Parent folders are made first so names like "sub/b.txt" work. It always returns true so a set-up
// lambda can return its result directly.
bool Files(const TempDir &dir, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        std::filesystem::create_directories(std::filesystem::path(dir.Path(name)).parent_path());
        WriteFile(dir.Path(name), TextOf(name));
    }
    return true;
}

// Two texts with one page: the run is refused before any page is written.
const char kTaken[] = "another text of this run has this page";
// Used where the refused page is itself a text of the run, or the same file as one through a hard
// link.
const char kIsText[] = "the page is a text of this run";

std::vector<GuardCase> Cases()
{
    return {
        {"FolderLinkToItself",
         [](const TempDir &d, std::string &) {
             Files(d, {"a.txt", "a.doc"});
             // With "same" pointing at the folder, "same/a.doc" gets the page "same/a.htm", which
             // is the file "a.htm" that "a.txt" also gets.
             std::filesystem::create_directory_symlink(".", d.Path("same"));
             return true;
         },
         {"a.txt", "same/a.doc"},
         "same/a.htm",
         kTaken,
         {}},
        {"FolderLinkToAnother",
         [](const TempDir &d, std::string &) {
             Files(d, {"sub/b.txt", "sub/b.md"});
             std::filesystem::create_directory_symlink("sub", d.Path("alias"));
             return true;
         },
         {"sub/b.txt", "alias/b.md"},
         "alias/b.htm",
         kTaken,
         {}},
        {"DotDot",
         [](const TempDir &d, std::string &) {
             Files(d, {"sub/c.txt", "sub/c.md"});
             // "other" must exist for "other/../sub/c.md" to resolve to "sub/c.md".
             std::filesystem::create_directory(d.Path("other"));
             return true;
         },
         {"sub/c.txt", "other/../sub/c.md"},
         "other/../sub/c.htm",
         kTaken,
         {}},
        {"BindMount",
         [](const TempDir &d, std::string &skip) {
             Files(d, {"sub/d.txt", "sub/d.md"});
             std::filesystem::create_directory(d.Path("bound"));
             // Without root the case is skipped, not failed; `skip` carries the reason out to the
             // test.
             if (::geteuid() != 0) {
                 skip = "a bind mount needs root";
                 return false;
             }
             if (::mount(d.Path("sub").c_str(), d.Path("bound").c_str(), nullptr, MS_BIND,
                         nullptr) != 0) {
                 skip = std::string("bind mount refused: ") + std::strerror(errno);
                 return false;
             }
             return true;
         },
         {"sub/d.txt", "bound/d.md"},
         "bound/d.htm",
         kTaken,
         {},
         [](const TempDir &d) { ::umount2(d.Path("bound").c_str(), MNT_DETACH); }},
        {"HardLinkOfATextAsAnotherTextsPage",
         [](const TempDir &d, std::string &) {
             Files(d, {"e.txt", "f.txt"});
             // "e.htm", the page of "e.txt", becomes one file with the text "f.txt".
             return ::link(d.Path("f.txt").c_str(), d.Path("e.htm").c_str()) == 0;
         },
         {"e.txt", "f.txt"},
         "e.htm",
         kIsText,
         {}},
        {"PageThatIsATextOfTheRun",
         [](const TempDir &d, std::string &) {
             // "g.htm" is listed as a text and is also the page of "g.txt".
             return Files(d, {"g.txt", "g.htm"});
         },
         {"g.txt", "g.htm"},
         "g.htm",
         kIsText,
         {}},
        {"TextListedTwice",
         [](const TempDir &d, std::string &) { return Files(d, {"h.txt"}); },
         {"h.txt", "./h.txt"},
         "",
         "",
         {{"h.htm", "h.txt"}, {"./h.htm", "h.txt"}}},
        {"NamesInEitherCase",
         [](const TempDir &d, std::string &) {
             // On a case-sensitive file system these are two files, and each gets its own page.
             return Files(d, {"i.txt", "I.TXT"});
         },
         {"i.txt", "I.TXT"},
         "",
         "",
         {{"i.htm", "i.txt"}, {"I.htm", "I.TXT"}}},
    };
}

// The files left by a front, and what it reported.
struct Verdict
{
    std::vector<std::string> Pages;
    std::string Refusal; // the refused page's path, "" if none
    std::map<std::string, std::string> Files;
};

// The window front is given absolute paths; the page paths and any refusal are made relative again
// so they compare with the table.
Verdict RunWindow(const TempDir &dir, const GuardCase &c)
{
    std::vector<std::string> items;
    for (const std::string &item : c.Items)
        items.push_back(dir.Path(item));
    RecordingSink sink;
    ConvertFiles(StringItemList(items), ConversionOptions(), sink);
    Verdict v;
    for (const std::string &page : sink.Pages)
        v.Pages.push_back(page.substr(dir.Path().size() + 1));
    // Every run, refused or not, ends in exactly one report.
    EXPECT_EQ(sink.Reports.size(), 1u) << c.Name;
    const std::string error = "不能新建文件!\n" + dir.Path("");
    // A refusal report starts with the error and the folder; the rest is the refused page,
    // relative. For example, "…/same/a.htm" leaves "same/a.htm".
    if (!sink.Reports.empty() && sink.Reports[0].rfind(error, 0) == 0) {
        v.Refusal = sink.Reports[0].substr(error.size());
    } else if (!sink.Reports.empty()) {
        EXPECT_EQ(sink.Reports[0], "列表框中所有txt文件已经成功转换！") << c.Name;
    }
    return v;
}

Verdict RunCommandLine(const TempDir &dir, const GuardCase &c, const char *jobs)
{
    std::vector<std::string> args{jobs, "-v"};
    args.insert(args.end(), c.Items.begin(), c.Items.end());
    const Outcome o = RunTool(dir, args);
    Verdict v;
    for (std::size_t at = 0; at < o.Out.size();) {
        const std::size_t end = o.Out.find('\n', at);
        v.Pages.push_back(o.Out.substr(at, end - at));
        at = end + 1;
    }
    // Exit status 1 is expected only when the case has a refused page.
    EXPECT_EQ(o.Exit, c.RefusedPage.empty() ? 0 : 1) << c.Name << jobs;
    const std::string prefix = "txt2htm: ";
    const std::string middle = ": 不能新建文件! (" + c.Reason + ")\n";
    if (!o.Err.empty()) {
        const std::size_t cut = o.Err.find(": 不能新建文件!");
        v.Refusal = o.Err.substr(prefix.size(), cut - prefix.size());
        EXPECT_EQ(o.Err, prefix + v.Refusal + middle) << c.Name << jobs;
    }
    return v;
}

TEST(GuardCases, BothFrontsGiveTheSameVerdictAndLoseNoPage)
{
    // Every case runs in the order window, -j1, -j2, each in a new folder, so no front sees what
    // another left.
    for (const GuardCase &c : Cases()) {
        const std::string fronts[] = {"window", "-j1", "-j2"};
        std::map<std::string, std::string> firstFiles;
        for (const std::string &front : fronts) {
            TempDir dir;
            std::string skip;
            if (!c.SetUp(dir, skip)) {
                ASSERT_FALSE(skip.empty()) << c.Name;
                c.TearDown(dir);
                std::cout << "[  SKIPPED ] " << c.Name << ": " << skip << '\n';
                // A case that cannot be set up is skipped for all three fronts, because later
                // fronts would fail the same way.
                break;
            }
            // Taken before the run so that every file that was already there can be checked byte
            // for byte afterwards.
            const auto before = Snapshot(dir.Path());
            Verdict v =
                front == "window" ? RunWindow(dir, c) : RunCommandLine(dir, c, front.c_str());
            v.Files = Snapshot(dir.Path());
            // The mount is undone right after the second snapshot, before any comparison.
            c.TearDown(dir);
            const std::string where = std::string(c.Name) + " " + front;
            EXPECT_EQ(v.Refusal, c.RefusedPage) << where;
            std::vector<std::string> pages;
            for (const auto &[page, text] : c.Written)
                pages.push_back(page);
            EXPECT_EQ(v.Pages, pages) << where;
            // Each page written holds its own text; every text is as it was.
            for (const auto &[page, text] : c.Written) {
                // The snapshot keys are normalized paths, so "./h.htm" must become "h.htm" before
                // the lookup.
                const std::string file = std::filesystem::path(page).lexically_normal().string();
                EXPECT_NE(v.Files[file].find("T&nbsp;" + text), std::string::npos) << where << page;
            }
            // This also covers files a refused run must not touch, such as "f.txt", which shares
            // its bytes with "e.htm".
            for (const auto &[path, bytes] : before) {
                EXPECT_EQ(v.Files[path], bytes) << where << path;
            }
            // Nothing left behind.
            for (const auto &[path, bytes] : v.Files) {
                // A hidden name, such as a temporary page left after a failed write, fails the
                // case.
                EXPECT_NE(std::filesystem::path(path).filename().string()[0], '.') << where << path;
            }
            // The window's files are the reference, because it runs first; both txt2htm runs must
            // leave exactly the same files.
            if (front == "window") {
                firstFiles = v.Files;
            } else {
                EXPECT_EQ(v.Files, firstFiles) << where;
            }
        }
    }
}

} // namespace
