#include "simulation/elements/Element_ANAR.h"

#include "simulation/elements/ElementTypes.h"

Element_ANAR::Element_ANAR()
{
    Identifier = "DEFAULT_PT_ANAR";
    Name = "ANAR";
    MenuVisible = 1;
    Enabled = 1;
}
