#include "simulation/elements/Element_FRZW.h"

#include "simulation/elements/ElementTypes.h"

Element_FRZW::Element_FRZW()
{
    Identifier = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    MenuVisible = 1;
    Enabled = 1;
}
