#pragma once

#include "enginetexts.h"

#include <functional>
#include <string_view>
#include <vector>

// The language of the first of `names` that is Chinese, English or the C
// locale: each a locale or language name, most wanted first ("zh_CN.UTF-8",
// "en-US", "de", "C"). Any zh and the C or POSIX locale give the Chinese
// texts the program has always shown; any en, or a list of other languages
// only, gives English.
engineText::Language LanguageOfNames(const std::vector<std::string_view> &names);

// The language of a command-line tool, read as GNU gettext reads it: the
// list in LANGUAGE (names joined by ':'), unless the locale of the messages
// (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, which keeps Chinese;
// without LANGUAGE, that locale itself. `environment` looks up a variable as
// std::getenv does. Whether the locale is installed does not matter.
engineText::Language
LanguageOfEnvironment(const std::function<const char *(const char *)> &environment);
