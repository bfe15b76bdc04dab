// The save renderer: load into the private simulation, draw one frame, copy out the save's area.
#include "graphics/SaveRenderer.h"

#include <algorithm>
#include <memory>

#include "client/GameSave.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationConfig.h"

namespace
{
// Passes of particle drawing and fire spreading that let the fire cells settle before the picture.
constexpr int FIRE_PASSES = 15;
constexpr int PLACEHOLDER_SIZE = 64;
} // namespace

SaveRenderer::SaveRenderer() : canvas(new Canvas()), simulation(new Simulation()), renderer(nullptr)
{
    renderer = new Renderer(canvas, simulation);
    // One band on the rendering thread: the instance is never destroyed, so drawing
    // workers of its own would run, idle, until the process ends.
    renderer->drawingThreads = 1;
    renderer->decorationsEnabled = 1;
    renderer->blackDecorations = true;
}

SaveRenderer::~SaveRenderer() = default;

ImageBuffer *SaveRenderer::Render(GameSave *save, bool decorations, bool fire)
{
    const std::lock_guard<std::mutex> hold(renderLock);
    if (!save)
        return nullptr;
    // A save wider than the simulation area cannot show more than the area.
    const int width = std::clamp(save->blockWidth * CELL, 0, XRES);
    const int height = std::clamp(save->blockHeight * CELL, 0, YRES);
    const bool wasCollapsed = save->Collapsed();

    canvas->BeginFrame();
    canvas->Clear();
    simulation->Clear();
    ImageBuffer *picture = nullptr;
    if (!simulation->LoadSave(save, true))
    {
        renderer->blackDecorations = !decorations;
        renderer->decorationsEnabled = 1;
        renderer->ClearAccumulation();
        if (fire)
            for (int pass = 0; pass < FIRE_PASSES; pass++)
            {
                renderer->RenderParticles();
                renderer->RenderFire();
                renderer->ClearScreen();
            }
        renderer->RenderSimulation();
        renderer->FinishFrame();

        picture = new ImageBuffer(width, height);
        const Pixel *frame = canvas->GetFrame();
        for (int y = 0; y < height; y++)
            std::copy(frame + y * WINDOWW, frame + y * WINDOWW + width, picture->Buffer + y * width);
    }
    if (wasCollapsed)
        save->Collapse();
    canvas->EndFrame();
    return picture;
}

ImageBuffer *SaveRenderer::RenderData(const char *data, int size, bool decorations, bool fire)
{
    std::unique_ptr<GameSave> save;
    try
    {
        save = std::make_unique<GameSave>(data, size);
    }
    catch (const ParseException &)
    {
        ImageBuffer *placeholder = new ImageBuffer(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
        placeholder->BlendCharacter(PLACEHOLDER_SIZE / 2, PLACEHOLDER_SIZE / 2, 'x', 255, 255, 255, 255);
        return placeholder;
    }
    return Render(save.get(), decorations, fire);
}
