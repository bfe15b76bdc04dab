/*
 * Fills in the constants of solid wax, which has no update or graphics function of its own. Its
 * one change of type is melting.
 */
#include "simulation/elements/Element_WAX.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WAX::Element_WAX()
{
    Identifier = "DEFAULT_PT_WAX";
    Name = "WAX";
    Colour = 0xF0F0BB;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    // 22 °C, about 24 degrees short of melting.
    Temperature = 295.15f;
    HeatConduct = 44;

    Description = "Wax. Melts at moderately high temperatures.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    // Above 319 K, about 46 °C, the wax turns into PT_MWAX; the other three limits are paired with
    // NT and change nothing.
    HighTemperature = 319.0f;
    HighTemperatureTransition = PT_MWAX;
}
