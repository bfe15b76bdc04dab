// The toolkit's shared colours, used by the dialogues, the task window, the progress
// bar and several screens.
#pragma once

#include "common/Colour.h"

namespace ui
{
extern const Colour ColourLightBlue; // information titles, the "Loading save..." notice
extern const Colour ColourGold;      // confirmation and task titles, progress bars
extern const Colour ColourRed;       // error titles
extern const Colour ColourYellow;    // the login screen
extern const Colour ColourBlack;     // the copy-text button
} // namespace ui
