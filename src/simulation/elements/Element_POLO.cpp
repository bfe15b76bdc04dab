#include "simulation/elements/Element_POLO.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_POLO::Element_POLO()
{
    Identifier = "DEFAULT_PT_POLO";
    Name = "POLO";
    Colour = 0x506030;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Gravity = 0.4f;

    Falldown = 1;
    Meltable = 1;
    Hardness = 0;
    PhotonReflectWavelengths = 0xFF200;
    Weight = 90;
    Temperature = 388.15f;
    HeatConduct = 251;

    Description = "Polonium, highly radioactive. Decays into NEUT and heats up.";
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC;

    HighTemperature = 526.95f;
    HighTemperatureTransition = PT_LAVA;
}
