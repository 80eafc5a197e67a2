#pragma once

#include <QIcon>

class QWidget;

// The program icon with an image for every size it is drawn at (16, 24, 32,
// 48, 64, 128 and 256 pixels), so task bars and title bars get one drawn for
// their size rather than scaled.
QIcon ProgramWindowIcon();

// Until `window` has painted its first frame its icon has the images up to 48
// pixels only: X is handed every image of a window's icon as the window is
// created, and decoding the 128- and 256-pixel ones would delay that frame.
// After it the window gets back the icon it had, and the application, for its
// other windows, the same one.
void GiveLargeIconImagesAfterFirstFrame(QWidget *window);
