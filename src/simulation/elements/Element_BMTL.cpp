#include "simulation/elements/Element_BMTL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BMTL::Element_BMTL()
{
    Identifier = "DEFAULT_PT_BMTL";
    Name = "BMTL";
    Colour = 0x505070;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighPressure = 1.0f;
    HighPressureTransition = ST;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_LAVA;
}
