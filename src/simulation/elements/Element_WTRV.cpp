#include "simulation/elements/Element_WTRV.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WTRV::Element_WTRV()
{
    Identifier = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Colour = 0xA0A0FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 4;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    Temperature = 395.15f;
    HeatConduct = 48;

    Description = "Steam. Produced from hot water.";
    Properties = TYPE_GAS;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = 371.0f;
    LowTemperatureTransition = ST;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
