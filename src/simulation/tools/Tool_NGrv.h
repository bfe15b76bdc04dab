// Sets the cell's mass to −5·strength for as long as the tool is held.
#pragma once

#include "simulation/SimTool.h"

class Tool_NGrv : public SimTool
{
public:
    Tool_NGrv();

    int Perform(Simulation *sim, Particle *particle, int x, int y, float strength) override;
};
