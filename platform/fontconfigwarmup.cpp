#include "fontconfigwarmup.h"

#ifdef QM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontConfigWarmUp::TFontConfigWarmUp()
{
#ifdef QM_HAVE_FONTCONFIG
    // fontconfig's initialisation is thread-safe; a second FcInit() returns
    // at once once the first has finished.
    FThread = std::thread([] { FcInit(); });
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp()
{
    Wait();
}

void TFontConfigWarmUp::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
