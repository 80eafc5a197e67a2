#pragma once

#include <QFont>

// The font as it is drawn: when its family is not installed but has
// substitutes (QFont::insertSubstitutions, see TApplication), a copy that
// names the substitutes instead, everything else unchanged. Qt draws it with
// the same typefaces as the font itself, but does not first ask fontconfig to
// sort every installed font for the family that is missing, once per family
// and script: the largest cost of a window's first frame after fontconfig's
// own start. Any other font is returned as it is.
QFont InstalledFont(const QFont &font);
