#pragma once

#include "simulation/Element.h"

class Element_INVIS : public Element
{
public:
    Element_INVIS();

    // Records in tmp2 whether the pressure of its cell lies outside the band of half-width tmp (4 when tmp is
    // 0 or less).
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Shown as a faint blue blend while particles pass it.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
