/*
 * Sets up the solid form of BIZR, borrowing that element's Update and Graphics.
 */
#include "simulation/elements/Element_BIZRS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_BIZR.h"

Element_BIZRS::Element_BIZRS()
{
    Identifier = "DEFAULT_PT_BIZRS";
    Name = "BIZS";
    Colour = 0x00E455;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 595.15f;
    HeatConduct = 251;

    Description = "Bizarre solid.";
    Properties = TYPE_SOLID;

    // Cooling below 400 turns it into liquid; its starting temperature of 595.15 keeps it solid at
    // first.
    LowTemperature = 400.0f;
    LowTemperatureTransition = PT_BIZR;

    Element::Update = &Element_BIZR::Update;
    Element::Graphics = &Element_BIZR::Graphics;
}
