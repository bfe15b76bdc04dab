#pragma once

#include "simulation/Element.h"

class Element_BIZR : public Element
{
public:
    Element_BIZR();

    // Shared by BIZR, BIZRG and BIZRS: paints its decoration onto all other matter
    // within two pixels. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Shared by BIZR, BIZRG and BIZRS: the colour of the wavelengths in ctype, glowing
    // with speed; never cached.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
