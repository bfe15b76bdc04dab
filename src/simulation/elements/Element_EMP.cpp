#include "simulation/elements/Element_EMP.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_EMP::Element_EMP()
{
    Identifier = "DEFAULT_PT_EMP";
    Name = "EMP";
    Colour = 0x66AAFF;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 3;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 121;

    Description = "Electromagnetic pulse. Breaks activated electronics.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
}

int Element_EMP::ApplyPulse(Simulation *sim, int n)
{
    // The pulse's effects on electronics come with the electronics themselves.
    return 0;
}
