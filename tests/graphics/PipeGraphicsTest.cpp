// The pipe graphics on a real renderer: a stored particle's look from the renderer's
// graphics cache or through its scratch particle, figures shown in the pipe's colour,
// phase colours when empty, and two renderers drawing pipes on two threads at once.
// Test labels: threads
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "RendererScene.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PIPE.h"

namespace
{
constexpr int PT_TEST = 200; // an unclaimed type number

// What the test type's graphics received, and the colour it writes.
struct Received
{
    const Particle *part = nullptr;
    Particle fields{};
    int presetR = -1, presetG = -1, presetB = -1;
    int calls = 0;
    int cacheable = 0;
} received;

// Stands in for an element's graphics function: it keeps what it was handed and writes a flat
// colour whose blue is the particle's life, so a pixel tells which particle its look was taken
// from.
int RecordingGraphics(Renderer *, Particle *cpart, int, int, int *pixelMode, int *, int *colourR,
                      int *colourG, int *colourB, int *, int *, int *, int *)
{
    received.calls++;
    received.part = cpart;
    received.fields = *cpart;
    // Read before the colours below overwrite them.
    received.presetR = *colourR, received.presetG = *colourG, received.presetB = *colourB;
    *pixelMode = PMODE_FLAT;
    *colourR = 10;
    *colourG = 20;
    *colourB = cpart->life;
    return received.cacheable;
}

class PipeGraphicsTest : public RendererScene
{
protected:
    void SetUp() override
    {
        RendererScene::SetUp();
        // The record is shared by the tests of the fixture, so calls and cacheable from an earlier
        // test must not carry over.
        received = Received{};
        Element &test = Override(PT_TEST);
        test.Colour = 0x123456;
        test.Enabled = 1;
        test.Graphics = &RecordingGraphics;
    }

    // A pipe in the given phase with the stored type in the low byte of tmp: PT_TEST, 200 or 0xC8,
    // gives 0x3C8. The 0x300 sets bits above the type, which must not disturb reading it; a stored
    // value above 0xFF would run into them.
    static Particle &Pipe(int type, int x, int y, int stored, int phase = 2)
    {
        Particle &pipe = Place(type, float(x), float(y));
        pipe.ctype = phase;
        pipe.tmp = 0x300 | stored;
        return pipe;
    }
};

TEST_F(PipeGraphicsTest, UncachedStoredTypeIsDrawnThroughTheScratchParticle)
{
    Particle &pipe = Pipe(PT_PIPE, 100, 100, PT_TEST);
    pipe.temp = 321.0f;
    pipe.tmp2 = 77;
    // Read back below as the scratch particle's tmp and ctype, both cut towards zero: 12.7 gives
    // 12 and -5.5 gives -5. The temperature keeps its field, and tmp2 becomes life.
    pipe.pavg0 = 12.7f;
    pipe.pavg1 = -5.5f;
    EXPECT_EQ(ren->pipeScratchParticle.type, 0) << "all zeros when the renderer is made";
    ren->RenderParticles();
    ASSERT_EQ(received.calls, 1);
    EXPECT_EQ(received.part, &ren->pipeScratchParticle);
    EXPECT_EQ(received.fields.type, PT_TEST);
    EXPECT_FLOAT_EQ(received.fields.temp, 321.0f);
    EXPECT_EQ(received.fields.life, 77);
    EXPECT_EQ(received.fields.tmp, 12);
    EXPECT_EQ(received.fields.ctype, -5);
    EXPECT_EQ(received.fields.x, 0.0f) << "fields the pipe does not write stay zero";
    EXPECT_EQ(received.fields.flags, 0u);
    EXPECT_EQ(received.presetR, 0x12);
    EXPECT_EQ(received.presetG, 0x34);
    EXPECT_EQ(received.presetB, 0x56);
    EXPECT_EQ(At(100, 100), PixRGB(10, 20, 77));

    ren->RenderParticles();
    EXPECT_EQ(received.calls, 2) << "a pipe's look is never cached";
}

TEST_F(PipeGraphicsTest, CachedStoredTypeIsCopied)
{
    received.cacheable = 1;
    Particle &loose = Place(PT_TEST, 50.0f, 50.0f);
    // Differs from the pipe's tmp2 of 5, so the blue of the pipe's pixel tells the cached look,
    // 99, from one made through the scratch particle, 5.
    loose.life = 99;
    Pipe(PT_PIPE, 100, 100, PT_TEST).tmp2 = 5;
    ren->RenderParticles();
    EXPECT_EQ(received.calls, 1) << "the pipe took the cached look of the loose particle";
    EXPECT_EQ(At(100, 100), PixRGB(10, 20, 99));
    EXPECT_EQ(At(50, 50), PixRGB(10, 20, 99));
}

TEST_F(PipeGraphicsTest, FiguresDisabledTypesAndEmptyPipes)
{
    struct Case
    {
        int type, stored, phase;
        Pixel colour;
    } cases[] = {
        {PT_PIPE, PT_STKM, 2, 0x444444},   {PT_PPIP, PT_STKM2, 3, 0x444466},
        {PT_PIPE, PT_FIGH, 4, 0x444444},   {PT_PIPE, 0, 2, PixRGB(50, 1, 1)},
        {PT_PPIP, 0, 3, PixRGB(1, 50, 1)}, {PT_PIPE, 0, 4, PixRGB(1, 1, 50)},
        {PT_PIPE, 0, 1, 0x444444},         {PT_PIPE, PT_TEST, 3, PixRGB(1, 50, 1)}, // disabled below
    };
    int x = 20;
    for (const Case &c : cases)
        Pipe(c.type, x += 10, 100, c.stored, c.phase);
    // With its stored type disabled, the last pipe must show its phase colour as an empty one
    // does, and the recording function must not run.
    sim->elements[PT_TEST].Enabled = 0;
    ren->RenderParticles();
    x = 20;
    for (const Case &c : cases)
        EXPECT_EQ(At(x += 10, 100), c.colour) << c.type << " holding " << c.stored << " phase " << c.phase;
    EXPECT_EQ(received.calls, 0);
}

// A field of pipes holding photons whose colour follows their ctype, different in each
// scene; each drawn by its own renderer.
struct PipeScene
{
    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    Canvas canvas;

    explicit PipeScene(int seed)
    {
        for (int y = 100; y < 600; y++)
            for (int x = 100; x < 1100; x++)
            {
                Particle &pipe = sim->parts[AddParticle(*sim, PT_PIPE, float(x), float(y))];
                pipe.tmp = PT_PHOT;
                // Reaches the graphics as the photon's ctype. Six set bits are moved up by 0 to 23
                // places: at (100, 100) seed 0 shifts by 400 % 24 = 16 and seed 17 by 9. Six bits
                // are exact in a float and the value stays below 2^31, so none are lost on the way
                // to an int.
                pipe.pavg1 = float(0x3F << ((x * 3 + y + seed) % 24));
            }
    }

    std::vector<Pixel> Draw()
    {
        Renderer ren(&canvas, sim.get());
        ren.ClearScreen();
        ren.RenderParticles();
        // Copied out, as the renderer ends here and the next Draw reuses the canvas.
        return std::vector<Pixel>(ren.frame, ren.frame + WINDOWW * YRES);
    }
};

TEST(PipeGraphicsThreadsTest, TwoRenderersOnTwoThreadsDrawWhatEachDrawsAlone)
{
    PipeScene first(0), second(17);
    const std::vector<Pixel> firstAlone = first.Draw();
    const std::vector<Pixel> secondAlone = second.Draw();
    // Were both pictures alike, one renderer drawing with the other's particle could go unseen.
    ASSERT_NE(firstAlone, secondAlone);
    for (int round = 0; round < 4; round++)
    {
        std::vector<Pixel> firstTogether, secondTogether;
        std::thread worker([&] { secondTogether = second.Draw(); });
        firstTogether = first.Draw();
        // The worker writes secondTogether, so it may be read only after the join.
        worker.join();
        EXPECT_EQ(firstTogether, firstAlone) << "round " << round;
        EXPECT_EQ(secondTogether, secondAlone) << "round " << round;
    }
}
} // namespace
