#include "simulation/elements/Element_GLOW.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GLOW::Element_GLOW()
{
    Identifier = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Colour = 0x445464;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Gravity = 0.15f;

    Falldown = 2;
    Hardness = 2;
    Weight = 40;
    Temperature = 315.15f;
    HeatConduct = 44;

    Description = "Glow, Glows under pressure.";
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;
}
