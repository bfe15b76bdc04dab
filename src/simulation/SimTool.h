// The simulation tools: act on what is already in the area.
#pragma once

#include <vector>

class Simulation;
struct Particle;

class SimTool
{
public:
    const char *Identifier;
    const char *Name;
    int Colour;
    const char *Description;

    SimTool();
    virtual ~SimTool() = default;

    // 1 when the tool acted on pixel (x, y), which lies inside the area, 0 when it did
    // not; particle is the one there (particle map, else photon map) or null.
    virtual int Perform(Simulation *sim, Particle *particle, int x, int y, float strength);
};

// New objects of the seven tools in menu order; the caller owns them.
std::vector<SimTool *> BuildSimToolList();
