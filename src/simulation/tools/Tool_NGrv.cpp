/*
 * Writes a negative mass for the cell around the pixel, replacing the old value, so repeated use
 * does not add up.
 */
#include "simulation/tools/Tool_NGrv.h"

#include "simulation/Simulation.h"

Tool_NGrv::Tool_NGrv()
{
    Identifier = "DEFAULT_TOOL_NGRV";
    Name = "NGRV";
    Colour = 0xAACCFF;
    Description = "Creates a short-lasting negative gravity well.";
}

int Tool_NGrv::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    sim->massMap[(y / CELL) * XCELLS + x / CELL] = -5.0f * strength;
    return 1;
}
