/*
 * Raises the air pressure of the whole cell around the pixel by 0.05·strength, whether or not a
 * particle is there, within the pressure limits.
 */
#include "simulation/tools/Tool_Air.h"

#include <algorithm>

#include "simulation/Simulation.h"

Tool_Air::Tool_Air()
{
    Identifier = "DEFAULT_TOOL_AIR";
    Name = "AIR";
    Colour = 0xFFFFFF;
    Description = "Air, creates airflow and pressure.";
}

int Tool_Air::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    float &pressure = sim->pressure[y / CELL][x / CELL];
    pressure = std::clamp(pressure + 0.05f * strength, MIN_PRESSURE, MAX_PRESSURE);
    return 1;
}
