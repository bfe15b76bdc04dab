#include "simulation/elements/Element_MERC.h"

#include "simulation/elements/ElementTypes.h"

Element_MERC::Element_MERC()
{
    Identifier = "DEFAULT_PT_MERC";
    Name = "MERC";
    MenuVisible = 1;
    Enabled = 1;
}
