#pragma once

#include "simulation/Element.h"

class Element_SPRK : public Element
{
public:
    Element_SPRK();

    // Carries the spark to neighbouring conductors and triggers powered materials; turns back into its
    // conductor when its life runs out. 1 when it removed itself.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // A faint fire glow in half the spark colour; the same for every spark (returns 1).
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);
};
