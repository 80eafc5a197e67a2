#include "testlanguage.h"

namespace {

// Before GoogleTest's main, so that the tools a test starts inherit it too.
const bool languageSet = (UseTheTestsLanguage(), true);

} // namespace
