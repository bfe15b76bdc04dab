#include "simulation/elements/Element_THDR.h"

#include "simulation/elements/ElementTypes.h"

Element_THDR::Element_THDR()
{
    Identifier = "DEFAULT_PT_THDR";
    Name = "THDR";
    MenuVisible = 1;
    Enabled = 1;
}
