#pragma once

#include "simulation/Element.h"

class Element_PPIP : public Element
{
public:
    Element_PPIP();

    // Gives every PPIP connected to the one at (x, y) the command bit of the spark's
    // conductor (PSCN bit 31, NSCN bit 30, INST bit 29 of tmp), raising the
    // simulation's ppipChanged when a pipe gains one; other conductors do nothing.
    static void FloodTrigger(Simulation *sim, int x, int y, int conductor);
};
