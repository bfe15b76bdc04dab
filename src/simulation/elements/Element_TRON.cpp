#include "simulation/elements/Element_TRON.h"

#include "simulation/elements/ElementTypes.h"

Element_TRON::Element_TRON()
{
    Identifier = "DEFAULT_PT_TRON";
    Name = "TRON";
    MenuVisible = 1;
    Enabled = 1;
}
