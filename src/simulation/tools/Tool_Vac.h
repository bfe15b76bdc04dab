// Lowers the pressure of the pixel's cell by 0.05·strength.
#pragma once

#include "simulation/SimTool.h"

class Tool_Vac : public SimTool
{
public:
    Tool_Vac();

    int Perform(Simulation *sim, Particle *particle, int x, int y, float strength) override;
};
