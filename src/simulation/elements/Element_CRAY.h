#pragma once

#include "simulation/Element.h"

class Element_CRAY : public Element
{
public:
    Element_CRAY();

    // Learns a type from what touches it; a spark of life 3 beside it shoots tmp particles of that type (255
    // for 0) the other way, from tmp2 + 1 pixels out.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // The colour of a wavelength mask, 0xFFRRGGBB with each channel at most 255.
    static int WavelengthsToColour(int wavelengths);
};
