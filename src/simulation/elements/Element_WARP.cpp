#include "simulation/elements/Element_WARP.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WARP::Element_WARP()
{
    Identifier = "DEFAULT_PT_WARP";
    Name = "WARP";
    Colour = 0x101010;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.8f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 100;

    Description = "Displaces other elements.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
