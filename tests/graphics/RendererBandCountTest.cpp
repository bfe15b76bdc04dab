// How many bands a frame is drawn in: no more than the particles give each band enough
// work to and no more than the drawing threads allow, seen in the drawing threads a
// renderer starts. The save renderer draws on the calling thread alone, however many
// particles its save holds.
#include <gtest/gtest.h>

#include <memory>

#include "client/SaveTestSupport.h"
#include "graphics/Canvas.h"
#include "graphics/DrawingThreads.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "graphics/SaveRenderer.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Dust in rows from the top, one particle a slot.
void FillSlots(Simulation &sim, int count)
{
    for (int k = 0; k < count; k++)
        ASSERT_GE(sim.CreatePart(-1, 10 + k % 1500, 10 + k / 1500, PT_DUST, -1), 0);
    if (count > 0)
    {
        ASSERT_EQ(sim.highestLiveIndex + 1, count);
    }
}
} // namespace

TEST(RendererBandCountTest, BandsFollowTheParticlesAndTheThreads)
{
    struct Case
    {
        int slots, drawingThreads, perBand, workersStarted;
    };
    const Case cases[] = {
        {999, 4, 1000, 0},  {2000, 4, 1000, 1},   {2999, 4, 1000, 1}, {3000, 4, 1000, 2},
        {9000, 4, 1000, 3}, {9000, 1, 1000, 0},   {9000, 2, 1000, 1}, {9000, 3, 0, 2},
        {10, 4, 0, 3},      {0, 4, 1000, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.slots << " slots, " << c.drawingThreads << " threads, "
                                          << c.perBand << " a band");
        const int before = DrawingThreadsAlive();
        auto sim = std::make_unique<Simulation>();
        FillSlots(*sim, c.slots);
        Canvas canvas;
        Renderer ren(&canvas, sim.get());
        ren.drawingThreads = c.drawingThreads;
        ren.particlesPerBand = c.perBand;
        ren.RenderSimulation();
        EXPECT_EQ(DrawingThreadsAlive() - before, c.workersStarted);
    }
}

TEST(RendererBandCountTest, SaveRendererStartsNoDrawingThreads)
{
    const int before = DrawingThreadsAlive();
    // Enough particles that any renderer of its own would draw them in four bands.
    GameSave save(XCELLS, YCELLS);
    const int count = 4 * Renderer::PARTICLES_PER_BAND;
    for (int k = 0; k < count; k++)
        savetest::AddParticle(save, savetest::MakeParticle(PT_DUST, float(k % XRES), float(k / XRES)));
    save.palette = {{"DEFAULT_PT_DUST", PT_DUST}};
    std::unique_ptr<ImageBuffer> picture(SaveRenderer::Instance().Render(&save, true, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(DrawingThreadsAlive(), before);
}
