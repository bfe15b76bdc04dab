#pragma once

#include "simulation/Element.h"

class Element_FIRE : public Element
{
public:
    Element_FIRE();

    // The burn rule shared by FIRE, PLSM and LAVA, and called by SPRK, PHOT and NEUT for
    // their own particle: the flame's end of life, then the 5 × 5 block around (x, y)
    // (thermite, coal, the lava-only reactions, ignition), then LegacyBurn in legacy
    // mode. Always 0, also when it changed its own particle's type.
    static int BurnUpdate(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The legacy heat rules of burning: melting by Meltable, quenching by water and ice.
    // 1 when it removed or converted its own particle.
    static int LegacyBurn(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES]);
};
