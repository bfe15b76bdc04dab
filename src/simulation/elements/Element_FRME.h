#pragma once

#include "simulation/Element.h"

class Element_FRME : public Element
{
public:
    Element_FRME();

    // Non-sticky frames (tmp not 0) are drawn brighter.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB);
};
