#include "simulation/elements/Element_NSCN.h"

#include "simulation/elements/ElementTypes.h"

Element_NSCN::Element_NSCN()
{
    Identifier = "DEFAULT_PT_NSCN";
    Name = "NSCN";
    MenuVisible = 1;
    Enabled = 1;
}
