#pragma once

#include "simulation/Element.h"

class Element_SHLD1 : public Element
{
public:
    Element_SHLD1();

    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Fills the empty pixels of the 3 by 3 square around a spark at (x, y) with new
    // SHLD1 of the given life. Shields stand 4 pixels inside the area, so the square
    // around a neighbour needs no bounds test.
    static void SparkFill(Simulation *sim, int x, int y, int life);

    // What sets the thick shields, SHLD3 and SHLD4, apart.
    struct ThickShield
    {
        int regrowOneIn;    // the odds of growing SHLD1 into an empty neighbour pixel
        int thinnerType;    // the neighbour type a strong shield raises ...
        int raisedType;     // ... to this one
        int sparkRaiseType; // what a spark may raise this shield to; PT_NONE for none
    };
    // The thick shields' update: now and then one grows SHLD1 of life 7 into an empty
    // neighbour pixel and thins to SHLD2; while its life is above 3 it raises thinner
    // neighbours; a spark beside an unsparked one may raise it (3 in 500, drawn only
    // where sparkRaiseType is set) and fills the square around the spark. 1 once the
    // shield has removed itself (a change into a disabled type), else 0.
    static int ThickShieldUpdate(Simulation *sim, int i, int x, int y, const ThickShield &shield);
};
