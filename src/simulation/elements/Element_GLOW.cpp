#include "simulation/elements/Element_GLOW.h"

#include "simulation/elements/ElementTypes.h"

Element_GLOW::Element_GLOW()
{
    Identifier = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    MenuVisible = 1;
    Enabled = 1;
}
