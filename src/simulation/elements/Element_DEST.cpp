#include "simulation/elements/Element_DEST.h"

#include "simulation/elements/ElementTypes.h"

Element_DEST::Element_DEST()
{
    Identifier = "DEFAULT_PT_DEST";
    Name = "DEST";
    MenuVisible = 1;
    Enabled = 1;
}
