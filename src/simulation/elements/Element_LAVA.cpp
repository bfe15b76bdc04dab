#include "simulation/elements/Element_LAVA.h"

#include "simulation/elements/ElementTypes.h"

Element_LAVA::Element_LAVA()
{
    Identifier = "DEFAULT_PT_LAVA";
    Name = "LAVA";
    MenuVisible = 1;
    Enabled = 1;
}
