#include "simulation/elements/Element_CNCT.h"

#include "simulation/elements/ElementTypes.h"

Element_CNCT::Element_CNCT()
{
    Identifier = "DEFAULT_PT_CNCT";
    Name = "CNCT";
    MenuVisible = 1;
    Enabled = 1;
}
