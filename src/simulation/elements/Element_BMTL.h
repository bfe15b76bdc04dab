/*
 * Gives BMTL its own Element type and update step.
 */
#pragma once

#include "simulation/Element.h"

class Element_BMTL : public Element
{
public:
    Element_BMTL();

    /* Spreads and ends the decay held in tmp; returns 0 in every case. */
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
