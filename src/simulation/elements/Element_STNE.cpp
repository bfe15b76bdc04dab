/*
 * Fills in the record of a falling powder that is pure data. It sets no update or drawing
 * function, so the values given here are all that the class contributes.
 */
#include "simulation/elements/Element_STNE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_STNE::Element_STNE()
{
    Identifier = "DEFAULT_PT_STNE";
    Name = "STNE";
    Colour = 0xA0A0A0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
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
    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Heavy particles. Meltable.";
    Properties = TYPE_PART;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    // Of the four limits this is the one that leads to another element; both pressure limits and
    // the low temperature limit have NT.
    HighTemperature = 983.0f;
    HighTemperatureTransition = PT_LAVA;
}
