// Program entry: builds a simulation; the window and main loop come with the front end.
#include <cstdio>
#include <memory>

#include "simulation/Simulation.h"

int main(int argc, char *argv[])
{
    auto sim = std::make_unique<Simulation>();
    std::printf("Siltbox: simulation ready (%d element slots)\n", PT_NUM);
    return 0;
}
