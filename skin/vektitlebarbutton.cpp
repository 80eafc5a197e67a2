/*
 * TvekTitleBarButton keeps one title-bar button's type, placement and theme pictures, and carries
 * out its click on the title bar's window. LoadPictures takes the normal picture from the theme at
 * once and marks the hover and pressed pictures pending, so their getters decode them on first
 * use. Setters report through Changed to the owning collection. DoClick reaches the window through
 * the collection's title bar and limits it to the work area before acting.
 */
#include "vektitlebarbutton.h"

#include "vekpublic.h"
#include "veksetter.h"
#include "vekskintexts.h"
#include "vektitlebar.h"

#include <QMenu>

#include <utility>

TvekTitleBarButton::TvekTitleBarButton(TvekTitleBarButtons *collection) : FCollection(collection) {}

int TvekTitleBarButton::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

TvekTitleBar *TvekTitleBarButton::TitleBar() const
{
    return FCollection ? FCollection->TitleBar() : nullptr;
}

void TvekTitleBarButton::Changed()
{
    if (FCollection)
        FCollection->Changed();
}

// Only one button may be the control box; the refused type stays as it was.
void TvekTitleBarButton::SetButtonType(TvekTitleBarBtnType value)
{
    // The scan runs over the whole collection before the type is stored. A button with no
    // collection takes any type.
    if (value == TvekTitleBarBtnType::vekControlBox && FCollection) {
        for (int i = 0; i < FCollection->Count(); ++i) {
            if (FCollection->Items(i)->ButtonType() == TvekTitleBarBtnType::vekControlBox) {
                ShowRuleMessage(vekText::OneControlBox);
                return;
            }
        }
    }
    // Setting a type reloads the style's pictures, so pictures set by hand are replaced.
    FButtonType = value;
    LoadPictures();
    Changed();
}

void TvekTitleBarButton::SetTransparent(bool value)
{
    if (!vekAssign(FTransparent, value))
        return;
    Changed();
}

void TvekTitleBarButton::SetTop(int value)
{
    if (!vekAssign(FTop, value))
        return;
    Changed();
}

void TvekTitleBarButton::SetUIStyle(TvekUIStyle value)
{
    FUIStyle = value;
    LoadPictures();
    Changed();
}

void TvekTitleBarButton::SetControlBoxMenu(QMenu *value)
{
    if (!vekAssign(FControlBoxMenu, value))
        return;
    Changed();
}

void TvekTitleBarButton::SetPicNormal(const QImage &value)
{
    if (!vekAssign(FPicNormal, value))
        return;
    Changed();
}

const QImage &TvekTitleBarButton::PicMouseOn() const
{
    // std::exchange clears the flag and returns its old value, so the bitmap is loaded only on the
    // first call after LoadPictures; later calls return the kept image.
    if (std::exchange(FMouseOnPending, false))
        FPicMouseOn = LoadThemeBitmap(FStatePicturesStyle,
                                      StatePicture(FStatePicturesOf, TvekPictureState::MouseOn));
    return FPicMouseOn;
}

const QImage &TvekTitleBarButton::PicMouseDown() const
{
    if (std::exchange(FMouseDownPending, false))
        FPicMouseDown = LoadThemeBitmap(
            FStatePicturesStyle, StatePicture(FStatePicturesOf, TvekPictureState::MouseDown));
    return FPicMouseDown;
}

// A picture set replaces one still to be decoded.
void TvekTitleBarButton::SetPicMouseOn(const QImage &value)
{
    // Clearing the flag first keeps the getter from overwriting the picture set here. Changed
    // still runs when the image is unchanged but a decode was pending.
    const bool pending = std::exchange(FMouseOnPending, false);
    if (!vekAssign(FPicMouseOn, value) && !pending)
        return;
    Changed();
}

void TvekTitleBarButton::SetPicMouseDown(const QImage &value)
{
    const bool pending = std::exchange(FMouseDownPending, false);
    if (!vekAssign(FPicMouseDown, value) && !pending)
        return;
    Changed();
}

// A style resets the button's transparency and top to the style's, and a
// maximise button of a maximised window takes the restore pictures.
void TvekTitleBarButton::LoadPictures()
{
    // A Custom style leaves transparency, top and every picture as they are.
    if (FUIStyle == TvekUIStyle::Custom)
        return;
    // Transparency is set even for a vekCustom button, which returns below before its top and
    // pictures are loaded.
    FTransparent = GetThemeBool(FUIStyle, TvekThemeElement::TitleButtonsTransparent);
    using enum TvekThemeElement;
    TvekThemeElement first = TitleCloseNormalPic;
    switch (FButtonType) {
    case TvekTitleBarBtnType::vekMax:
        first = TitleMaxNormalPic;
        break;
    case TvekTitleBarBtnType::vekMin:
        first = TitleMinNormalPic;
        break;
    case TvekTitleBarBtnType::vekClose:
        first = TitleCloseNormalPic;
        break;
    case TvekTitleBarBtnType::vekHelp:
        first = TitleHelpNormalPic;
        break;
    case TvekTitleBarBtnType::vekControlBox:
        first = TitleControlBoxNormalPic;
        break;
    case TvekTitleBarBtnType::vekCustom:
        return;
    }
    FTop = GetThemeInt(FUIStyle, TvekThemeElement::TitleButtonTop);
    if (FButtonType == TvekTitleBarBtnType::vekMax) {
        const TvekTitleBar *bar = TitleBar();
        const QWidget *window = bar ? bar->HostWindow() : nullptr;
        // The picture follows the window's state when this runs; DoClick reloads it after toggling
        // only for WinXP.
        if (window && window->isMaximized())
            first = TitleRestoreNormalPic;
    }
    FPicNormal = LoadThemeBitmap(FUIStyle, first);
    // The style and element are kept so the hover and pressed getters load the matching state
    // pictures later.
    FStatePicturesStyle = FUIStyle;
    FStatePicturesOf = first;
    FMouseOnPending = true;
    FMouseDownPending = true;
}

void TvekTitleBarButton::Assign(const TvekTitleBarButton &source)
{
    // SetButtonType and SetUIStyle both reload theme pictures, so the picture setters after them
    // put the source's own pictures back.
    SetButtonType(source.FButtonType);
    SetTransparent(source.FTransparent);
    SetTop(source.FTop);
    SetUIStyle(source.FUIStyle);
    SetPicNormal(source.FPicNormal);
    // Calling the source's getters decodes any pictures still pending there.
    SetPicMouseOn(source.PicMouseOn());
    SetPicMouseDown(source.PicMouseDown());
    SetControlBoxMenu(source.FControlBoxMenu);
}

// The bar's window first keeps to the work area, whatever the button.
void TvekTitleBarButton::DoClick()
{
    TvekTitleBar *bar = TitleBar();
    // A button outside a bar, or a bar that is its own window, does nothing.
    if (!bar || !bar->HostWindow())
        return;
    bar->LimitToWorkArea();
    switch (FButtonType) {
    case TvekTitleBarBtnType::vekMax:
        bar->ToggleMaximised();
        if (FUIStyle == TvekUIStyle::WinXP)
            LoadPictures();
        Changed();
        break;
    case TvekTitleBarBtnType::vekMin:
        bar->Minimise();
        break;
    case TvekTitleBarBtnType::vekClose:
        bar->CloseWindow();
        break;
    case TvekTitleBarBtnType::vekControlBox:
        if (FControlBoxMenu)
            FControlBoxMenu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        break;
    case TvekTitleBarBtnType::vekHelp:
    // Help and custom buttons act through the title bar's ClickButton events.
    case TvekTitleBarBtnType::vekCustom:
        break;
    }
}
