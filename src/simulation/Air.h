// Air pressure, velocity and ambient heat on the 400 by 225 cell grid.
#pragma once

#include "simulation/SimulationConfig.h"

class Simulation;

// Air::airMode values.
constexpr int AIR_MODE_FULL = 0;
constexpr int AIR_MODE_NO_PRESSURE = 1; // pressure held at 0
constexpr int AIR_MODE_NO_VELOCITY = 2; // velocity held at 0
constexpr int AIR_MODE_OFF = 3;         // pressure and velocity held at 0
constexpr int AIR_MODE_NO_UPDATE = 4;   // the air is not stepped at all

// Air::heatBlock bit that stops ambient heat; lower values count insulators.
constexpr unsigned char HEAT_BLOCKED = 0x8;

class Air
{
public:
    Simulation *simulation;
    int airMode;
    float ambientAirTemp; // kelvin, of fresh air
    unsigned char (*walls)[XCELLS];
    unsigned char (*electricity)[XCELLS];
    float (*fanX)[XCELLS];
    float (*fanY)[XCELLS];
    float velocityX[YCELLS][XCELLS];
    float velocityXNext[YCELLS][XCELLS];
    float velocityY[YCELLS][XCELLS]; // positive downwards
    float velocityYNext[YCELLS][XCELLS];
    float pressure[YCELLS][XCELLS];
    float pressureNext[YCELLS][XCELLS];
    float ambientHeat[YCELLS][XCELLS];
    float ambientHeatNext[YCELLS][XCELLS];
    unsigned char airBlock[YCELLS][XCELLS];  // nonzero: no air flows through
    unsigned char heatBlock[YCELLS][XCELLS]; // HEAT_BLOCKED set: no ambient heat flows through
    float kernel[3][3];                      // smoothing weights, [dy + 1][dx + 1]

    // The sweeps run eight cells at a time where the processor has AVX2, else
    // four; both give the same bits. Tests switch between them.
    static bool wideSweeps;
    static bool WideSweepsSupported();

    explicit Air(Simulation *sim);

    void BuildKernel();
    void ClearPressureVelocity();
    void ResetHeat();
    // One step of pressure and velocity; nothing in AIR_MODE_NO_UPDATE.
    void UpdatePressureVelocity();
    // One step of the ambient heat (which also lifts air under hotter air).
    void UpdateHeat();
    void Invert();
    // Marks the cells of sealing and insulating particles after a load.
    void ComputeBlockMaps();
};
