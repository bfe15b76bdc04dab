#include "simulation/elements/Element_URAN.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_URAN::Element_URAN()
{
    Identifier = "DEFAULT_PT_URAN";
    Name = "URAN";
    Colour = 0x707020;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FC000;
    Weight = 90;
    Temperature = 325.15f;
    HeatConduct = 251;

    Description = "Uranium. Heavy particles. Generates heat under pressure.";
    Properties = TYPE_PART | PROP_RADIOACTIVE;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
