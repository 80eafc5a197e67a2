#pragma once

#include "textsizesettings.h"

#include <memory>

class Tfm_morefont;

// The heading and text-size dialog as the main window sees it, created the
// first time it is needed (shown, given the preview background, or read for
// a run) rather than at start-up: the window's first frame does not wait for
// a dialog it does not show. Once created, the dialog lives as long as this
// object and is fm_morefont meanwhile.
class TTextSizeDialogOnDemand : public TTextSizeSettings
{
public:
    TTextSizeDialogOnDemand();
    ~TTextSizeDialogOnDemand() override;

    // The dialog if it has been created, otherwise null.
    Tfm_morefont *Created() const { return FDialog.get(); }

    void SetPreviewBackground(TColor color) override;
    void ShowDialog() override;
    void ReadOptions(ConversionOptions &options) const override;

private:
    Tfm_morefont &Dialog() const;

    // Created from const ReadOptions too: creating it changes nothing the
    // caller can see, the options are those of a fresh dialog.
    mutable std::unique_ptr<Tfm_morefont> FDialog;
};
