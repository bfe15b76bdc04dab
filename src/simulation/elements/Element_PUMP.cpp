#include "simulation/elements/Element_PUMP.h"

#include "simulation/elements/ElementTypes.h"

Element_PUMP::Element_PUMP()
{
    Identifier = "DEFAULT_PT_PUMP";
    Name = "PUMP";
    MenuVisible = 1;
    Enabled = 1;
}
