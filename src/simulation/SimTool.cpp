#include "simulation/SimTool.h"

SimTool::SimTool()
    : Identifier("DEFAULT_TOOL_INVALID"), Name(""), Colour(0xFFFFFF), Description("NULL Tool, does NOTHING")
{
}

int SimTool::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    return 0;
}

std::vector<SimTool *> BuildSimToolList()
{
    return {};
}
