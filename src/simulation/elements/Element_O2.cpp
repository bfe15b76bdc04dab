#include "simulation/elements/Element_O2.h"

#include "simulation/elements/ElementTypes.h"

Element_O2::Element_O2()
{
    Identifier = "DEFAULT_PT_O2";
    Name = "OXYG";
    MenuVisible = 1;
    Enabled = 1;
}
