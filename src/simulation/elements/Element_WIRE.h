#pragma once

#include "simulation/Element.h"

class Element_WIRE : public Element
{
public:
    Element_WIRE();

    // One wire-world step: a head becomes a tail, a tail wire, and wire with one or two heads beside it a
    // head.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Colours by the next state: wire, head, tail.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
