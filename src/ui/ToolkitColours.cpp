/*
 * Gives the shared colours their values: red, green, blue, then full alpha.
 */
#include "ui/ToolkitColours.h"

namespace ui
{
const Colour ColourLightBlue(140, 140, 255, 255);
const Colour ColourGold(255, 216, 32, 255);
const Colour ColourRed(255, 64, 32, 255);
const Colour ColourYellow(255, 255, 50, 255);
const Colour ColourBlack(0, 0, 0, 255);
} // namespace ui
