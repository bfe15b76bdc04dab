#pragma once

#include "simulation/Element.h"

class Element_CBNW : public Element
{
public:
    Element_CBNW();

    // Releases CO2 at low pressure, by a countdown and on solids; shares the countdown,
    // burns with rubidium, puts out fire; 1 once it has removed itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Shimmers by tmp2; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
