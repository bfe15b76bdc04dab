/*
 * Writes a positive mass for the pixel's cell.
 */
#include "simulation/tools/Tool_PGrv.h"

#include "simulation/Simulation.h"

Tool_PGrv::Tool_PGrv()
{
    Identifier = "DEFAULT_TOOL_PGRV";
    Name = "PGRV";
    Colour = 0xCCCCFF;
    Description = "Creates a short-lasting gravity well.";
}

int Tool_PGrv::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    // The map is flat and stored row by row, hence cell row times XCELLS plus column.
    sim->massMap[(y / CELL) * XCELLS + x / CELL] = 5.0f * strength;
    return 1;
}
