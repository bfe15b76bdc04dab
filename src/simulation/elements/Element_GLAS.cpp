#include "simulation/elements/Element_GLAS.h"

#include "simulation/elements/ElementTypes.h"

Element_GLAS::Element_GLAS()
{
    Identifier = "DEFAULT_PT_GLAS";
    Name = "GLAS";
    MenuVisible = 1;
    Enabled = 1;
}
