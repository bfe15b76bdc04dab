#include "simulation/elements/Element_GRVT.h"

#include "simulation/elements/ElementTypes.h"

Element_GRVT::Element_GRVT()
{
    Identifier = "DEFAULT_PT_GRVT";
    Name = "GRVT";
    MenuVisible = 1;
    Enabled = 1;
}
