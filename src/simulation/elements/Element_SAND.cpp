#include "simulation/elements/Element_SAND.h"

#include "simulation/elements/ElementTypes.h"

Element_SAND::Element_SAND()
{
    Identifier = "DEFAULT_PT_SAND";
    Name = "SAND";
    MenuVisible = 1;
    Enabled = 1;
}
