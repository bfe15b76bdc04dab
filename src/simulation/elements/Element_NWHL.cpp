#include "simulation/elements/Element_NWHL.h"

#include "simulation/elements/ElementTypes.h"

Element_NWHL::Element_NWHL()
{
    Identifier = "DEFAULT_PT_NWHL";
    Name = "WHOL";
    MenuVisible = 1;
    Enabled = 1;
}
