#pragma once

#include "simulation/Element.h"
#include "simulation/StickmanState.h"

class Element_STKM : public Element
{
public:
    Element_STKM();

    // Places the four leg points of the figure around particle i and clears its
    // motion state (accelerations, command bits, frames). Leaves the carried
    // element, spawned, jetsEnabled and spawnIndex alone.
    static void ResetLegs(Simulation *sim, StickmanState *figure, int i);
};
