/*
 * Sets up nitrogen ice through its constructor alone: a heavy, cold solid that spawns at 35 K and
 * turns into LNTG past 63.1 K, so about 28 K of warming melts it.
 */
#include "simulation/elements/Element_NICE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NICE::Element_NICE()
{
    Identifier = "DEFAULT_PT_NICE";
    Name = "NICE";
    Colour = 0xC0E0FF;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = -0.0005f;

    Hardness = 20;
    Weight = 100;
    Temperature = 35.0f;
    HeatConduct = 46;

    Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
    Properties = TYPE_SOLID;

    HighTemperature = 63.1f;
    HighTemperatureTransition = PT_LNTG;
}
