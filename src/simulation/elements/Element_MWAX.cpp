#include "simulation/elements/Element_MWAX.h"

#include "simulation/elements/ElementTypes.h"

Element_MWAX::Element_MWAX()
{
    Identifier = "DEFAULT_PT_MWAX";
    Name = "MWAX";
    MenuVisible = 1;
    Enabled = 1;
}
