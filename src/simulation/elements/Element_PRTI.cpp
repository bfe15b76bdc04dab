#include "simulation/elements/Element_PRTI.h"

#include "simulation/elements/ElementTypes.h"

Element_PRTI::Element_PRTI()
{
    Identifier = "DEFAULT_PT_PRTI";
    Name = "PRTI";
    MenuVisible = 1;
    Enabled = 1;
}
