#pragma once

#include "simulation/Element.h"

class Element_VIRS : public Element
{
public:
    Element_VIRS();

    // The virus of all three phases: cure, lifetime, and infection of the neighbours. 1 when the particle was
    // removed or burnt.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Blurred, without decoration; the same for every particle.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
