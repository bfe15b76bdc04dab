#include "simulation/elements/Element_CAUS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CAUS::Element_CAUS()
{
    Identifier = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Colour = 0x80FFA0;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 1.5f;

    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Caustic Gas, acts like ACID.";
    Properties = TYPE_GAS | PROP_DEADLY;
}
