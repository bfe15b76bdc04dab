#include "simulation/elements/Element_CLNE.h"

#include "simulation/elements/ElementTypes.h"

Element_CLNE::Element_CLNE()
{
    Identifier = "DEFAULT_PT_CLNE";
    Name = "CLNE";
    MenuVisible = 1;
    Enabled = 1;
}
