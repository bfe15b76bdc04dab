#include "simulation/elements/Element_FRZZ.h"

#include "simulation/elements/ElementTypes.h"

Element_FRZZ::Element_FRZZ()
{
    Identifier = "DEFAULT_PT_FRZZ";
    Name = "FRZZ";
    MenuVisible = 1;
    Enabled = 1;
}
