#include "simulation/elements/Element_WAX.h"

#include "simulation/elements/ElementTypes.h"

Element_WAX::Element_WAX()
{
    Identifier = "DEFAULT_PT_WAX";
    Name = "WAX";
    MenuVisible = 1;
    Enabled = 1;
}
