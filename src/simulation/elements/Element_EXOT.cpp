#include "simulation/elements/Element_EXOT.h"

#include "simulation/elements/ElementTypes.h"

Element_EXOT::Element_EXOT()
{
    Identifier = "DEFAULT_PT_EXOT";
    Name = "EXOT";
    MenuVisible = 1;
    Enabled = 1;
}
