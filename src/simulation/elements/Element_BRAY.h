#pragma once

#include "simulation/Element.h"

class Element_BRAY : public Element
{
public:
    Element_BRAY();

    // Fades with its life; collision points slowly, erasing points in orange; coloured by the ray's
    // wavelengths.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
