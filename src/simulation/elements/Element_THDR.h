#pragma once

#include "simulation/Element.h"

class Element_THDR : public Element
{
public:
    Element_THDR();

    // Sparks touching conductors and raises the pressure on touching matter, then vanishes. 1 when it removed
    // itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // A bright additive flash; the same for every particle.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
