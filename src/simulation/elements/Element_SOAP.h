#pragma once

#include "simulation/Element.h"

class Element_SOAP : public Element
{
public:
    Element_SOAP();

    // Bubble state, bonding to free bubble particles, popping, contact breaks, the two
    // springs, OIL dragging and the decoration wash. Never ends the step.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Blurred, with the bond lines drawn by the renderer; the same for every particle.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // Links a and b: b's free backward side to a (a leads to b), else b's free forward
    // side to a (b leads to a), else nothing. a's own bits are not consulted and an old
    // partner of a is not unlinked. Both indices must be valid.
    static void BondPair(Particle *parts, int a, int b);

    // Unlinks particle i from its forward and backward partners (only partners in
    // range that are SOAP and bonded back) and clears its bond bits; tmp and tmp2
    // keep the old indices. i's own type is not checked.
    static void BreakBonds(Simulation *sim, int i);
};
