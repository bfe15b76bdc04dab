#include "simulation/elements/Element_STNE.h"

#include "simulation/elements/ElementTypes.h"

Element_STNE::Element_STNE()
{
    Identifier = "DEFAULT_PT_STNE";
    Name = "STNE";
    MenuVisible = 1;
    Enabled = 1;
}
