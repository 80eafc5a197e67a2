// txt2htm with a slowed engine, for the tests that cancel it in the middle of
// a text: QM_THROTTLE_US sets the wait after each chunk. With
// QM_NO_UNNAMED_FILES set, pages are written as on a file system without
// unnamed files: each under a hidden temporary name from the start.
#include "pagefile.h"
#include "progressline.h"
#include "throttledruncontrol.h"

#include <cstdlib>

namespace {

const bool gInstalled = [] {
    RunControlFactory() = &ThrottledRunControl::Make;
    if (std::getenv("QM_NO_UNNAMED_FILES"))
        PageFile::SetUnnamedFilesAllowed(false);
    return true;
}();

} // namespace
