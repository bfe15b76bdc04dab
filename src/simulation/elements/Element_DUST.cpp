#include "simulation/elements/Element_DUST.h"

#include "simulation/elements/ElementTypes.h"

Element_DUST::Element_DUST()
{
    Identifier = "DEFAULT_PT_DUST";
    Name = "DUST";
    MenuVisible = 1;
    Enabled = 1;
}
