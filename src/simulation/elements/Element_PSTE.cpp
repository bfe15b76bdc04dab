#include "simulation/elements/Element_PSTE.h"

#include "simulation/elements/ElementTypes.h"

Element_PSTE::Element_PSTE()
{
    Identifier = "DEFAULT_PT_PSTE";
    Name = "PSTE";
    MenuVisible = 1;
    Enabled = 1;
}
