#include "simulation/elements/Element_YEST.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_YEST::Element_YEST()
{
    Identifier = "DEFAULT_PT_YEST";
    Name = "YEST";
    Colour = 0xEEE0C0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    Flammable = 15;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 80;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Yeast, grows when warm (~37C).";
    Properties = TYPE_PART;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_DYST;
}
