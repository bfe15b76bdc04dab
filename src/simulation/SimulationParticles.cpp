#include "simulation/Simulation.h"

// Placeholder bodies; the particle lifecycle fills them in.
int Simulation::CreatePart(int index, int x, int y, int type, int value)
{
    return -1;
}

void Simulation::KillPart(int index)
{
}

void Simulation::DetachPart(int index)
{
}

void Simulation::ChangePartType(int index, int x, int y, int type)
{
}

void Simulation::ChangePartTypeUnchecked(int index, int x, int y, int type)
{
}

int Simulation::ElementIdByName(const std::string &name) const
{
    return -1;
}
