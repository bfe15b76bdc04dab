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

    // True when a figure may take up the type: anything that falls, flows or flies,
    // and LOLZ and LOVE. 256 stands for air, which has no record.
    static bool IsCarryable(const Simulation *sim, int type);

    // Gives the figure the element to carry, when it may carry it. Jet figures never
    // take up PLSM; LIGH and TESC both become LIGH.
    static void SetFigureElement(Simulation *sim, StickmanState *figure, int type);
};
