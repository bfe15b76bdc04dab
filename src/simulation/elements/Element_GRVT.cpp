#include "simulation/elements/Element_GRVT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GRVT::Element_GRVT()
{
    Identifier = "DEFAULT_PT_GRVT";
    Name = "GRVT";
    Colour = 0x00EE76;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Hardness = 1;
    Weight = -1;
    Temperature = 295.15f;
    HeatConduct = 61;

    Description = "Gravitons. Create Newtonian Gravity.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
}
