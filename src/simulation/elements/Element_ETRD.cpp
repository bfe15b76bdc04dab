#include "simulation/elements/Element_ETRD.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

constinit const std::array<ElectrodeOffset, Element_ETRD::OffsetCount> Element_ETRD::DistanceOffsets =
    Element_ETRD::BuildOffsetTable();

Element_ETRD::Element_ETRD()
{
    Identifier = "DEFAULT_PT_ETRD";
    Name = "ETRD";
    Colour = 0x404040;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
}
