#pragma once

#include "conversionoptions.h"
#include "itemlist.h"

#include <QStringList>

class TConvertRun;

// The life of the main window's batch runs, apart from the window: the run
// under way, the texts opened while it lasts (they join the list after it,
// so the list stays as the run found it) and a close asked for meanwhile
// (the run is cancelled without its message, and the close follows).
class TRunSession
{
public:
    // Runs the items with the options; returns, once the run has ended, the
    // texts opened while it lasted.
    QStringList Run(TConvertRun &run, const ItemList &items, const ConversionOptions &options);
    // Keeps texts opened during a run for after it; false when no run is
    // under way.
    bool KeepForAfterRun(const QStringList &texts);
    // A close asked for during a run cancels the run quietly and waits for
    // its end; false when nothing runs and the window may close now.
    bool PutOffClose();
    // Whether the window is to close once the run has ended.
    bool CloseAfterRun() const { return FCloseAfterRun; }

private:
    TConvertRun *FRun = nullptr; // the batch run under way
    bool FCloseAfterRun = false;
    QStringList FOpenedDuringRun; // texts opened while the run went on
};
