#include "simulation/elements/Element_GBMB.h"

#include "simulation/elements/ElementTypes.h"

Element_GBMB::Element_GBMB()
{
    Identifier = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    MenuVisible = 1;
    Enabled = 1;
}
