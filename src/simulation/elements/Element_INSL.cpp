/*
 * Defines a solid that burns but passes no heat.
 */
#include "simulation/elements/Element_INSL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_INSL::Element_INSL()
{
    Identifier = "DEFAULT_PT_INSL";
    Name = "INSL";
    Colour = 0x9EA3B6;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Flammable = 7;
    Hardness = 10;
    Weight = 100;
    Temperature = 295.15f;
    // Zero makes HEAC treat it as an insulator: a sample path crossing INSL is left out of the
    // average.
    HeatConduct = 0;

    Description = "Insulator, does not conduct heat and blocks electricity.";
    Properties = TYPE_SOLID;
}
