#pragma once

#include "simulation/Element.h"

// The firework palette: 200 fully saturated colours (red, green, blue) running from
// magenta through blue, cyan, green and yellow to red.
extern const unsigned char FireworkColours[200][3];

class Element_FIRW : public Element
{
public:
    Element_FIRW();

    // Waits for a flame beside it, rises against gravity, then bursts.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The burst of both rockets: up to 40 glowing embers of colour 0xRRGGBB flung out
    // of rocket i at (x, y), a puff of pressure, and the rocket removed. Always 1.
    static int Burst(Simulation *sim, int i, int x, int y, int colour);
};
