#include "simulation/elements/Element_INST.h"

#include "simulation/elements/ElementTypes.h"

Element_INST::Element_INST()
{
    Identifier = "DEFAULT_PT_INST";
    Name = "INST";
    MenuVisible = 1;
    Enabled = 1;
}
