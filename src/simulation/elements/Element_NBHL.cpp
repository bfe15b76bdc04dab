#include "simulation/elements/Element_NBHL.h"

#include "simulation/elements/ElementTypes.h"

Element_NBHL::Element_NBHL()
{
    Identifier = "DEFAULT_PT_NBHL";
    Name = "BHOL";
    MenuVisible = 1;
    Enabled = 1;
}
