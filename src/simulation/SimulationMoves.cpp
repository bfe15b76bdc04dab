#include "simulation/Simulation.h"

#include <cstring>

void Simulation::InitMoveTable()
{
    std::memset(can_move, 0, sizeof(can_move));
}
