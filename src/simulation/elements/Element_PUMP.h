#pragma once

#include "simulation/Element.h"

class Element_PUMP : public Element
{
public:
    Element_PUMP();

    // While on, pulls the pressure of its cell and the four cells beside it toward its temperature, and
    // switches its block.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Bluer the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The power of PUMP and GPMP: an on pump (life 10) has its temperature, the value it
    // pumps toward, held to 17.15..529.15 K and pumps; one switching off counts its
    // life down instead.
    static bool PumpsThisFrame(Particle &self);
    // The block switching of PUMP, GPMP, HSWC and PBCN, run by an on particle (life 10):
    // a neighbour of its type in the 5 x 5 square that is switching off (life 1..9)
    // switches it off too, and one that is off (life 0) is switched on.
    static void SwitchBlock(Simulation *sim, int i, int x, int y);
};
