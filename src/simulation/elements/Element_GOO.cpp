#include "simulation/elements/Element_GOO.h"

#include "simulation/elements/ElementTypes.h"

Element_GOO::Element_GOO()
{
    Identifier = "DEFAULT_PT_GOO";
    Name = "GOO";
    MenuVisible = 1;
    Enabled = 1;
}
