#include "simulation/elements/Element_INSL.h"

#include "simulation/elements/ElementTypes.h"

Element_INSL::Element_INSL()
{
    Identifier = "DEFAULT_PT_INSL";
    Name = "INSL";
    MenuVisible = 1;
    Enabled = 1;
}
