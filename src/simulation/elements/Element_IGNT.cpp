#include "simulation/elements/Element_IGNT.h"

#include "simulation/elements/ElementTypes.h"

Element_IGNT::Element_IGNT()
{
    Identifier = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    MenuVisible = 1;
    Enabled = 1;
}
