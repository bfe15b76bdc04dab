#include "simulation/elements/Element_SING.h"

#include "simulation/elements/ElementTypes.h"

Element_SING::Element_SING()
{
    Identifier = "DEFAULT_PT_SING";
    Name = "SING";
    MenuVisible = 1;
    Enabled = 1;
}
