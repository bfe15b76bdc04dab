#pragma once

#include "simulation/Element.h"

class Element_QRTZ : public Element
{
public:
    Element_QRTZ();

    // Also PQRT's update: the pressure cracking applies to QRTZ alone.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
    // Also PQRT's graphics.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
