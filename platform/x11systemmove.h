#pragma once

#include <QPoint>

class QWindow;

// Starts the X11 window manager's move of a window from the pointer's true
// place on the screen. Qt's own start computes that place from the window's
// newest requested position, so a window moved just before would trail the
// pointer by that move. False where the program does not run on X11 or the
// window manager moves no windows (then nothing was sent).
bool StartX11SystemMove(QWindow *window, const QPoint &pointerGlobal);
