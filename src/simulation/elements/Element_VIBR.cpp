#include "simulation/elements/Element_VIBR.h"

#include "simulation/elements/ElementTypes.h"

Element_VIBR::Element_VIBR()
{
    Identifier = "DEFAULT_PT_VIBR";
    Name = "VIBR";
    MenuVisible = 1;
    Enabled = 1;
}
