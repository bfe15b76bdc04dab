/*
 * Sets up the vacuum through settings alone. It assigns no Update, and the slightly negative
 * HotAir lowers the air pressure around it.
 */
#include "simulation/elements/Element_BHOL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BHOL::Element_BHOL()
{
    Identifier = "DEFAULT_PT_BHOL";
    Name = "VACU";
    Colour = 0x303030;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;
    HotAir = -0.01f;

    Hardness = 0;
    Weight = 100;
    Temperature = 365.15f;
    HeatConduct = 255;

    Description = "Vacuum, sucks in other particles and heats up.";
}
