#include "simulation/elements/Element_ELEC.h"

#include "simulation/elements/ElementTypes.h"

Element_ELEC::Element_ELEC()
{
    Identifier = "DEFAULT_PT_ELEC";
    Name = "ELEC";
    MenuVisible = 1;
    Enabled = 1;
}
