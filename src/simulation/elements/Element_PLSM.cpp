#include "simulation/elements/Element_PLSM.h"

#include "simulation/elements/ElementTypes.h"

Element_PLSM::Element_PLSM()
{
    Identifier = "DEFAULT_PT_PLSM";
    Name = "PLSM";
    MenuVisible = 1;
    Enabled = 1;
}
