/*
 * Defines a cold solid by data alone: it starts at 172.65 K, 23 degrees below the 195.65 K at
 * which it turns into PT_CO2.
 */
#include "simulation/elements/Element_DRIC.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DRIC::Element_DRIC()
{
    Identifier = "DEFAULT_PT_DRIC";
    Name = "DRIC";
    Colour = 0xE0E0E0;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = -0.0005f;

    Hardness = 20;
    Weight = 100;
    Temperature = 172.65f;
    HeatConduct = 2;

    Description = "Dry Ice, formed when CO2 is cooled.";
    Properties = TYPE_SOLID;

    HighTemperature = 195.65f;
    HighTemperatureTransition = PT_CO2;
}
