#include "simulation/elements/Element_TTAN.h"

#include "simulation/elements/ElementTypes.h"

Element_TTAN::Element_TTAN()
{
    Identifier = "DEFAULT_PT_TTAN";
    Name = "TTAN";
    MenuVisible = 1;
    Enabled = 1;
}
