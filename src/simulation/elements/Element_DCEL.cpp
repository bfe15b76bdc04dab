/*
 * A decelerator: a solid that slows the particles touching it. Update turns life into a factor and
 * leaves the work on the neighbours to Element_ACEL, whose Graphics it shares too.
 */
#include "simulation/elements/Element_DCEL.h"

#include <algorithm>

#include "simulation/Simulation.h"
#include "simulation/elements/Element_ACEL.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DCEL::Element_DCEL()
{
    Identifier = "DEFAULT_PT_DCEL";
    Name = "DCEL";
    Colour = 0x99CC00;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Decelerator, slows down nearby elements.";
    Properties = TYPE_SOLID;
    Element::Update = &Element_DCEL::Update;
    Element::Graphics = &Element_ACEL::Graphics;

}

int Element_DCEL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const int life = parts[i].life;
    // Life is the braking in percent: 25 gives 0.75. Zero is the default setting of about 0.91, a
    // negative life gives 1, and the test above 100 keeps the factor from going below 0.
    const float factor = life == 0 ? 1.0f / 1.1f : life > 100 ? 0.0f : 1.0f - 0.01f * float(std::max(life, 0));
    Element_ACEL::ScaleTouching(sim, i, x, y, factor);
    return 0;
}
