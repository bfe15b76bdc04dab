#pragma once

#include "simulation/Element.h"

class Element_DTEC : public Element
{
public:
    Element_DTEC();

    // Sparks its conductors the frame after it saw a particle of its ctype within tmp2 pixels, and gives the
    // FILT touching it the colour of light it saw.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // The largest detection radius of DTEC and LSNS; a larger tmp2 is stored back as it.
    static constexpr int MaxRadius = 25;

    // The sensor sparking of DTEC, LSNS and PSNS: every idle conductor in the 5 x 5
    // square around the sensor at (x, y) becomes a spark, unless INSL lies halfway or it
    // is water, a semiconductor or insulated wire.
    static void SparkConductors(Simulation *sim, int i, int x, int y);
};
