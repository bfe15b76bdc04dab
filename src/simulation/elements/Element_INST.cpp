/*
 * Defines a solid purely through property values; it installs no update or graphics function, so
 * its behaviour comes from code that reads these fields or its type.
 */
#include "simulation/elements/Element_INST.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_INST::Element_INST()
{
    Identifier = "DEFAULT_PT_INST";
    Name = "INST";
    Colour = 0x404039;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Instantly conducts, PSCN to charge, NSCN to take.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
}
