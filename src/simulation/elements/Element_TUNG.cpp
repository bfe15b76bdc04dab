#include "simulation/elements/Element_TUNG.h"

#include "simulation/elements/ElementTypes.h"

Element_TUNG::Element_TUNG()
{
    Identifier = "DEFAULT_PT_TUNG";
    Name = "TUNG";
    MenuVisible = 1;
    Enabled = 1;
}
