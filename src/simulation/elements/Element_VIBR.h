#pragma once

#include "simulation/Element.h"

class Element_VIBR : public Element
{
public:
    Element_VIBR();

    // The vibranium of VIBR and BVBR: charging from heat and pressure, the countdown and its explosion,
    // sharing of charge. 1 when it exploded or became EXOT.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Pulsing once triggered or fully charged, else a glow growing with the charge.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
