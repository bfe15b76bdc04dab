// A bar chart of how many particles of each enabled element exist, bottom left; the
// scale follows the largest population slowly through maxAverage.
#pragma once

#include "debug/DebugInfo.h"

class Simulation;

class ElementPopulationDebug : public DebugInfo
{
public:
    ElementPopulationDebug(std::uint32_t id, Simulation *sim) : DebugInfo(id), sim(sim) {}

    void Draw() override;

    // The smoothed peak; carried from frame to frame, never reset.
    float maxAverage = 255.0f;

private:
    Simulation *sim; // not owned
};
