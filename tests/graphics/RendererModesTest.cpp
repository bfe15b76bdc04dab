// The renderer's mode lists and words, presets, frame order and frame services.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RendererScene.h"
#include "graphics/ImageBuffer.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
using Modes = std::vector<unsigned>;

// Checks how lists of render and display modes are compiled into the mode words the renderer works
// from, and what changing them does to accumulated fire and trails. The tests change the lists
// through the Set, Add and Remove calls, then read back both list and word, since the two can
// differ. FillAccumulation and AccumulationEmpty bracket a mode change to show whether it wiped
// the fire planes and the persistent frame. The remaining tests render whole frames or inspect the
// buffers, tables and pixel readers directly.
class RendererModesTest : public RendererScene
{
protected:
    // Something in every place the compile rules empty.
    void FillAccumulation()
    {
        ren->fireRed[3][4] = 9;
        ren->fireGreen[224][399] = 9;
        ren->fireBlue[0][0] = 9;
        ren->persistentFrame[WINDOWW * YRES - 1] = 0x090909;
    }
    // True only when all four marks are gone, so a false result means that at least one survived,
    // not that nothing was touched.
    bool AccumulationEmpty() const
    {
        return ren->fireRed[3][4] == 0 && ren->fireGreen[224][399] == 0 && ren->fireBlue[0][0] == 0 &&
               ren->persistentFrame[WINDOWW * YRES - 1] == 0;
    }
};

TEST_F(RendererModesTest, NewRendererHasTheBasicFireAndSparkModes)
{
    EXPECT_EQ(ren->GetRenderModes(), (Modes{RENDER_BASC, RENDER_FIRE, RENDER_SPRK}));
    EXPECT_EQ(ren->renderMode, RENDER_BASC | RENDER_FIRE | RENDER_SPRK);
    // The literal pins the values of the mode bits themselves, which the comparison by name above
    // would not notice changing.
    EXPECT_EQ(ren->renderMode, 0x0407F381u);
    EXPECT_TRUE(ren->GetDisplayModes().empty());
    EXPECT_EQ(ren->displayMode, 0u);
    EXPECT_EQ(ren->GetColourMode(), COLOUR_DEFAULT);
    EXPECT_EQ(ren->frame, canvas->GetFrame());
    EXPECT_EQ(ren->sampledColour, 0xFFFFFFFFu);
    EXPECT_EQ(ren->decorationsEnabled, 1);
    EXPECT_EQ(ren->zoomScopeSize, 32);
    EXPECT_EQ(ren->zoomFactor, 8);
    EXPECT_EQ(ren->simulation, sim);
}

TEST_F(RendererModesTest, PresetsCompileToTheirModeWords)
{
    struct Expected
    {
        const char *name;
        unsigned renderWord, displayWord, colourMode;
    };
    // The order has to match renderPresets, because the two are compared by index. A surplus entry
    // would not compile, while a missing one would leave a null name and zero words at the end.
    const Expected expected[RENDER_PRESET_COUNT] = {
        {"Alternative Velocity Display", 0xFF00F3F1, DISPLAY_AIRC, COLOUR_DEFAULT},
        {"Velocity Display", 0xFF00F3F1, DISPLAY_AIRV, COLOUR_DEFAULT},
        {"Pressure Display", 0xFF00F3F1, DISPLAY_AIRP, COLOUR_DEFAULT},
        {"Persistent Display", 0xFF00F3F1, DISPLAY_PERS, COLOUR_DEFAULT},
        {"Fire Display", 0xFF07F3F1, 0, COLOUR_DEFAULT},
        {"Blob Display", 0xFF07F3F2, 0, COLOUR_DEFAULT},
        {"Heat Display", 0x0400F381, DISPLAY_AIRH, COLOUR_HEAT},
        {"Fancy Display", 0xFF07F3FD, DISPLAY_WARP, COLOUR_DEFAULT},
        {"Nothing Display", 0x0400F381, 0, COLOUR_DEFAULT},
        {"Heat Gradient Display", 0x0400F381, 0, COLOUR_GRAD},
        {"Life Gradient Display", 0x0400F381, 0, COLOUR_LIFE},
    };
    for (int k = 0; k < RENDER_PRESET_COUNT; k++)
    {
        const RenderPreset &preset = ren->renderPresets[k];
        // All presets run on the same renderer, so each Set call must replace what the previous
        // preset left. Merging would show, for example, when the Heat Display's 0x0400F381 follows
        // the Blob Display's 0xFF07F3F2.
        ren->SetRenderModes(preset.RenderModes);
        ren->SetDisplayModes(preset.DisplayModes);
        ren->SetColourMode(preset.ColourMode);
        EXPECT_EQ(preset.Name, expected[k].name) << k;
        EXPECT_EQ(ren->renderMode, expected[k].renderWord) << preset.Name;
        EXPECT_EQ(ren->displayMode, expected[k].displayWord) << preset.Name;
        EXPECT_EQ(ren->GetColourMode(), expected[k].colourMode) << preset.Name;
    }
    EXPECT_EQ(ren->renderPresets[7].RenderModes,
              (Modes{RENDER_FIRE, RENDER_SPRK, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC}));
}

TEST_F(RendererModesTest, RenderListKeepsOrderAndDuplicatesAsGiven)
{
    ren->AddRenderMode(RENDER_FIRE); // already there
    EXPECT_EQ(ren->GetRenderModes().size(), 3u);
    // Adding skips a mode already in the list, but setting stores the list as given, repeats
    // included. Removal then has to take out every copy, or the word would keep its bits.
    ren->SetRenderModes({RENDER_BASC, RENDER_BASC});
    EXPECT_EQ(ren->GetRenderModes(), (Modes{RENDER_BASC, RENDER_BASC}));
    EXPECT_EQ(ren->renderMode, RENDER_BASC);
    ren->RemoveRenderMode(RENDER_BASC);
    EXPECT_TRUE(ren->GetRenderModes().empty());
    EXPECT_EQ(ren->renderMode, 0u);
}

TEST_F(RendererModesTest, LosingEveryFireBitEmptiesFireAndTrails)
{
    FillAccumulation();
    // The wipe depends on the compiled word and not on which mode was removed: it happens once no
    // fire bit is left from any mode.
    ren->RemoveRenderMode(RENDER_FIRE);
    EXPECT_FALSE(AccumulationEmpty()) << "RENDER_SPRK still has FIRE_SPARK";
    ren->RemoveRenderMode(RENDER_SPRK);
    EXPECT_TRUE(AccumulationEmpty());

    // The marks are written while no fire mode is active. Adding RENDER_FIRE recompiles with a
    // fire bit present, so they survive that and the removal of RENDER_BASC.
    FillAccumulation();
    ren->AddRenderMode(RENDER_FIRE);
    ren->RemoveRenderMode(RENDER_BASC);
    EXPECT_FALSE(AccumulationEmpty());
}

TEST_F(RendererModesTest, AddingADisplayModeDropsAirDisplays)
{
    struct Case
    {
        Modes before;
        unsigned added;
        Modes after;
        unsigned word;
    };
    // A new mode is added after a walk over the list that drops air entries and stops at an entry
    // equal to the new one. In the third case DISPLAY_PERS is found first, so the air entry behind
    // it stays.
    const Case cases[] = {
        {{DISPLAY_AIRP}, DISPLAY_WARP, {DISPLAY_WARP}, DISPLAY_WARP},
        {{DISPLAY_PERS, DISPLAY_AIRP},
         DISPLAY_AIRV,
         {DISPLAY_PERS, DISPLAY_AIRV},
         DISPLAY_PERS | DISPLAY_AIRV},
        {{DISPLAY_PERS, DISPLAY_AIRP},
         DISPLAY_PERS,
         {DISPLAY_PERS, DISPLAY_AIRP},
         DISPLAY_PERS | DISPLAY_AIRP},
        // The equal entry ends the walk after the air entry before it was dropped; the
        // word keeps that entry's bit until the next recompile.
        {{DISPLAY_AIRH, DISPLAY_WARP}, DISPLAY_WARP, {DISPLAY_WARP}, DISPLAY_AIRH | DISPLAY_WARP},
        {{}, DISPLAY_AIRC, {DISPLAY_AIRC}, DISPLAY_AIRC},
    };
    for (const Case &c : cases)
    {
        // Setting the list recompiles the word, so the stale heat bit left by the fourth case does
        // not leak into the fifth.
        ren->SetDisplayModes(c.before);
        ren->AddDisplayMode(c.added);
        EXPECT_EQ(ren->GetDisplayModes(), c.after) << "adding " << c.added;
        EXPECT_EQ(ren->displayMode, c.word) << "adding " << c.added;
    }
}

TEST_F(RendererModesTest, LeavingPersistenceEmptiesFireAndTrails)
{
    ren->AddDisplayMode(DISPLAY_PERS);
    FillAccumulation();
    // Warp is not an air display and replaces nothing, so persistence stays on and the
    // accumulation is kept.
    ren->AddDisplayMode(DISPLAY_WARP);
    EXPECT_FALSE(AccumulationEmpty());
    // The fire cells are emptied here as well, although the default render modes still contain
    // fire bits.
    ren->RemoveDisplayMode(DISPLAY_PERS);
    EXPECT_TRUE(AccumulationEmpty());
}

TEST_F(RendererModesTest, PersistentTrailsFadeByOneStepAFrame)
{
    ren->SetDisplayModes({DISPLAY_PERS});
    Particle &dust = Place(PT_DUST, 10, 10); // 0xFFE0A0, drawn flat
    ren->ClearScreen();
    ren->RenderSimulation();
    EXPECT_EQ(At(10, 10), 0xFFE0A0u);
    // The frame shows the full colour, while the stored copy is already one step darker in each
    // channel for the next frame.
    EXPECT_EQ(ren->persistentFrame[10 * WINDOWW + 10], 0xFEDF9Fu);

    // Place returned a reference to the simulation's own particle, so writing x moves what is
    // drawn without running a simulation step.
    dust.x = 20;
    for (int frame = 1; frame <= 2; frame++)
    {
        ren->ClearScreen();
        ren->RenderSimulation();
        EXPECT_EQ(At(20, 10), 0xFFE0A0u);
    }
    // Frame 1 shows the stored 0xFEDF9F and saves 0xFDDE9E, which frame 2 then shows.
    EXPECT_EQ(At(10, 10), 0xFDDE9Eu) << "two frames after the particle left";
    EXPECT_EQ(At(21, 10), 0u);

    ren->RemoveDisplayMode(DISPLAY_PERS);
    ren->ClearScreen();
    ren->RenderSimulation();
    EXPECT_EQ(At(10, 10), 0u);
    EXPECT_EQ(LitPixels(), 1);
}

TEST_F(RendererModesTest, TrailChannelsStopAtZero)
{
    ren->SetDisplayModes({DISPLAY_PERS});
    // Each channel is lowered on its own. Subtracting 0x010101 from the whole word would borrow
    // across channels and turn 0x800000 into 0x7EFEFF instead of 0x7F0000.
    ren->persistentFrame[5] = 0x010002; // copied into the frame, then faded back
    ren->persistentFrame[6] = 0x800000;
    ren->RenderSimulation();
    EXPECT_EQ(At(5, 0), 0x010002u);
    EXPECT_EQ(ren->persistentFrame[5], 0x000001u);
    EXPECT_EQ(ren->persistentFrame[6], 0x7F0000u);
}

TEST_F(RendererModesTest, WarpFrameIsTheTargetWhileTheSceneIsDrawn)
{
    Place(PT_DUST, 30, 40);
    ren->SetDisplayModes({DISPLAY_WARP});
    // A leftover mark from before the frame, which must vanish even though the scene draws nothing
    // there.
    ren->warpFrame[7] = 0x123456;
    ren->RenderSimulation();
    EXPECT_EQ(ren->frame, canvas->GetFrame());
    EXPECT_EQ(ren->warpFrame[40 * WINDOWW + 30], 0xFFE0A0u);
    EXPECT_EQ(ren->warpFrame[7], 0u) << "the warp frame is cleared each frame";
}

TEST_F(RendererModesTest, SamplingAndDumpingReadTheTarget)
{
    ren->frame[WINDOWW * WINDOWH - 1] = 0xABCDEF;
    ren->frame[5 * WINDOWW + 1] = 0x102030;
    // The last valid position: the window is 1617 by 940 pixels.
    ren->SampleColour(1616, 939);
    EXPECT_EQ(ren->sampledColour, 0xABCDEFu);
    ren->SampleColour(-1, 5);
    EXPECT_EQ(ren->sampledColour, 0u);
    EXPECT_EQ(ren->GetPixel(1, 5), 0x102030u);
    // Without a check on x, column 1617 of row 0 would read the first pixel of row 1.
    EXPECT_EQ(ren->GetPixel(1617, 0), 0u);
    EXPECT_EQ(ren->GetPixel(0, 940), 0u);

    ren->frame[899 * WINDOWW + 1599] = 0x445566;
    ren->frame[899 * WINDOWW + 1600] = 0x778899; // outside the simulation area
    // The caller owns the dumped image. Its rows are packed at 1600 pixels while the frame's are
    // 1617 apart, so a copy in one block would shift every row after the first.
    std::unique_ptr<ImageBuffer> image(ren->DumpFrame());
    ASSERT_EQ(image->Width, 1600);
    ASSERT_EQ(image->Height, 900);
    EXPECT_EQ(image->Buffer[5 * 1600 + 1], 0x102030u);
    EXPECT_EQ(image->Buffer[899 * 1600 + 1599], 0x445566u);
}

TEST_F(RendererModesTest, PrimitivesDrawIntoTheCurrentTarget)
{
    // The primitives write through the frame pointer, so redirecting it is enough to draw
    // elsewhere and leave the canvas untouched.
    ren->frame = ren->warpFrame;
    ren->FillRect(2, 3, 2, 1, 10, 20, 30, 255);
    ren->AddPixel(-1, 0, 255, 255, 255, 255); // clipped
    EXPECT_EQ(ren->warpFrame[3 * WINDOWW + 2], 0x0A141Eu);
    EXPECT_EQ(ren->warpFrame[3 * WINDOWW + 3], 0x0A141Eu);
    EXPECT_EQ(canvas->GetFrame()[3 * WINDOWW + 2], 0u);
    // RenderSimulation restores the target itself after a warp frame; this swap was made by hand
    // and has to be undone by hand.
    ren->frame = canvas->GetFrame();
}

TEST_F(RendererModesTest, FireKernelOfIntensityOne)
{
    // The kernel is not symmetric: its peak covers columns 5 and 6, but the right side falls off
    // faster and the last row and column are 0.
    const int row0[12] = {0, 1, 4, 7, 9, 11, 11, 9, 6, 3, 1, 0};
    const int row5[12] = {11, 33, 70, 121, 165, 193, 193, 165, 109, 59, 22, 0};
    for (int k = 0; k < 12; k++)
    {
        EXPECT_EQ(ren->fireAlpha[0][k], row0[k]) << k;
        EXPECT_EQ(ren->fireAlpha[5][k], row5[k]) << k;
        EXPECT_EQ(ren->fireAlpha[11][k], 0) << k;
        EXPECT_EQ(ren->fireAlpha[k][11], 0) << k;
    }
    EXPECT_EQ(ren->fireAlpha[6][6], 193);
    ren->PrepareFireKernel(0);
    EXPECT_EQ(ren->fireAlpha[5][5], 0);
}

TEST_F(RendererModesTest, GradientsPassThroughTheirMiddleStops)
{
    // Entries are three bytes each in the order red, green, blue, so entry 100 starts at byte 300.
    const unsigned char *fire = ren->fireGradient + 100 * 3;     // 0.5: 0x60300F
    const unsigned char *plasma = ren->plasmaGradient + 100 * 3; // 0.5: 0x301060
    EXPECT_EQ((fire[0] << 16) | (fire[1] << 8) | fire[2], 0x60300F);
    EXPECT_EQ((plasma[0] << 16) | (plasma[1] << 8) | plasma[2], 0x301060);
    EXPECT_EQ(ren->fireGradient[0] | ren->fireGradient[1] | ren->fireGradient[2], 0);
}
} // namespace
