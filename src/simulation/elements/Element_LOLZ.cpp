#include "simulation/elements/Element_LOLZ.h"

#include "simulation/elements/ElementTypes.h"

Element_LOLZ::Element_LOLZ()
{
    Identifier = "DEFAULT_PT_LOLZ";
    Name = "LOLZ";
    MenuVisible = 1;
    Enabled = 1;
}
