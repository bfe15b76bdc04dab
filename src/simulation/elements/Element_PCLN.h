#pragma once

#include "simulation/Element.h"

class Element_PCLN : public Element
{
public:
    Element_PCLN();

    // Switched on by PSCN sparks and off by NSCN sparks around it, follows the PCLN beside it, learns a type
    // from what touches it and clones it while on.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Yellower the more it is switched on.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The powering of PCLN and PVOD: counts a switching-off life down, then in the 5 x 5
    // square a PSCN spark switches it on (10), an NSCN spark off (9), and a particle of
    // its own type passes on switching off or on.
    static void FollowPower(Particle *parts, int pmap[YRES][XRES], int i, int x, int y);

    // Learning and cloning, shared by PCLN and PBCN.
    // Whether the clone has no usable type: its ctype is no enabled element 1..255, or
    // LIFE with a life type above 23.
    static bool NeedsLearning(const Simulation *sim, const Particle &clone);
    // Whether its ctype is an enabled element 1..255.
    static bool CanClone(const Simulation *sim, const Particle &clone);
    // Takes the type of a particle in the 3 x 3 block (photons first), never a clone, a
    // spark or a silicon; the last one found wins.
    static void Learn(Simulation *sim, int i, int x, int y);
    // Creates the learned type around the clone: photons in all eight directions, LIFE
    // in the whole block, anything else in one random pixel of it.
    static void Clone(Simulation *sim, int i, int x, int y);
};
