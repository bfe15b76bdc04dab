#pragma once

#include "simulation/Element.h"

class Element_PHOT : public Element
{
public:
    Element_PHOT();

    // Vanishes with an empty mask; when hot sets things alight; scattered by quartz,
    // bent by broken glass, knocks photons out of ISOZ and ISZS, jitters in FILT mode 9.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The red, green and blue of a wavelength mask: the set bands among bits 18-29,
    // 9-20 and 0-11, scaled so that full white is (192, 192, 192).
    static void MaskColour(int mask, int *red, int *green, int *blue);
};
