/*
 * Defines a liquid that freezes to ISZS when cold and can decay into a photon under negative
 * pressure. ISZS uses the same Update, so changes to it affect both forms.
 */
#include "simulation/elements/Element_ISOZ.h"

#include <cmath>

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_ISOZ::Element_ISOZ()
{
    Identifier = "DEFAULT_PT_ISOZ";
    Name = "ISOZ";
    Colour = 0xAA30D0;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 0;
    Weight = 24;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description =
        "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE;

    LowTemperature = 160.0f;
    LowTemperatureTransition = PT_ISZS;
    Element::Update = &Element_ISOZ::Update;

}

int Element_ISOZ::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Two rolls must pass before the photon is made, in that order. At pressure -50 the second
    // threshold is 200, so the chance is 1 in 200 times 1 in 5, or 1 in 1000 per update; from -250
    // down the second roll always passes.
    if (RandomInt() % 200 == 0 && RandomInt() % 1000 < TruncateToInt(-4.0f * sim->pressure[y / CELL][x / CELL]) &&
        sim->CreatePart(i, x, y, PT_PHOT) >= 0)
    {
        // Speeds run from about 1.01 to 2.80, and the angle is a whole degree turned into radians.
        const float speed = float(RandomInt() % 228 + 128) * 0.007874016f;
        const float angle = float(RandomInt() % 360) * 0.01745328f;
        parts[i].vx = speed * std::cos(angle);
        parts[i].vy = speed * std::sin(angle);
    }
    return 0;
}
