// txt2htm's choice of language on any environment (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, NUL-separated in the input): it does not crash, and
// it decides as a plain model of the rule does: the C or POSIX locale keeps
// Chinese, otherwise the first of LANGUAGE's names (or the locale) that is
// zh, en or C decides, and English when none is.
#include "fuzzsupport.h"
#include "languagechoice.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

using engineText::Language;

// Whether `name` is `code` alone or followed by one of _-.@, in any case.
bool Names(const std::string &name, const std::string &code)
{
    if (name.size() < code.size())
        return false;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != code[i])
            return false;
    return name.size() == code.size() ||
           std::string("_-.@").find(name[code.size()]) != std::string::npos;
}

Language Model(const std::array<std::string, 4> &values)
{
    const std::string &list = values[0];
    std::string locale;
    for (int i = 1; i < 4 && locale.empty(); ++i)
        locale = values[i];
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return Language::Chinese;
    std::vector<std::string> names;
    std::string current;
    for (char c : list + ":") {
        if (c != ':') {
            current += c;
        } else if (!current.empty()) {
            names.push_back(current);
            current.clear();
        }
    }
    if (names.empty())
        names.push_back(locale);
    for (const std::string &name : names) {
        if (Names(name, "zh") || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
            return Language::Chinese;
        if (Names(name, "en"))
            return Language::English;
    }
    return Language::English;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::array<std::string, 4> values; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    for (std::string &value : values) {
        const std::size_t nul = rest.find('\0');
        value = std::string(rest.substr(0, nul));
        rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
    }
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const auto environment = [&](const char *name) -> const char * {
        for (int i = 0; i < 4; ++i)
            if (std::string_view(name) == names[i])
                return values[i].empty() && i > 0 ? nullptr : values[i].c_str();
        return nullptr;
    };
    FUZZ_CHECK(LanguageOfEnvironment(environment) == Model(values));
    return 0;
}
