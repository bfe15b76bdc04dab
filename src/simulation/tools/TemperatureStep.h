// The temperature change of the HEAT and COOL tools.
#pragma once

#include <algorithm>

#include "simulation/Particle.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"

// Pumps hold a set temperature, so the tools move them slowly.
inline float TemperatureStep(const Particle &particle, float strength)
{
    const bool pump = particle.type == PT_PUMP || particle.type == PT_GPMP;
    return pump ? 0.1f * strength : 2.0f * strength;
}

inline void ChangeTemperature(Particle &particle, float change)
{
    particle.temp = std::clamp(particle.temp + change, MIN_TEMP, MAX_TEMP);
}
