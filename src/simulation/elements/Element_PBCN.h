#pragma once

#include "simulation/Element.h"

class Element_PBCN : public Element
{
public:
    Element_PBCN();

    // Breaks apart 80 to 119 frames after the pressure around it rose above 4; switched by sparks like PUMP,
    // learns a type from what touches it and clones it while on. 1 when it broke.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Orange the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
