#include "simulation/elements/Element_SMKE.h"

#include "simulation/elements/ElementTypes.h"

Element_SMKE::Element_SMKE()
{
    Identifier = "DEFAULT_PT_SMKE";
    Name = "SMKE";
    MenuVisible = 1;
    Enabled = 1;
}
