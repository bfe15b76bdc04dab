#include "simulation/elements/Element_RFRG.h"

#include "simulation/elements/ElementTypes.h"

Element_RFRG::Element_RFRG()
{
    Identifier = "DEFAULT_PT_RFRG";
    Name = "RFRG";
    MenuVisible = 1;
    Enabled = 1;
}
