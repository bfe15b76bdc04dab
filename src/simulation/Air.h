// Air pressure, velocity and ambient heat on the 400 by 225 cell grid.
#pragma once

#include "simulation/SimulationConfig.h"

class Simulation;

class Air
{
public:
    Simulation *simulation;
    int airMode;
    float ambientAirTemp;
    unsigned char (*walls)[XCELLS];
    unsigned char (*electricity)[XCELLS];
    float (*fanX)[XCELLS];
    float (*fanY)[XCELLS];
    float velocityX[YCELLS][XCELLS];
    float velocityXNext[YCELLS][XCELLS];
    float velocityY[YCELLS][XCELLS];
    float velocityYNext[YCELLS][XCELLS];
    float pressure[YCELLS][XCELLS];
    float pressureNext[YCELLS][XCELLS];
    float ambientHeat[YCELLS][XCELLS];
    float ambientHeatNext[YCELLS][XCELLS];
    unsigned char airBlock[YCELLS][XCELLS];
    unsigned char heatBlock[YCELLS][XCELLS];
    float kernel[3][3];

    explicit Air(Simulation *sim);

    void ClearPressureVelocity();
    void ResetHeat();
    // Marks the cells of sealing and insulating particles after a load.
    void ComputeBlockMaps();
};
