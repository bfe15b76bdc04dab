#include "simulation/elements/Element_ANAR.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_ANAR::Element_ANAR()
{
    Identifier = "DEFAULT_PT_ANAR";
    Name = "ANAR";
    Colour = 0xFFFFEE;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = -0.7f;
    AirDrag = -0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = -0.1f;

    Falldown = 1;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Properties = TYPE_PART;
}
