#include "simulation/elements/Element_DEST.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DEST::Element_DEST()
{
    Identifier = "DEFAULT_PT_DEST";
    Name = "DEST";
    Colour = 0xFF3311;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = -0.05f;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;

    Falldown = 1;
    Hardness = 0;
    Weight = 101;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "More destructive Bomb, can break through virtually anything.";
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
}
