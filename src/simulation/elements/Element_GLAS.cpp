#include "simulation/elements/Element_GLAS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GLAS::Element_GLAS()
{
    Identifier = "DEFAULT_PT_GLAS";
    Name = "GLAS";
    Colour = 0x404040;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;

    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
}
