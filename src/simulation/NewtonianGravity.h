// Newtonian gravity: the field of the mass map, computed by FFT on a worker thread.
#pragma once

#include "simulation/SimulationConfig.h"

class NewtonianGravity
{
public:
    float *massMap;
    float *gravityMagnitude;
    float *gravityY;
    float *gravityX;
    unsigned char (*walls)[XCELLS];
    int enabled;

    NewtonianGravity();
    ~NewtonianGravity();
    NewtonianGravity(const NewtonianGravity &) = delete;
    NewtonianGravity &operator=(const NewtonianGravity &) = delete;

    void Clear();
    void BuildMask();
};
