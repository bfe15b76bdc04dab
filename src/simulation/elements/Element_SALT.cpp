#include "simulation/elements/Element_SALT.h"

#include "simulation/elements/ElementTypes.h"

Element_SALT::Element_SALT()
{
    Identifier = "DEFAULT_PT_SALT";
    Name = "SALT";
    MenuVisible = 1;
    Enabled = 1;
}
