#include "simulation/SimTool.h"

#include "simulation/tools/Tool_Air.h"
#include "simulation/tools/Tool_Cool.h"
#include "simulation/tools/Tool_Heat.h"
#include "simulation/tools/Tool_Mix.h"
#include "simulation/tools/Tool_NGrv.h"
#include "simulation/tools/Tool_PGrv.h"
#include "simulation/tools/Tool_Vac.h"

SimTool::SimTool()
    : Identifier("DEFAULT_TOOL_INVALID"), Name(""), Colour(0xFFFFFF), Description("NULL Tool, does NOTHING")
{
}

int SimTool::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    return 0;
}

// The index of a tool here is its index in Simulation::tools, which the tool buttons and
// the scripts use.
std::vector<SimTool *> BuildSimToolList()
{
    return {
        new Tool_Heat(), new Tool_Cool(), new Tool_Air(), new Tool_Vac(),
        new Tool_PGrv(), new Tool_NGrv(), new Tool_Mix(),
    };
}
