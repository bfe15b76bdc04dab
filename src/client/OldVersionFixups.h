// Conversions of particles read from saves that older versions wrote.
#pragma once

#include "simulation/Particle.h"

// Brings a particle read from a current-format save of the given version up to date.
void ApplyOldVersionFixups(Particle &particle, int savedVersion);
