// What lies under one pixel of the area: the status line's readout.
#pragma once

#include "simulation/Particle.h"

struct PointSample
{
    Particle particle{};   // the particle there (photon map first), all zero when none
    int particleIndex = 0; // its slot, 0 when none
    int positionX = 0;
    int positionY = 0;
    float airPressure = 0;
    float airTemperature = 0; // ambient heat, kelvin
    float airVelocityX = 0;
    float airVelocityY = 0;
    int wallType = 0;
    float gravityMagnitude = 0; // the three gravity fields only while Newtonian gravity is on
    float gravityX = 0;
    float gravityY = 0;
    int liveParticleCount = 0;
    bool inArea = true;
};
