#include "simulation/elements/Element_INVIS.h"

#include "simulation/elements/ElementTypes.h"

Element_INVIS::Element_INVIS()
{
    Identifier = "DEFAULT_PT_INVIS";
    Name = "INVS";
    MenuVisible = 1;
    Enabled = 1;
}
