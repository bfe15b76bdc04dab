#include "simulation/elements/Element_WOOD.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WOOD::Element_WOOD()
{
    Identifier = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    Colour = 0xC0A040;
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
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 15;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 164;

    Description = "Wood, flammable.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 873.0f;
    HighTemperatureTransition = PT_FIRE;
}
