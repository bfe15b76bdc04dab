/*
 * Fills in the record of a falling powder. It sets no update or drawing function, so the values
 * given here are all that the class contributes.
 */
#include "simulation/elements/Element_THRM.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_THRM::Element_THRM()
{
    Identifier = "DEFAULT_PT_THRM";
    Name = "THRM";
    Colour = 0xA08090;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    // Neither this value nor the temperature limits below, which lead to NT, make it burn,
    // whatever the description says of its heat.
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 211;

    Description = "Thermite. Burns at extremely high temperature.";
    Properties = TYPE_PART;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
