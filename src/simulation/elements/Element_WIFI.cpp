#include "simulation/elements/Element_WIFI.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WIFI::Element_WIFI()
{
    Identifier = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    Colour = 0x40A060;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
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
    Hardness = 2;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 15.0f;
    HighPressureTransition = PT_BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
