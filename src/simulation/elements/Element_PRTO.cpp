#include "simulation/elements/Element_PRTO.h"

#include "simulation/elements/ElementTypes.h"

Element_PRTO::Element_PRTO()
{
    Identifier = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    MenuVisible = 1;
    Enabled = 1;
}
