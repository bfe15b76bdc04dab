#include "simulation/elements/Element_VIRS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_VIRS::Element_VIRS()
{
    Identifier = "DEFAULT_PT_VIRS";
    Name = "VIRS";
    Colour = 0xFE11F6;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 31;
    Temperature = 345.15f;
    HeatConduct = 251;

    Description = "Virus. Turns everything it touches into virus.";
    Properties = TYPE_LIQUID | PROP_DEADLY;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = 305.0f;
    LowTemperatureTransition = PT_VRSS;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_VRSG;
}
