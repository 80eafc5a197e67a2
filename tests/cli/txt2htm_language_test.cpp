#include "runtool.h"
#include "scopedenvironment.h"
#include "tempdir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The environments a user may run txt2htm in: the C locale (what the
// Chinese messages have always been shown in), a Chinese locale, and English
// asked for by LANGUAGE under another locale. No locale needs to be installed.
struct Language
{
    const char *Name;
    std::vector<std::pair<const char *, const char *>> Variables;
    bool English;
};

const Language kLanguages[] = {
    {"C",
     {{"LANGUAGE", nullptr}, {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", "C"}},
     false},
    {"zh_CN",
     {{"LANGUAGE", nullptr},
      {"LC_ALL", nullptr},
      {"LC_MESSAGES", nullptr},
      {"LANG", "zh_CN.UTF-8"}},
     false},
    {"en",
     {{"LANGUAGE", "en"}, {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", "en_US.UTF-8"}},
     true},
    {"de, no en locale",
     {{"LANGUAGE", nullptr},
      {"LC_ALL", "de_DE.UTF-8"},
      {"LC_MESSAGES", nullptr},
      {"LANG", nullptr}},
     true},
};

// One run: what it is given, and what it writes in Chinese and in English.
struct Case
{
    const char *What;
    std::vector<std::string> Args;
    bool ToStandardError;
    const char *Chinese;
    const char *English;
};

const Case kCases[] = {
    {"missing text",
     {"missing.txt"},
     true,
     "txt2htm: missing.txt: 不能打开文件! (No such file or directory)\n",
     "txt2htm: missing.txt: Cannot open the file! (No such file or directory)\n"},
    {"page is the text",
     {"p.htm"},
     true,
     "txt2htm: p.htm: 不能新建文件! (the page is the text itself)\n",
     "txt2htm: p.htm: Cannot create the file! (the page is the text itself)\n"},
    {"folder given as a text",
     {"folder"},
     true,
     "txt2htm: folder: 不能打开文件! (Is a directory)\n",
     "txt2htm: folder: Cannot open the file! (Is a directory)\n"},
    {"missing list",
     {"--files-from", "nolist"},
     true,
     "txt2htm: nolist: 不能打开文件! (No such file or directory)\n",
     "txt2htm: nolist: Cannot open the file! (No such file or directory)\n"},
    // The usage errors and the -v lines are English in every language.
    {"usage error",
     {"--bogus"},
     true,
     "txt2htm: unknown option '--bogus'\nTry 'txt2htm --help'.\n",
     "txt2htm: unknown option '--bogus'\nTry 'txt2htm --help'.\n"},
    {"verbose", {"-v", "a.txt"}, false, "a.htm\n", "a.htm\n"},
    {"verbose, kept",
     {"-v", "--no-clobber", "p2.txt"},
     false,
     "p2.htm (kept)\n",
     "p2.htm (kept)\n"},
};

void MakeFixture(const TempDir &dir)
{
    WriteFile(dir.Path("a.txt"), "text\n");
    WriteFile(dir.Path("p.htm"), "page\n");
    WriteFile(dir.Path("p2.txt"), "text\n");
    WriteFile(dir.Path("p2.htm"), "page\n");
    std::filesystem::create_directory(dir.Path("folder"));
}

TEST(Txt2htmLanguage, MessagesFollowTheUsersLanguage)
{
    for (const Language &language : kLanguages) {
        ScopedEnvironment environment(language.Variables);
        for (const Case &c : kCases) {
            SCOPED_TRACE(std::string(language.Name) + ": " + c.What);
            TempDir dir;
            MakeFixture(dir);
            const Outcome o = RunTool(dir, c.Args);
            EXPECT_EQ(c.ToStandardError ? o.Err : o.Out, language.English ? c.English : c.Chinese);
        }
    }
}

// The help is English in every language, the same bytes.
TEST(Txt2htmLanguage, HelpIsTheSameEverywhere)
{
    TempDir dir;
    std::string help;
    {
        ScopedEnvironment c({{"LANGUAGE", nullptr}, {"LC_ALL", "C"}});
        help = RunTool(dir, {"--help"}).Out;
    }
    ASSERT_EQ(help.rfind("Usage: txt2htm", 0), 0u);
    for (const Language &language : kLanguages) {
        ScopedEnvironment environment(language.Variables);
        EXPECT_EQ(RunTool(dir, {"--help"}).Out, help) << language.Name;
    }
}

// Standard output that takes nothing: the failure names it in the language.
TEST(Txt2htmLanguage, StandardOutputIsNamedInTheLanguage)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    for (const Language &language : kLanguages) {
        ScopedEnvironment environment(language.Variables);
        TempDir dir;
        WriteFile(dir.Path("a.txt"), "text\n");
        const int status = RunVerboseIntoFullOutput(dir);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << language.Name;
        EXPECT_EQ(
            ReadFile(dir.Path("err")),
            language.English
                ? "txt2htm: standard output: Error writing the file! (No space left on device)\n"
                : "txt2htm: 标准输出: 写入文件出错! (No space left on device)\n")
            << language.Name;
    }
}

} // namespace
