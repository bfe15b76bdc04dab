#include "simulation/elements/Element_PSCN.h"

#include "simulation/elements/ElementTypes.h"

Element_PSCN::Element_PSCN()
{
    Identifier = "DEFAULT_PT_PSCN";
    Name = "PSCN";
    MenuVisible = 1;
    Enabled = 1;
}
