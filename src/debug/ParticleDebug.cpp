/*
 * Breaks one simulation frame into partial updates driven by a key. The simulation's
 * debugCurrentParticle holds the slot to resume from and is shared by both methods: at 0 a step
 * opens a new frame with BeginFrame, and reaching the end of the array closes it with EndFrame and
 * returns to 0.
 */
#include "debug/ParticleDebug.h"

#include <algorithm>
#include <string>

#include "screens/game/GameModel.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int KeyF = 102;
} // namespace

void ParticleDebug::Step(int mode, int x, int y)
{
    const int start = sim->debugCurrentParticle;
    // Stays at NPART when no target is found, which makes the step run to the end of the frame.
    int end = NPART;
    std::string message;
    if (mode == 0)
    {
        if (sim->liveParticleCount == 0)
            return;
        int i = std::max(start, 0);
        while (i < NPART && !sim->parts[i].type)
            i++;
        if (i < NPART)
        {
            message = "Updated particle #" + std::to_string(i);
            end = i;
        }
        else
            message = "End of particles reached, updated sim";
    }
    else
    {
        const int entry = x >= 0 && x < XRES && y >= 0 && y < YRES ? sim->pmap[y][x] : 0;
        // The particle index sits above the low PMAPBITS bits. One below start was already passed
        // in this frame, so it cannot be the target.
        if (entry && (entry >> PMAPBITS) >= start)
        {
            end = entry >> PMAPBITS;
            message = "Updated particles #" + std::to_string(start) + " through #" + std::to_string(end);
        }
        else
            message = "Updated particles from #" + std::to_string(start) + " to end, updated sim";
    }
    model->Log(message, false);

    if (start == 0)
    {
        sim->framerender = 1;
        sim->BeginFrame();
        sim->framerender = 0;
    }
    sim->UpdateParticleRange(start, end);
    // Slot end counts as done: a step from 3 through 7 resumes at 8, and NPART - 1 leaves nothing
    // to resume.
    if (end >= NPART - 1)
    {
        sim->EndFrame();
        sim->debugCurrentParticle = 0;
    }
    else
        sim->debugCurrentParticle = end + 1;
}

bool ParticleDebug::KeyPress(int key, std::uint16_t, bool shift, bool ctrl, bool alt, ui::Point mousePosition)
{
    if (key != KeyF)
        return true;
    model->SetPaused(true);
    if (alt)
    {
        Step(0, 0, 0);
        return false;
    }
    if (shift)
    {
        const ui::Point clamped(std::clamp(mousePosition.X, 0, XRES - 1), std::clamp(mousePosition.Y, 0, YRES - 1));
        const ui::Point point = model->AdjustZoomCoords(clamped);
        Step(1, point.X, point.Y);
        return false;
    }
    if (ctrl)
        return true;
    // Finishes a frame that a step began, so BeginFrame is not called again here.
    if (sim->debugCurrentParticle > 0)
    {
        const int start = sim->debugCurrentParticle;
        sim->UpdateParticleRange(start, NPART);
        sim->EndFrame();
        model->Log("Updated particles from #" + std::to_string(start) + " to end, updated sim", false);
        sim->debugCurrentParticle = 0;
    }
    else
        model->FrameStep(1);
    return false;
}
