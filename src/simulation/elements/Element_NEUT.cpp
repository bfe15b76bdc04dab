#include "simulation/elements/Element_NEUT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NEUT::Element_NEUT()
{
    Identifier = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    Colour = 0x20E0FF;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.01f;
    HotAir = 0.002f;

    Hardness = 0;
    Weight = -1;
    Temperature = 299.15f;
    HeatConduct = 60;

    Description = "Neutrons. Interact with matter in odd ways.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
}
