// Lowers the particle's temperature: 0.1·strength for PUMP and GPMP, 2·strength for anything else.
#pragma once

#include "simulation/SimTool.h"

class Tool_Cool : public SimTool
{
public:
    Tool_Cool();

    int Perform(Simulation *sim, Particle *particle, int x, int y, float strength) override;
};
