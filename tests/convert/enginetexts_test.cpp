/*
 * Tests the engine's message texts and how their language is chosen. One test scans enginetexts.h
 * itself: every text containing Han must have an English translation free of Han, and any other
 * text must pass through Tr unchanged. InLanguage switches the process-wide language for a test's
 * scope and restores Chinese, which the other tests expect at their start. The LanguageChoice
 * tests give LanguageOfNames lists of locale names, and give LanguageOfEnvironment environment
 * lookups answered from a map.
 */
#include "enginetexts.h"
#include "languagechoice.h"
#include "runcontrol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

using engineText::Language;

namespace {

// Sets the engine's language for one test and back to Chinese after it.
class InLanguage
{
public:
    // The language is process-wide, so the destructor restores Chinese even when the test fails.
    // ChineseIsTheSourceShownAsItIs relies on that start state.
    explicit InLanguage(Language language) { engineText::SetLanguage(language); }
    ~InLanguage() { engineText::SetLanguage(Language::Chinese); }
};

// Any three-byte UTF-8 character from U+3000 to U+FFFF starts with one of these bytes, so Hangul
// and others count too, not only Han.
bool HasHan(const std::string &text)
{
    // Every CJK ideograph of the Basic Multilingual Plane and the full-width
    // punctuation start with one of these lead bytes in UTF-8.
    for (unsigned char c : text)
        if (c >= 0xE3 && c <= 0xEF)
            return true;
    return false;
}

// Every text of enginetexts.h, read from the header itself: a text added
// there without its English fails here.
std::vector<std::string> HeaderTexts()
{
    // If the header cannot be opened, no line is read and the ASSERT_GE in the test below fails.
    std::ifstream header(QM_ENGINE_TEXTS_HEADER);
    const std::string declaration = "inline constexpr char ", opening = "[] = \"";
    std::vector<std::string> texts;
    for (std::string line; std::getline(header, line);) {
        // A long text stands on the line after its name.
        std::string next;
        // For a line ending in " =", the next line is joined on with its indent stripped. `kX[] =`
        // followed by `"text";` becomes one line containing `[] = "`.
        if (line.ends_with(" =") && std::getline(header, next))
            line += " " + next.substr(next.find_first_not_of(' '));
        const std::size_t at = line.find(opening);
        if (line.rfind(declaration, 0) != 0 || at == std::string::npos || !line.ends_with("\";"))
            continue;
        const std::size_t start = at + opening.size();
        // The text lies between the opening and the closing `";`, left as written in the source
        // with any escapes. For example, `inline constexpr char kA[] = "ab";` yields "ab".
        texts.push_back(line.substr(start, line.size() - 2 - start));
    }
    return texts;
}

} // namespace

TEST(EngineTexts, EveryChineseTextHasItsEnglish)
{
    const std::vector<std::string> texts = HeaderTexts();
    // At least ten texts show the header was found and its format still matches the parser.
    ASSERT_GE(texts.size(), 10u);
    InLanguage english(Language::English);
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        if (!HasHan(text)) {
            EXPECT_EQ(engineText::Tr(text.c_str()), text);
            continue;
        }
        EXPECT_TRUE(engineText::HasTranslation(text.c_str()));
        EXPECT_FALSE(HasHan(engineText::Tr(text.c_str())));
    }
}

TEST(EngineTexts, ChineseIsTheSourceShownAsItIs)
{
    EXPECT_EQ(engineText::CurrentLanguage(), Language::Chinese);
    EXPECT_EQ(engineText::Tr(engineText::kCannotOpenText), engineText::kCannotOpenText);
    EXPECT_EQ(CancelledMessage(3), "转换已取消\n已写入 3 个htm文件");
    InLanguage english(Language::English);
    EXPECT_STREQ(engineText::Tr(engineText::kCannotOpenText), "Cannot open the file!");
    // The English message takes its separator from the second argument, while the Chinese one uses
    // a line break when none is given.
    EXPECT_EQ(CancelledMessage(3, ": "), "Conversion cancelled: htm files written: 3");
}

// Locale and language names, most wanted first, as QLocale::uiLanguages()
// and LANGUAGE give them.
TEST(LanguageChoice, FirstChineseOrEnglishNameDecides)
{
    // C, POSIX and C.UTF-8 give Chinese, and "zh" is matched in any letter case. Names of other
    // languages are skipped, "zha" is not taken as "zh", and an empty list gives English.
    const std::map<std::vector<std::string_view>, Language> cases = {
        {{"C"}, Language::Chinese},
        {{"POSIX"}, Language::Chinese},
        {{"C.UTF-8"}, Language::Chinese},
        {{"zh_CN.UTF-8"}, Language::Chinese},
        {{"zh-Hans-CN", "zh"}, Language::Chinese},
        {{"zh_TW"}, Language::Chinese},
        {{"ZH"}, Language::Chinese},
        {{"en"}, Language::English},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"en_GB.UTF-8@euro"}, Language::English},
        {{"de-DE", "de"}, Language::English},
        {{"fr", "zh-CN"}, Language::Chinese},
        {{"fr", "en", "zh"}, Language::English},
        {{"zha"}, Language::English}, // Zhuang, not Chinese
        {{"eng"}, Language::English},
        {{}, Language::English},
    };
    for (const auto &[names, language] : cases) {
        std::string shown;
        for (std::string_view name : names)
            shown += std::string(name) + ":";
        EXPECT_EQ(LanguageOfNames(names), language) << shown;
    }
}

// As GNU gettext: LANGUAGE is read unless the locale is C or POSIX.
TEST(LanguageChoice, EnvironmentAsGnuToolsReadIt)
{
    struct Case
    {
        std::map<std::string, std::string> Variables;
        Language Expected;
    };
    // The cases fix these rules. LC_ALL is read first, then LC_MESSAGES, then LANG, and an empty
    // value is passed over. C and POSIX ignore LANGUAGE, but C.UTF-8 does not. LANGUAGE is a colon
    // list whose empty entries are skipped, and an empty environment gives Chinese.
    const Case cases[] = {
        {{}, Language::Chinese},
        {{{"LANG", "C"}}, Language::Chinese},
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::Chinese},
        {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "en"}}, Language::Chinese},
        {{{"LANG", "C.UTF-8"}}, Language::Chinese},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, Language::Chinese},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:zh"}}, Language::Chinese},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Chinese},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Chinese},
    };
    for (const Case &c : cases) {
        std::string shown;
        for (const auto &[name, value] : c.Variables)
            shown += name + "=" + value + " ";
        // Answers a lookup from the case's map and returns nullptr for any name not in it, as
        // getenv does for unset variables.
        const auto environment = [&](const char *name) -> const char * {
            const auto it = c.Variables.find(name);
            return it == c.Variables.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(LanguageOfEnvironment(environment), c.Expected) << shown;
    }
}
