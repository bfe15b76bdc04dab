/*
 * Defines a conducting solid by property values alone, with no update or graphics function of its
 * own.
 */
#include "simulation/elements/Element_INWR.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_INWR::Element_INWR()
{
    Identifier = "DEFAULT_PT_INWR";
    Name = "INWR";
    Colour = 0x544141;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    // The same melting point and product as IRON, so both turn to LAVA at the same heat.
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
