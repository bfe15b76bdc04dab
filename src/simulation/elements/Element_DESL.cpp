#include "simulation/elements/Element_DESL.h"

#include "simulation/elements/ElementTypes.h"

Element_DESL::Element_DESL()
{
    Identifier = "DEFAULT_PT_DESL";
    Name = "DESL";
    MenuVisible = 1;
    Enabled = 1;
}
