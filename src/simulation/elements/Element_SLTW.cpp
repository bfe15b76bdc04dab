#include "simulation/elements/Element_SLTW.h"

#include "simulation/elements/ElementTypes.h"

Element_SLTW::Element_SLTW()
{
    Identifier = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    MenuVisible = 1;
    Enabled = 1;
}
