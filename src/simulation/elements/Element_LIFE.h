#pragma once

#include "simulation/Element.h"
#include "simulation/GameOfLife.h"

class Element_LIFE : public Element
{
public:
    Element_LIFE();

    // The colour of each life type, filled once from the life-type table.
    static int Colours[NGOL];

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
