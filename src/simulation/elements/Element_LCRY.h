#pragma once

#include "simulation/Element.h"

class Element_LCRY : public Element
{
public:
    Element_LCRY();

    // Charges (tmp 2) and discharges (tmp 1) two steps a frame, and carries the state to the LCRY around it.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // The charge level brightens it, or dims its decoration colour.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
