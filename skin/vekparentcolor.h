#pragma once

#include "tcolor.h"
#include "vekpublic.h"
#include "veksetter.h"

#include <QWidget>

// A control's background colour with the framework's ParentColor: while it
// is set the control shows its parent's own Color, or the background the
// parent paints when it has none; a colour of the control's own ends that.
class TvekParentColor
{
public:
    // The colour the control shows.
    TColor Color(const QWidget *control) const
    {
        const QWidget *parent = control->parentWidget();
        return FParentColor && parent ? ParentBackgroundColor(parent) : FColor;
    }
    // The control's own colour, whether or not it shows.
    TColor OwnColor() const { return FColor; }
    bool ParentColor() const { return FParentColor; }

    // Each is true when the colour shown may have changed.
    bool SetColor(TColor value)
    {
        if (FColor == value && !FParentColor)
            return false;
        FColor = value;
        FParentColor = false;
        return true;
    }
    bool SetParentColor(bool value) { return vekAssign(FParentColor, value); }

private:
    TColor FColor = clBtnFace;
    bool FParentColor = true;
};
