#include "simulation/elements/Element_DMG.h"

#include "simulation/elements/ElementTypes.h"

Element_DMG::Element_DMG()
{
    Identifier = "DEFAULT_PT_DMG";
    Name = "DMG";
    MenuVisible = 1;
    Enabled = 1;
}
