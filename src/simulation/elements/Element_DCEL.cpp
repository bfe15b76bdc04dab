#include "simulation/elements/Element_DCEL.h"

#include "simulation/elements/ElementTypes.h"

Element_DCEL::Element_DCEL()
{
    Identifier = "DEFAULT_PT_DCEL";
    Name = "DCEL";
    MenuVisible = 1;
    Enabled = 1;
}
