#include "simulation/elements/Element_FSEP.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FSEP::Element_FSEP()
{
    Identifier = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Colour = 0x63AD5F;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Weight = 70;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Fuse Powder. Burns slowly like FUSE.";
    Properties = TYPE_PART;
}
