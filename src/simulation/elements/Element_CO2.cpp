#include "simulation/elements/Element_CO2.h"

#include "simulation/elements/ElementTypes.h"

Element_CO2::Element_CO2()
{
    Identifier = "DEFAULT_PT_CO2";
    Name = "CO2";
    MenuVisible = 1;
    Enabled = 1;
}
