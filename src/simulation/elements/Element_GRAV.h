#pragma once

#include "simulation/Element.h"

class Element_GRAV : public Element
{
public:
    Element_GRAV();

    // Flashes now and then while moving. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // A colour cycling with the frame counter along the direction of motion, flaring
    // while life runs; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
