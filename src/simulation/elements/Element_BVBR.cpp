/*
 * Defines the broken, powdered form of vibranium. The constructor gives it falling-powder
 * properties, while its behaviour and look are borrowed from PT_VIBR.
 */
#include "simulation/elements/Element_BVBR.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_VIBR.h"

Element_BVBR::Element_BVBR()
{
    Identifier = "DEFAULT_PT_BVBR";
    Name = "BVBR";
    Colour = 0x005000;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;

    Falldown = 1;
    Hardness = 0;
    Weight = 67;
    HeatConduct = 164;

    Description = "Broken vibranium.";
    Properties = TYPE_PART | PROP_LIFE_DEC;

    // Both hooks point at another element's functions, so any edit to those changes this powder as
    // well.
    Element::Update = &Element_VIBR::Update;
    Element::Graphics = &Element_VIBR::Graphics;
}
