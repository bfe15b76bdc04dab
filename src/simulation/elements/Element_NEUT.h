#pragma once

#include "simulation/Element.h"

class Element_NEUT : public Element
{
public:
    Element_NEUT();

    // Acts on the 3 × 3 block it passes through: transmutes, slows in ice, splits
    // plutonium and fuses deuterium.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // Fuses the DEUT particle deut at pixel (x, y): up to 340 particles of the product
    // type (one for each 50 of its life, at least one) made hot by its life, the cell's
    // pressure changed by pressurePerProduct for each, and the DEUT removed. Stops
    // early once a creation fails with no free slot left.
    static void FusionBurst(Simulation *sim, int deut, int x, int y, int product, float pressurePerProduct);
};
