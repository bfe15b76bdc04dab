#include "simulation/elements/Element_GOLD.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GOLD::Element_GOLD()
{
    Identifier = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    Colour = 0xDCAD2C;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3C038100;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 1337.0f;
    HighTemperatureTransition = PT_LAVA;
}
