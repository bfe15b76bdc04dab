#include "simulation/Simulation.h"

void Simulation::StepLife()
{
}
