/*
 * Sets up the liquid counterpart of the gas RFRG, sharing its update. The low-pressure limit of
 * 2.0 here equals the gas's high-pressure limit, so the two change into each other around one
 * pressure; move both limits together.
 */
#include "simulation/elements/Element_RFGL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_RFRG.h"

Element_RFGL::Element_RFGL()
{
    Identifier = "DEFAULT_PT_RFGL";
    Name = "RFGL";
    Colour = 0x84C2CF;
    MenuVisible = 0;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 10;
    Temperature = 295.15f;
    HeatConduct = 3;

    Description = "Liquid refrigerant.";
    Properties = TYPE_LIQUID | PROP_DEADLY;

    LowPressure = 2.0f;
    LowPressureTransition = PT_RFRG;

    // Its temperature follows the pressure as the gas's does.
    Element::Update = &Element_RFRG::Update;
}
