#include "simulation/elements/Element_ICEI.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_ICEI::Element_ICEI()
{
    Identifier = "DEFAULT_PT_ICEI";
    Name = "ICE";
    Colour = 0xA0C0FF;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = -0.0003f;

    Hardness = 20;
    Weight = 100;
    Temperature = 245.15f;
    HeatConduct = 46;

    Description = "Crushes under pressure. Cools down air.";
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;

    HighPressure = 0.8f;
    HighPressureTransition = PT_SNOW;
    HighTemperature = 252.05f;
    HighTemperatureTransition = ST;
}
