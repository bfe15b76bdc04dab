/*
 * Sets up a falling powder that borrows its Update and Graphics from QRTZ, so a change to either
 * function alters both elements.
 */
#include "simulation/elements/Element_PQRT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_QRTZ.h"

Element_PQRT::Element_PQRT()
{
    Identifier = "DEFAULT_PT_PQRT";
    Name = "PQRT";
    Colour = 0x88BBBB;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.27f;

    Falldown = 1;
    Hardness = 0;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 3;

    Description = "Powdered quartz, broken form of QRTZ.";
    Properties = TYPE_PART | PROP_HOT_GLOW;

    HighTemperature = 2573.15f;
    HighTemperatureTransition = PT_LAVA;

    // Both functions run on PQRT particles too, so neither may assume that the particle it is
    // given is QRTZ.
    Element::Update = &Element_QRTZ::Update;
    Element::Graphics = &Element_QRTZ::Graphics;
}
