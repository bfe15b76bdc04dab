#include "simulation/elements/Element_PLNT.h"

#include "simulation/elements/ElementTypes.h"

Element_PLNT::Element_PLNT()
{
    Identifier = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    MenuVisible = 1;
    Enabled = 1;
}
