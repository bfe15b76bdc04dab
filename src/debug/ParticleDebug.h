// The particle stepper: with the game paused, "f" runs the simulation particle by
// particle (alt: to the next live particle; shift: through the particle under the
// pointer), finishes a partly updated frame, or asks for one whole frame.
#pragma once

#include "debug/DebugInfo.h"

class GameModel;
class Simulation;

class ParticleDebug : public DebugInfo
{
public:
    ParticleDebug(std::uint32_t id, Simulation *sim, GameModel *model) : DebugInfo(id), sim(sim), model(model) {}

    bool KeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt,
                  ui::Point mousePosition) override;
    // mode 0: to the next live particle; mode 1: through the particle at (x, y) in
    // simulation coordinates, else to the end of the frame.
    void Step(int mode, int x, int y);

private:
    Simulation *sim;  // not owned
    GameModel *model; // not owned
};
