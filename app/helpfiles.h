#pragma once

#include <QString>

// Where the program's help is and what of it the desktop can open; the
// help button of the main window asks, and needs no window for it.

// Where the help button looks for "help.chm" and for the first of the
// help's HTML pages; in English "help-en.chm" and the English page.
QString HelpFilePath();
QString HelpPagePath();
// The help file or page the help button opens; empty when the desktop can
// open neither.
QString HelpToOpen();
