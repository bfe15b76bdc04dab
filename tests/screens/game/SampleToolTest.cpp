// The sample tool on a real game model: photons before the particle map, Game-of-Life
// rules, the decoration colour picker, empty space, and its icon.
#include <memory>

#include "GameControllerFixture.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "screens/game/SampleTool.h"
#include "simulation/elements/ElementTypes.h"

class SampleToolTest : public GameControllerTest
{
protected:
    Tool &Sampler() { return *ToolNamed("DEFAULT_UI_SAMPLE"); }
    void Sample(int x, int y) { Sampler().Draw(&Sim(), Model().GetBrush(), ui::Point(x, y)); }
    Tool *Primary() { return Model().GetActiveTool(0); }
};

TEST_F(SampleToolTest, PhotonOverSolidGivesThePhoton)
{
    Sim().CreatePart(-1, 100, 100, PT_GLAS);
    const int photon = Sim().CreatePart(-1, 110, 100, PT_PHOT);
    ASSERT_GE(photon, 0);
    Sim().photons[100][110] = 0;
    Sim().MapPhoton(100, 100, PMAP(photon, PT_PHOT));
    Sample(100, 100);
    ASSERT_NE(Primary(), nullptr);
    EXPECT_EQ(Primary()->GetIdentifier(), "DEFAULT_PT_PHOT");
    Sample(110, 100); // the photon has left: empty space
    EXPECT_EQ(Primary()->GetIdentifier(), "DEFAULT_PT_PHOT");

    Sim().CreatePart(-1, 120, 100, PT_WATR);
    Sample(120, 100);
    EXPECT_EQ(Primary()->GetIdentifier(), "DEFAULT_PT_WATR");
}

TEST_F(SampleToolTest, LifeParticleSelectsItsRule)
{
    const int life = Sim().CreatePart(-1, 200, 200, PT_LIFE);
    ASSERT_GE(life, 0);
    Sim().parts[life].ctype = 5;
    Tool *secondary = Model().GetActiveTool(1);
    Sample(200, 200);
    ASSERT_NE(Primary(), nullptr);
    EXPECT_EQ(Primary()->GetToolID(), PT_LIFE + 256 * 5);
    EXPECT_EQ(Model().GetActiveTool(1), secondary);
}

TEST_F(SampleToolTest, ColourPickerTakesTheShownColour)
{
    Sim().CreatePart(-1, 300, 300, PT_DUST);
    // Showing the selector may choose a decoration tool itself: what matters is that the
    // sample changes no tool.
    Model().SetColourSelectorVisibility(true);
    Tool *before = Primary();
    Model().GetRenderer()->sampledColour = PixRGB(10, 20, 30);
    Sample(300, 300);
    const ui::Colour colour = Model().GetColourSelectorColour();
    EXPECT_EQ(colour.Red, 10);
    EXPECT_EQ(colour.Green, 20);
    EXPECT_EQ(colour.Blue, 30);
    EXPECT_EQ(colour.Alpha, 255);
    EXPECT_EQ(Primary(), before);
}

TEST_F(SampleToolTest, EmptySpaceChangesNothing)
{
    Tool *before = Primary();
    const ui::Colour colour = Model().GetColourSelectorColour();
    Sample(400, 400);
    Sample(-1, 5);
    Sample(XRES, 5);
    EXPECT_EQ(Primary(), before);
    EXPECT_EQ(Model().GetColourSelectorColour().Red, colour.Red);
}

TEST(SampleToolIcon, FrameGlyphAndDrop)
{
    std::unique_ptr<ImageBuffer> icon(SampleTool::MakeIcon(0, 26, 14));
    ASSERT_EQ(icon->Width, 26);
    const auto at = [&](int x, int y) { return icon->Buffer[y * icon->Width + x] & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), PixRGB(159, 159, 159));
    EXPECT_EQ(at(25, 13), PixRGB(159, 159, 159));
    EXPECT_EQ(at(10, 9), 0x64B4FFu);
    EXPECT_EQ(at(12, 7), 0x64B4FFu);
    // The glyph is white, shaded by the font's coverage.
    int glyph = 0;
    for (int y = 1; y < 13; y++)
        for (int x = 1; x < 25; x++)
            glyph += at(x, y) != 0 && at(x, y) != 0x64B4FFu && PixR(at(x, y)) == PixB(at(x, y));
    EXPECT_GT(glyph, 0);
    // Too small for the drop: no pixel outside the image is written.
    std::unique_ptr<ImageBuffer> small(SampleTool::MakeIcon(0, 8, 6));
    EXPECT_EQ(small->Width, 8);
}
