#include "simulation/elements/Element_PRTO.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PRTO::Element_PRTO()
{
    Identifier = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    Colour = 0x0020EB;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = 0.005f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description =
        "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
}
