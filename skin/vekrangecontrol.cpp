/*
 * Stores a bar's bounds and position and hands each change to the derived bar's hooks; ordered
 * bounds push the other bound along, e.g. Min 0, Max 100, SetMin(150) gives Max 150.
 */
#include "vekrangecontrol.h"

#include "veksetter.h"

#include <algorithm>

TvekRangeControl::TvekRangeControl(QWidget *owner, TBounds bounds) : QWidget(owner), FBounds(bounds)
{}

void TvekRangeControl::SetMin(int value)
{
    if (!vekAssign(FMin, value))
        return;
    if (FBounds == TBounds::Ordered)
        FMax = std::max(FMax, FMin);
    BoundsChanged();
}

void TvekRangeControl::SetMax(int value)
{
    if (!vekAssign(FMax, value))
        return;
    if (FBounds == TBounds::Ordered)
        FMin = std::min(FMin, FMax);
    BoundsChanged();
}

void TvekRangeControl::SetPosition(int value)
{
    // The hook runs even when the clamped value equals the old one, with changed false.
    PositionSet(vekAssign(FPosition, Clamped(value)));
}
