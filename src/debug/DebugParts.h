// How full the particle array is: one pixel a slot over the simulation area, a
// cross-hair on the highest live index and its share of the array as text.
#pragma once

#include <string>

#include "debug/DebugInfo.h"

class Simulation;

class DebugParts : public DebugInfo
{
public:
    DebugParts(std::uint32_t id, Simulation *sim) : DebugInfo(id), sim(sim) {}

    void Draw() override;
    // "<highest>/1440000 (<percent>%)".
    static std::string Text(int highestLiveIndex);

private:
    Simulation *sim; // not owned
};
