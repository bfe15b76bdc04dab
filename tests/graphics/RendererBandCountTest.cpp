// How many bands a frame is drawn in: one for few particles unless the lensing gives
// the bands work, else as many as the drawing threads allow, seen in the drawing workers
// a renderer starts. The save renderer draws on the calling thread alone, however many
// particles its save holds.
// Test labels: threads
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "client/SaveTestSupport.h"
#include "graphics/Canvas.h"
#include "graphics/DrawingWorkers.h"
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

TEST(RendererBandCountTest, BandsFollowTheParticlesTheLensingAndTheThreads)
{
    struct Case
    {
        int slots, drawingThreads, fewest;
        bool lensing;
        int workersStarted;
    };
    const Case cases[] = {
        {999, 4, 1000, false, 0}, {1000, 4, 1000, false, 3}, {5000, 2, 1000, false, 1},
        {5000, 1, 1000, false, 0}, {5000, 3, 0, false, 2},   {10, 4, 0, false, 3},
        {0, 4, 1000, false, 0},    {10, 4, 1000, true, 3},   {10, 2, 1000, true, 1},
        {10, 1, 1000, true, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.slots << " slots, " << c.drawingThreads << " threads, bands from "
                                          << c.fewest << (c.lensing ? ", lensing" : ""));
        const int before = DrawingWorkers::StartedInProcess();
        auto sim = std::make_unique<Simulation>();
        FillSlots(*sim, c.slots);
        Canvas canvas;
        Renderer ren(&canvas, sim.get());
        ren.drawingThreads = c.drawingThreads;
        ren.fewestParticlesInBands = c.fewest;
        if (c.lensing)
            ren.AddDisplayMode(DISPLAY_WARP);
        ren.RenderSimulation();
        EXPECT_EQ(DrawingWorkers::StartedInProcess() - before, c.workersStarted);
    }
}

// Band edges follow what each cell row cost in the frame before, whether that frame was
// drawn in one band or in four; one band keeps no lists. Dust fills the lower rows, some
// of it decorated, so that its weight pulls the edges down from an even split.
TEST(RendererBandCountTest, AFrameOfOneBandLeavesTheNextBandedFrameItsEdgesAndKeepsNoLists)
{
    auto sim = std::make_unique<Simulation>();
    for (int k = 0; k < 60000; k++)
    {
        const int i = sim->CreatePart(-1, 20 + k % 1500, 860 - k / 1500, PT_DUST, -1);
        ASSERT_GE(i, 0);
        if (k % 7 == 0)
            sim->parts[i].dcolour = 0xFF2040A0;
    }
    Canvas canvas;
    auto tops = [&](std::initializer_list<int> frames, Renderer &ren)
    {
        for (int bands : frames)
        {
            ren.forcedBands = bands;
            ren.RenderSimulation();
        }
        return ren.BandTops();
    };
    Renderer evenRenderer(&canvas, sim.get());
    const std::vector<int> even = tops({4}, evenRenderer);
    Renderer bandedRenderer(&canvas, sim.get());
    const std::vector<int> afterBands = tops({4, 4, 4}, bandedRenderer);
    Renderer oneBandRenderer(&canvas, sim.get());
    oneBandRenderer.forcedBands = 1;
    oneBandRenderer.RenderSimulation();
    EXPECT_EQ(oneBandRenderer.BandListRoom(), 0u);
    const std::vector<int> afterOneBand = tops({4}, oneBandRenderer);
    ASSERT_EQ(even.size(), 4u);
    EXPECT_NE(afterBands, even);
    EXPECT_EQ(afterOneBand, afterBands);
    EXPECT_GT(oneBandRenderer.BandListRoom(), 0u);
}

TEST(RendererBandCountTest, SaveRendererStartsNoDrawingThreads)
{
    const int before = DrawingWorkers::StartedInProcess();
    // Enough particles that any other renderer would draw them in bands.
    GameSave save(XCELLS, YCELLS);
    const int count = 2 * Renderer::FEWEST_PARTICLES_IN_BANDS;
    for (int k = 0; k < count; k++)
        savetest::AddParticle(save, savetest::MakeParticle(PT_DUST, float(k % XRES), float(k / XRES)));
    save.palette = {{"DEFAULT_PT_DUST", PT_DUST}};
    std::unique_ptr<ImageBuffer> picture(SaveRenderer::Instance().Render(&save, true, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(DrawingWorkers::StartedInProcess(), before);
}
