#pragma once

#include "simulation/Element.h"

class Element_SOAP : public Element
{
public:
    Element_SOAP();

    // Unlinks particle i from its forward and backward partners (only partners in
    // range that are SOAP and bonded back) and clears its bond bits; tmp and tmp2
    // keep the old indices. i's own type is not checked.
    static void BreakBonds(Simulation *sim, int i);
};
