#pragma once

#include "simulation/Element.h"

class Element_GLOW : public Element
{
public:
    Element_GLOW();

    // Turns water into DEUT (removing itself, then 1), else records the pressure and
    // motion around it for its graphics.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Coloured by temperature, pressure and motion; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
