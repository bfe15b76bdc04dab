#pragma once

#include "simulation/Element.h"

class Element_ACEL : public Element
{
public:
    Element_ACEL();

    // Multiplies the velocity of the loose particles of the four touching pixels by
    // factor; tmp records whether any was touched.
    static void ScaleTouching(Simulation *sim, int i, int x, int y, float factor);

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
    // Shared with DCEL: glows while it touched something last update.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB);
};
