#include "appicon.h"

#include "programiconengine.h"

// Its images are decoded when first drawn, not here.
QIcon ProgramWindowIcon()
{
    return QIcon(new TProgramIconEngine);
}
