#include "simulation/elements/Element_EMBR.h"

#include "simulation/elements/ElementTypes.h"

Element_EMBR::Element_EMBR()
{
    Identifier = "DEFAULT_PT_EMBR";
    Name = "EMBR";
    MenuVisible = 1;
    Enabled = 1;
}
