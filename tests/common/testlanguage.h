#pragma once

#include <cstdlib>
#include <initializer_list>

// The tests expect the program's Chinese texts, as the C locale gives them,
// whatever the language of the desktop that runs them: the variables that
// choose the language are reset before anything reads them. A test of the
// languages sets QM_TEST_LANGUAGE to keep the ones CTest gives it.
inline void UseTheTestsLanguage()
{
    if (std::getenv("QM_TEST_LANGUAGE"))
        return;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
}
