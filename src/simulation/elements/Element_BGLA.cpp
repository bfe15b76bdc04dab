/*
 * Sets up glass powder purely through settings, with no Update or Graphics of its own.
 */
#include "simulation/elements/Element_BGLA.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BGLA::Element_BGLA()
{
    Identifier = "DEFAULT_PT_BGLA";
    Name = "BGLA";
    Colour = 0x606060;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;

    Falldown = 1;
    Meltable = 5;
    Hardness = 0;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.";
    Properties = TYPE_PART | PROP_HOT_GLOW;

    // Above this temperature it turns into LAVA. PROP_HOT_GLOW goes with that, making it glow as
    // it gets hot.
    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
}
