// Stand-in for the legacy heat rules, which the particle loop calls while legacy
// mode is on and which are built with the legacy heat mode. Weak: the full
// definition replaces it at link time. Delete this file once that has landed.
#include "simulation/Element.h"

[[gnu::weak]] int Element::LegacyModeUpdate(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                                            int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    return 0;
}
