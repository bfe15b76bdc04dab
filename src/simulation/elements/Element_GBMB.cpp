#include "simulation/elements/Element_GBMB.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GBMB::Element_GBMB()
{
    Identifier = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    Colour = 0x1144BB;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 1;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
}
