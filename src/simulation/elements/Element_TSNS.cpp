#include "simulation/elements/Element_TSNS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_TSNS::Element_TSNS()
{
    Identifier = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    Colour = 0xFD00D5;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.96f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description =
        "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
