#pragma once

class QRegion;
class QWindow;

// Shapes an X11 window to a region given in device pixels. Qt takes a
// window's mask in logical pixels and scales each of its rectangles, so above
// a device pixel ratio of 1 a curve would step by whole logical pixels. False
// where the program does not run on X11, the window has no native window yet
// or the server has no shape extension (then nothing was sent).
bool SetX11WindowShape(QWindow *window, const QRegion &deviceRegion);
