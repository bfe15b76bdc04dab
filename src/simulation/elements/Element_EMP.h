#pragma once

#include "simulation/Element.h"

class Element_EMP : public Element
{
public:
    Element_EMP();

    // Bright while recharging after it fired.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The pulse of n EMPs fired this frame, run once at the frame's end: heats and
    // may break active electronics. Returns 0.
    static int ApplyPulse(Simulation *sim, int n);
};
