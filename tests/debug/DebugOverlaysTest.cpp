// The four debug overlays on a real controller and Canvas: drawn and offered keys only
// by debugFlags, the particle-array map and its text, the population chart's cap, the
// line measure's labels, and the particle stepper's keys and log lines.
#include <string>

#include "../screens/game/GameControllerFixture.h"
#include "debug/DebugLines.h"
#include "debug/DebugParts.h"
#include "debug/ElementPopulationDebug.h"
#include "debug/ParticleDebug.h"
#include "graphics/PictureFiles.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int KeyF = 102;
} // namespace

class DebugOverlaysTest : public GameControllerTest
{
protected:
    std::string LastLog()
    {
        const auto log = Model().GetLog();
        return log.empty() ? std::string() : log.front();
    }
    size_t LogSize() { return Model().GetLog().size(); }
    bool PressF(bool shift, bool ctrl, bool alt) { return controller->KeyPress(KeyF, 'f', shift, ctrl, alt); }
    // Live diamond particles at exactly these slots of a cleared simulation.
    void LiveAt(std::initializer_list<int> slots)
    {
        Sim().Clear();
        int highest = 0;
        for (int slot : slots)
            highest = std::max(highest, slot);
        for (int i = 0; i <= highest; i++)
            ASSERT_EQ(Sim().CreatePart(-1, 100 + i % 1000, 100 + i / 1000, PT_DMND), i);
        for (int i = 0; i <= highest; i++)
            if (std::find(slots.begin(), slots.end(), i) == slots.end())
                Sim().KillPart(i);
        Sim().RebuildParticleMaps(false);
        ASSERT_EQ(Sim().liveParticleCount, int(slots.size()));
    }
    static bool Lit(int x, int y) { return (At(x, y) & 0xFFFFFF) != 0; }
    static bool AnyLit(int left, int top, int right, int bottom)
    {
        for (int y = top; y <= bottom; y++)
            for (int x = left; x <= right; x++)
                if (Lit(x, y))
                    return true;
        return false;
    }
};

TEST_F(DebugOverlaysTest, NothingWithoutFlags)
{
    LiveAt({5, 9});
    canvas->Clear();
    controller->Tick();
    EXPECT_FALSE(AnyLit(0, 0, XRES - 1, YRES - 1));
    const size_t logSize = LogSize();
    EXPECT_TRUE(PressF(false, false, true));
    EXPECT_EQ(LogSize(), logSize);
    EXPECT_EQ(Sim().debugCurrentParticle, 0);
    EXPECT_EQ(Sim().paused, 0);
}

TEST_F(DebugOverlaysTest, PartsMapTextAndCrossHair)
{
    EXPECT_EQ(DebugParts::Text(0), "0/1440000 (0.00%)");
    EXPECT_EQ(DebugParts::Text(14400), "14400/1440000 (1.00%)");
    EXPECT_EQ(DebugParts::Text(NPART - 1), "1439999/1440000 (100.00%)");

    Sim().Clear();
    EXPECT_EQ(Sim().highestLiveIndex, 0);
    controller->debugFlags = 0x1;
    canvas->Clear();
    controller->Tick();
    // The cross-hair runs along row 0 and column 0.
    EXPECT_EQ(At(800, 0) & 0xFFFFFF, PixRGB(0, 255, 120));
    EXPECT_EQ(At(0, 450) & 0xFFFFFF, PixRGB(0, 255, 120));
    EXPECT_NE(At(800, 1) & 0xFFFFFF, PixRGB(0, 255, 120));
    // The text on its backdrop, bottom left.
    EXPECT_TRUE(AnyLit(10, 878, 10 + Canvas::TextWidth(DebugParts::Text(0)), 878 + 8));

    // A live slot shows as a light pixel of the map.
    LiveAt({2, 1605});
    canvas->Clear();
    controller->Tick();
    EXPECT_EQ(Sim().highestLiveIndex, 1605);
    EXPECT_EQ(PixR(At(2, 0)), PixG(At(2, 0)));
    EXPECT_GT(PixR(At(2, 0)), 150);
    EXPECT_EQ(At(3, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(At(800, 1) & 0xFFFFFF, PixRGB(0, 255, 120));
    EXPECT_EQ(At(5, 450) & 0xFFFFFF, PixRGB(0, 255, 120));
}

TEST_F(DebugOverlaysTest, SuddenPopulationIsCappedWithDots)
{
    Sim().Clear();
    Sim().elementCount[PT_DUST] = 10000;
    ElementPopulationDebug overlay(0x2, &Sim());
    canvas->Clear();
    overlay.Draw();
    EXPECT_EQ(overlay.maxAverage, 255.0f * 0.985f + 10000.0f * 0.015f);
    int column = 10;
    for (int t = 0; t < PT_DUST; t++)
        column += Sim().elements[t].Enabled ? 1 : 0;
    const int colour = Sim().elements[PT_DUST].Colour & 0xFFFFFF;
    for (int y : {627, 629, 631, 634, 700, 890, 892})
        EXPECT_EQ(At(column, y) & 0xFFFFFF, Pixel(colour)) << y;
    EXPECT_NE(At(column, 628) & 0xFFFFFF, Pixel(colour));
    EXPECT_NE(At(column, 632) & 0xFFFFFF, Pixel(colour));

    // An element with a modest population gets a bar of its height under a white cap.
    Sim().elementCount[PT_DUST] = 0;
    Sim().elementCount[PT_WATR] = 100;
    ElementPopulationDebug fresh(0x2, &Sim());
    canvas->Clear();
    fresh.Draw();
    int waterColumn = 10;
    for (int t = 0; t < PT_WATR; t++)
        waterColumn += Sim().elements[t].Enabled ? 1 : 0;
    const int height = int(100.0f * (255.0f / fresh.maxAverage) - 0.5f);
    EXPECT_EQ(At(waterColumn, 890 - height) & 0xFFFFFF, Pixel(Sim().elements[PT_WATR].Colour & 0xFFFFFF));
    EXPECT_EQ(PixR(At(waterColumn, 887 - height)), PixG(At(waterColumn, 887 - height)));
    EXPECT_FALSE(Lit(waterColumn, 891 - height - 2) && (At(waterColumn, 880 - height) & 0xFFFFFF) != 0);
}

TEST_F(DebugOverlaysTest, EqualLinePointsLabelLeftAndBelow)
{
    canvas->Clear();
    DebugLines::DrawMeasure(canvas, ui::Point(500, 400), ui::Point(500, 400));
    const int w = Canvas::TextWidth("500 x 400");
    // Both point labels stand left of the point and below it.
    EXPECT_TRUE(AnyLit(500 - 3 - w, 403, 497, 413));
    EXPECT_FALSE(AnyLit(505, 403, 600, 413));
    EXPECT_FALSE(AnyLit(400, 380, 499, 395));
    // The horizontal length "0" around the point's column, the vertical one left of it.
    EXPECT_TRUE(AnyLit(501, 403, 504, 412));
    EXPECT_TRUE(AnyLit(500 - 2 - Canvas::TextWidth("0"), 397, 499, 399));
    // The guides run across the whole area.
    EXPECT_NE(At(10, 400) & 0xFFFFFF, 0u);
    EXPECT_NE(At(500, 890) & 0xFFFFFF, 0u);

    // Without a line stroke under way the overlay draws nothing.
    controller->debugFlags = 0x4;
    canvas->Clear();
    controller->Tick();
    EXPECT_FALSE(AnyLit(0, 0, XRES - 1, YRES - 1));
}

TEST_F(DebugOverlaysTest, AltFStepsToEachLiveParticle)
{
    LiveAt({5, 9});
    controller->debugFlags = 0x8;
    EXPECT_FALSE(PressF(false, false, true));
    EXPECT_EQ(Sim().paused, 1);
    EXPECT_EQ(LastLog(), "Updated particle #5");
    EXPECT_EQ(Sim().debugCurrentParticle, 6);
    EXPECT_FALSE(PressF(false, false, true));
    EXPECT_EQ(LastLog(), "Updated particle #9");
    EXPECT_EQ(Sim().debugCurrentParticle, 10);
    EXPECT_FALSE(PressF(false, false, true));
    EXPECT_EQ(LastLog(), "End of particles reached, updated sim");
    EXPECT_EQ(Sim().debugCurrentParticle, 0);
    EXPECT_EQ(Count(PT_DMND), 2);

    // With no live particle (counted by the next map rebuild) nothing is logged or updated.
    Sim().Clear();
    Sim().RebuildParticleMaps(false);
    const size_t logSize = LogSize();
    EXPECT_FALSE(PressF(false, false, true));
    EXPECT_EQ(LogSize(), logSize);
    EXPECT_EQ(Sim().debugCurrentParticle, 0);
}

TEST_F(DebugOverlaysTest, ShiftFThroughTheParticleUnderThePointer)
{
    LiveAt({5, 9});
    ParticleDebug stepper(0x8, &Sim(), &Model());
    EXPECT_FALSE(stepper.KeyPress(KeyF, 'f', true, false, false, ui::Point(105, 100)));
    EXPECT_EQ(LastLog(), "Updated particles #0 through #5");
    EXPECT_EQ(Sim().debugCurrentParticle, 6);
    // A particle below the current position, then empty space: the frame completes.
    EXPECT_FALSE(stepper.KeyPress(KeyF, 'f', true, false, false, ui::Point(105, 100)));
    EXPECT_EQ(LastLog(), "Updated particles from #6 to end, updated sim");
    EXPECT_EQ(Sim().debugCurrentParticle, 0);
    EXPECT_FALSE(stepper.KeyPress(KeyF, 'f', true, false, false, ui::Point(900, 700)));
    EXPECT_EQ(LastLog(), "Updated particles from #0 to end, updated sim");
    // Beyond the area the pointer is clamped onto it.
    EXPECT_FALSE(stepper.KeyPress(KeyF, 'f', true, false, false, ui::Point(1610, 905)));
    EXPECT_EQ(LastLog(), "Updated particles from #0 to end, updated sim");
    EXPECT_TRUE(stepper.KeyPress('g', 'g', true, false, false, ui::Point(0, 0)));
}

TEST_F(DebugOverlaysTest, PlainFStepsOneFrameOrFinishesTheFrame)
{
    LiveAt({5, 9});
    controller->debugFlags = 0x8;
    const size_t logSize = LogSize();
    EXPECT_FALSE(PressF(false, false, false));
    EXPECT_EQ(Sim().paused, 1);
    EXPECT_EQ(Sim().framerender, 1);
    EXPECT_EQ(LogSize(), logSize);
    controller->Update();
    EXPECT_EQ(Sim().framerender, 0);
    controller->Update();
    EXPECT_EQ(Sim().framerender, 0);

    EXPECT_FALSE(PressF(false, false, true));
    EXPECT_EQ(Sim().debugCurrentParticle, 6);
    EXPECT_FALSE(PressF(false, false, false));
    EXPECT_EQ(LastLog(), "Updated particles from #6 to end, updated sim");
    EXPECT_EQ(Sim().debugCurrentParticle, 0);
    EXPECT_EQ(Sim().framerender, 0);
}

TEST_F(DebugOverlaysTest, CtrlFPausesAndPassesTheKeyOn)
{
    controller->debugFlags = 0x8;
    EXPECT_TRUE(PressF(false, true, false));
    EXPECT_EQ(Sim().paused, 1);
    EXPECT_EQ(Sim().framerender, 0);
    // Other keys pass on untouched.
    controller->SetPaused(false);
    EXPECT_TRUE(controller->KeyPress('g', 'g', false, false, false));
    EXPECT_EQ(Sim().paused, 0);
}

TEST_F(DebugOverlaysTest, WritesOverlaysPicture)
{
    for (int y = 300; y < 700; y++)
        for (int x = 300; x < 1300; x += 2)
            Sim().CreatePart(-1, x, y, (x / 40) % 3 == 0 ? PT_DUST : (x / 40) % 3 == 1 ? PT_WATR : PT_STNE);
    controller->debugFlags = 0x1 | 0x2 | 0x4 | 0x8;
    Engine().Draw();
    DebugLines::DrawMeasure(canvas, ui::Point(400, 200), ui::Point(900, 450));
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "debug-overlays.png");
}
