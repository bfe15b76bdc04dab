#include "simulation/elements/Element_URAN.h"

#include "simulation/elements/ElementTypes.h"

Element_URAN::Element_URAN()
{
    Identifier = "DEFAULT_PT_URAN";
    Name = "URAN";
    MenuVisible = 1;
    Enabled = 1;
}
