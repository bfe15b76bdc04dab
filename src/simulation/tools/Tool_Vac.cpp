/*
 * Takes pressure out of the air cell around the pixel, with or without a particle there; the clamp
 * keeps repeated use from passing MIN_PRESSURE.
 */
#include "simulation/tools/Tool_Vac.h"

#include <algorithm>

#include "simulation/Simulation.h"

Tool_Vac::Tool_Vac()
{
    Identifier = "DEFAULT_TOOL_VAC";
    Name = "VAC";
    Colour = 0x303030;
    Description = "Vacuum, reduces air pressure.";
}

int Tool_Vac::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    float &pressure = sim->pressure[y / CELL][x / CELL];
    pressure = std::clamp(pressure - 0.05f * strength, MIN_PRESSURE, MAX_PRESSURE);
    return 1;
}
