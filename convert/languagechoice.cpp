/*
 * Chooses the language of the program's texts from locale or language names. LanguageOf maps one
 * name to Chinese, English or none, and LanguageOfNames returns the first match, else English.
 * LanguageOfEnvironment finds the messages locale in the environment, then passes the names in
 * LANGUAGE to LanguageOfNames.
 */
#include "languagechoice.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Whether `name` is the language `code` ("zh"), alone or with a region,
// script, codeset or modifier after it.
bool IsLanguage(std::string_view name, std::string_view code)
{
    if (name.size() < code.size())
        return false;
    // Letters are compared without regard to case, since OR with 0x20 lowers an ASCII capital:
    // "ZH_CN" matches "zh". This only works if `code` is given in lowercase.
    for (std::size_t i = 0; i < code.size(); ++i)
        if ((name[i] | 0x20) != code[i])
            return false;
    // The name must end here or go on with a separator, so "zh" and "zh_TW" match but "zhx" does
    // not.
    return name.size() == code.size() ||
           std::string_view("_-.@").find(name[code.size()]) != std::string_view::npos;
}

bool IsCLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::optional<engineText::Language> LanguageOf(std::string_view name)
{
    if (IsLanguage(name, "zh") || IsCLocale(name))
        return engineText::Language::Chinese;
    if (IsLanguage(name, "en"))
        return engineText::Language::English;
    return std::nullopt;
}

std::string_view Variable(const std::function<const char *(const char *)> &environment,
                          const char *name)
{
    const char *value = environment(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

engineText::Language LanguageOfNames(const std::vector<std::string_view> &names)
{
    for (std::string_view name : names)
        if (const auto language = LanguageOf(name))
            return *language;
    return engineText::Language::English;
}

engineText::Language
LanguageOfEnvironment(const std::function<const char *(const char *)> &environment)
{
    std::string_view locale;
    // The first variable with a non-empty value wins; a variable that is set but empty counts as
    // unset.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Variable(environment, variable); !locale.empty())
            break;
    // As in GNU gettext, the C locale's messages do not follow LANGUAGE.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return engineText::Language::Chinese;
    const std::string_view list = Variable(environment, "LANGUAGE");
    if (list.empty())
        return LanguageOfNames({locale});
    std::vector<std::string_view> names;
    // Splits on ':' and skips empty pieces, so "de::en:" gives "de" and "en"; the loop ends once
    // start passes the end.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    // A LANGUAGE made only of colons, such as ":", falls back to the locale.
    return names.empty() ? LanguageOfNames({locale}) : LanguageOfNames(names);
}
