#include "simulation/Air.h"

#include <cstring>

Air::Air(Simulation *sim)
    : simulation(sim), airMode(0), ambientAirTemp(295.15f), walls(nullptr), electricity(nullptr), fanX(nullptr),
      fanY(nullptr)
{
    std::memset(velocityX, 0, sizeof(velocityX));
    std::memset(velocityXNext, 0, sizeof(velocityXNext));
    std::memset(velocityY, 0, sizeof(velocityY));
    std::memset(velocityYNext, 0, sizeof(velocityYNext));
    std::memset(pressure, 0, sizeof(pressure));
    std::memset(pressureNext, 0, sizeof(pressureNext));
    std::memset(ambientHeat, 0, sizeof(ambientHeat));
    std::memset(ambientHeatNext, 0, sizeof(ambientHeatNext));
    std::memset(airBlock, 0, sizeof(airBlock));
    std::memset(heatBlock, 0, sizeof(heatBlock));
    std::memset(kernel, 0, sizeof(kernel));
}

void Air::ClearPressureVelocity()
{
    std::memset(velocityX, 0, sizeof(velocityX));
    std::memset(velocityY, 0, sizeof(velocityY));
    std::memset(pressure, 0, sizeof(pressure));
}

void Air::ResetHeat()
{
    for (auto &row : ambientHeat)
        for (float &cell : row)
            cell = ambientAirTemp;
}
