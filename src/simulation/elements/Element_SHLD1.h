#pragma once

#include "simulation/Element.h"

class Element_SHLD1 : public Element
{
public:
    Element_SHLD1();

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Fills the empty pixels of the 3 by 3 square around a spark at (x, y) with new
    // SHLD1 of the given life. Shields stand 4 pixels inside the area, so the square
    // around a neighbour needs no bounds test.
    static void SparkFill(Simulation *sim, int x, int y, int life);
};
