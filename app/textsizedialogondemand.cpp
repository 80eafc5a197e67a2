/*
 * Creates the dialog on the first call of any of the three TTextSizeSettings methods and forwards
 * each call to it, keeping fm_morefont pointing at it until this object is destroyed.
 */
#include "textsizedialogondemand.h"

#include "morefont.h"

TTextSizeDialogOnDemand::TTextSizeDialogOnDemand() = default;

TTextSizeDialogOnDemand::~TTextSizeDialogOnDemand()
{
    // Clears the global only if it still names this dialog.
    if (fm_morefont == FDialog.get())
        fm_morefont = nullptr;
}

Tfm_morefont &TTextSizeDialogOnDemand::Dialog() const
{
    if (!FDialog) {
        FDialog = std::make_unique<Tfm_morefont>();
        fm_morefont = FDialog.get();
    }
    return *FDialog;
}

void TTextSizeDialogOnDemand::SetPreviewBackground(TColor color)
{
    Dialog().SetPreviewBackground(color);
}

void TTextSizeDialogOnDemand::ShowDialog()
{
    Dialog().ShowDialog();
}

void TTextSizeDialogOnDemand::ReadOptions(ConversionOptions &options) const
{
    Dialog().ReadOptions(options);
}
