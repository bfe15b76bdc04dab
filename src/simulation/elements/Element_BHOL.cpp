#include "simulation/elements/Element_BHOL.h"

#include "simulation/elements/ElementTypes.h"

Element_BHOL::Element_BHOL()
{
    Identifier = "DEFAULT_PT_BHOL";
    Name = "VACU";
    MenuVisible = 1;
    Enabled = 1;
}
