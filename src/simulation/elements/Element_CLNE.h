#pragma once

#include "simulation/Element.h"

class Element_CLNE : public Element
{
public:
    Element_CLNE();

    // The capture scan of the clones and the converter: the last capturable entry of
    // the 3 x 3 block, column by column, becomes ctype. The converter variant also
    // skips CONV and packs a LIFE rule into ctype.
    static void Capture(Simulation *sim, int i, int x, int y, bool converter);
    // Whether a clone's or converter's stored type names an enabled element.
    static bool NamesEnabledElement(const Simulation *sim, int type);
    // Creates the captured element beside the clone, or captures one: always 0.
    static int CloneUpdate(Simulation *sim, int i, int x, int y);

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
};
