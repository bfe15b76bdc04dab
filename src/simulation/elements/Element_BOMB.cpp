#include "simulation/elements/Element_BOMB.h"

#include "simulation/elements/ElementTypes.h"

Element_BOMB::Element_BOMB()
{
    Identifier = "DEFAULT_PT_BOMB";
    Name = "BOMB";
    MenuVisible = 1;
    Enabled = 1;
}
