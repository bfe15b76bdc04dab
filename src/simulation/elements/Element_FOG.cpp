#include "simulation/elements/Element_FOG.h"

#include "simulation/elements/ElementTypes.h"

Element_FOG::Element_FOG()
{
    Identifier = "DEFAULT_PT_FOG";
    Name = "FOG";
    MenuVisible = 1;
    Enabled = 1;
}
