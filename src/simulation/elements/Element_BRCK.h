/*
 * Declares the brick element, whose drawing function gives marked bricks a glow on top of their
 * normal colour.
 */
#pragma once

#include "simulation/Element.h"

class Element_BRCK : public Element
{
public:
    Element_BRCK();

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
