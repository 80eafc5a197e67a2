/*
 * Paints one picture at its top-left corner. With AutoSize on, the panel takes the picture's size,
 * both when the picture is set and when AutoSize is switched on.
 */
#include "vekimagepanel.h"

#include "bitmapresource.h"
#include "veksetter.h"

#include <QPainter>

// See-through where the picture is: what lies under it shows in its clear pixels.
TvekImagePanel::TvekImagePanel(QWidget *owner) : QWidget(owner) {}

void TvekImagePanel::SetPicture(const QImage &value)
{
    // Not compared with the old picture, so setting the same one still resizes and repaints.
    FPicture = value;
    if (FAutoSize)
        AdjustSize();
    update();
}

void TvekImagePanel::SetAutoSize(bool value)
{
    if (!vekAssign(FAutoSize, value))
        return;
    // Switching AutoSize off keeps the current size.
    if (FAutoSize)
        AdjustSize();
}

void TvekImagePanel::AdjustSize()
{
    // A null picture leaves the size as it is.
    if (!FPicture.isNull())
        resize(PictureSize(FPicture));
}

void TvekImagePanel::UpdateUIStyle(TvekUIStyle style)
{
    ContainerApplyUIStyle(this, style);
}

void TvekImagePanel::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    canvas.drawImage(0, 0, FPicture);
}
