#include "simulation/elements/Element_THRM.h"

#include "simulation/elements/ElementTypes.h"

Element_THRM::Element_THRM()
{
    Identifier = "DEFAULT_PT_THRM";
    Name = "THRM";
    MenuVisible = 1;
    Enabled = 1;
}
