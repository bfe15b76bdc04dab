#include "simulation/elements/Element_NTCT.h"

#include "simulation/elements/ElementTypes.h"

Element_NTCT::Element_NTCT()
{
    Identifier = "DEFAULT_PT_NTCT";
    Name = "NTCT";
    MenuVisible = 1;
    Enabled = 1;
}
