#include "simulation/elements/Element_TESC.h"

#include "simulation/elements/ElementTypes.h"

Element_TESC::Element_TESC()
{
    Identifier = "DEFAULT_PT_TESC";
    Name = "TESC";
    MenuVisible = 1;
    Enabled = 1;
}
