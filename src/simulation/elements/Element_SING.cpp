#include "simulation/elements/Element_SING.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SING::Element_SING()
{
    Identifier = "DEFAULT_PT_SING";
    Name = "SING";
    Colour = 0x242424;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    HotAir = -0.001f;

    Falldown = 1;
    Hardness = 0;
    Weight = 86;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Properties = TYPE_PART | PROP_LIFE_DEC;
}
