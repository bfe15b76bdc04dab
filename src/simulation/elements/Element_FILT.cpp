#include "simulation/elements/Element_FILT.h"

#include "simulation/elements/ElementTypes.h"

Element_FILT::Element_FILT()
{
    Identifier = "DEFAULT_PT_FILT";
    Name = "FILT";
    MenuVisible = 1;
    Enabled = 1;
}
