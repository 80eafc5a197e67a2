#include "runsession.h"

#include "convertrun.h"

#include <utility>

// The run goes on another thread while the window stays alive; this returns
// when the run has ended.
QStringList TRunSession::Run(TConvertRun &run, const ItemList &items,
                             const ConversionOptions &options)
{
    FRun = &run;
    run.Run(items, options);
    FRun = nullptr;
    return std::exchange(FOpenedDuringRun, {});
}

bool TRunSession::KeepForAfterRun(const QStringList &texts)
{
    if (!FRun)
        return false;
    FOpenedDuringRun << texts;
    return true;
}

bool TRunSession::PutOffClose()
{
    if (!FRun || !FRun->Running())
        return false;
    FCloseAfterRun = true;
    FRun->Cancel(true);
    return true;
}
