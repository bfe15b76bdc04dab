#pragma once

#include "simulation/Element.h"

class Element_PROT : public Element
{
public:
    Element_PROT();

    // Heats what it passes, unsparks conductors, fuses deuterium, turns its gathered
    // collision energy into matter and merges with protons met head-on.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
