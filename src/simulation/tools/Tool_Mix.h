// Swaps the particle with a random partner of the same state nearby, in one application out of 100.
#pragma once

#include "simulation/SimTool.h"

class Tool_Mix : public SimTool
{
public:
    Tool_Mix();

    int Perform(Simulation *sim, Particle *particle, int x, int y, float strength) override;
};
