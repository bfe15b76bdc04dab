#include "simulation/elements/Element_DRAY.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DRAY::Element_DRAY()
{
    Identifier = "DEFAULT_PT_DRAY";
    Name = "DRAY";
    Colour = 0xFFAA22;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Duplicator ray. Replicates a line of particles in front of it.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    Graphics = nullptr;
}
