/*
 * A title bar section holds a width, alignment, picture, stretch flag and auto-size flag, and
 * every setter that changes one reports to the owning collection. A section with no collection
 * reports nothing and has index -1.
 */
#include "vektitlebarsection.h"

#include "bitmapresource.h"

#include "veksetter.h"
#include "vekskintexts.h"
#include "vektitlebar.h"

TvekTitleBarSection::TvekTitleBarSection(TvekTitleBarSections *collection) : FCollection(collection)
{}

int TvekTitleBarSection::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TvekTitleBarSection::Changed()
{
    if (FCollection)
        FCollection->Changed();
}

void TvekTitleBarSection::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (!FPicture.isNull())
        FWidth = PictureSize(FPicture).width();
    Changed();
}

void TvekTitleBarSection::SetWidth(int value)
{
    if (!vekAssign(FWidth, value))
        return;
    Changed();
}

// Only one section may fill the space between the others; it always stretches.
void TvekTitleBarSection::SetAlign(TvekTitleBarAlign value)
{
    if (value == TvekTitleBarAlign::vekClient && FCollection) {
        for (int i = 0; i < FCollection->Count(); ++i) {
            // Any section in the collection already aligned to client blocks the request: the rule
            // message shows and the alignment stays as it was.
            if (FCollection->Items(i)->Align() == TvekTitleBarAlign::vekClient) {
                ShowRuleMessage(vekText::OneClientSection);
                return;
            }
        }
    }
    FAlign = value;
    if (value == TvekTitleBarAlign::vekClient)
        FStretch = true;
    Changed();
}

void TvekTitleBarSection::SetPicture(const QImage &value)
{
    if (!vekAssign(FPicture, value))
        return;
    if (FAutoSize)
        FWidth = PictureSize(FPicture).width();
    Changed();
}

void TvekTitleBarSection::SetStretch(bool value)
{
    // A client-aligned section keeps stretch true, so passing false there leaves it set.
    if (!vekAssign(FStretch, value || FAlign == TvekTitleBarAlign::vekClient))
        return;
    Changed();
}

void TvekTitleBarSection::Assign(const TvekTitleBarSection &source)
{
    SetWidth(source.FWidth);
    SetAlign(source.FAlign);
    SetPicture(source.FPicture);
    SetStretch(source.FStretch);
    // Auto-size goes last, so with a picture the width ends as the picture's width rather than the
    // copied width.
    SetAutoSize(source.FAutoSize);
}
