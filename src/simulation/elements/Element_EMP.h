#pragma once

#include "simulation/Element.h"

class Element_EMP : public Element
{
public:
    Element_EMP();

    // The pulse of n EMPs fired this frame, run once at the frame's end: heats and
    // may break active electronics. Returns 0.
    static int ApplyPulse(Simulation *sim, int n);
};
