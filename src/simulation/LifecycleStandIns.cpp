// Stand-in for the instant-conductor flood, which the particle lifecycle calls and
// which is built in its own source file (SimulationDrawing.cpp). It is weak: the
// full definition replaces it at link time. Delete this file once it has landed.
#include "simulation/Simulation.h"

// Sparks nothing; the flood's own result for a start it refuses.
[[gnu::weak]] int Simulation::FloodInstantConductor(int x, int y, int element, int conductor)
{
    return 1;
}
