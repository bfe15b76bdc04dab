// Sets the cell's mass to 5·strength; the mass map is emptied every frame, so the well lasts while the tool
// is held.
#pragma once

#include "simulation/SimTool.h"

class Tool_PGrv : public SimTool
{
public:
    Tool_PGrv();

    int Perform(Simulation *sim, Particle *particle, int x, int y, float strength) override;
};
