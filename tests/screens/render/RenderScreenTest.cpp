// The render options screen over the game's real Renderer: its strip of presets and
// mode boxes, the boxes following the renderer's words, the digit keys, closing by
// presses on the picture, the tool tip's fade and the live simulation drawn above.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graphics/PictureFiles.h"
#include "graphics/RenderModes.h"
#include "screens/ControllerCallback.h"
#include "screens/GameScreenFixture.h"
#include "screens/render/RenderController.h"
#include "screens/render/RenderView.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "screens/CountingCallback.h"

using ::testing::ElementsAre;

namespace
{
// Runs the render options screen through the engine over a real renderer and checks that the two
// agree. A controller has to be made first, by Open() in most tests, since Box() and Toggle() look
// through its view. A test then clicks boxes or sends keys and compares the renderer's mode words
// with the boxes that show ticked. The boxes are expected to mirror the renderer's state, not the
// last click. Some tests read pixels of the drawn frame as well.
class RenderScreenTest : public GameScreenTest
{
protected:
    void TearDown() override
    {
        // The controller points at the fixture's renderer. Left to the destructor, it would
        // outlive the base class's TearDown.
        controller.reset();
        GameScreenTest::TearDown();
    }

    RenderView &Open()
    {
        controller = std::make_unique<RenderController>(&Ren(), new CountingCallback(exits));
        engine.ShowWindow(controller->GetView());
        return *controller->GetView();
    }
    // The box of the caption among the view's boxes.
    ui::Checkbox *Box(const std::string &caption)
    {
        RenderView &view = *controller->GetView();
        // Captions match whole, so "Effect" among the display boxes is not mistaken for "Effects"
        // among the render boxes.
        for (auto *list : {&view.renderModes, &view.displayModes, &view.colourModes})
            for (ui::Checkbox *box : *list)
                if (box->GetText() == caption)
                    return box;
        // A missing caption is recorded without ending the test, and the null goes to the caller.
        // Tests that use the result at once count on the caption being there.
        ADD_FAILURE() << caption;
        return nullptr;
    }
    // The captions of the ticked boxes of a list, in their order.
    static std::vector<std::string> Ticked(const std::vector<ui::Checkbox *> &boxes)
    {
        // The order is that of the boxes, not of the renderer's words: the words {Spark, Fire}
        // still give "Fire", "Spark".
        std::vector<std::string> ticked;
        for (const ui::Checkbox *box : boxes)
            if (box->CheckState)
                ticked.push_back(box->GetText());
        return ticked;
    }
    void Toggle(const std::string &caption) { ClickOn(Box(caption)); }

    std::unique_ptr<RenderController> controller;
    int exits = 0;
};

TEST_F(RenderScreenTest, TheStripHoldsThePresetsAndTheModeBoxesInTableOrder)
{
    RenderView &view = Open();
    EXPECT_EQ(view.Position, ui::Point(0, 0));
    EXPECT_EQ(view.Size, ui::Point(1600, 940));
    ASSERT_EQ(view.GetComponentCount(), 11 + 7 + 7 + 4);

    struct Preset
    {
        ui::Point position;
        int icon;
        std::string toolTip;
    };
    // In component order, which fills columns of two from the right: x falls in steps of 39 from
    // 575 to 380, with y 906 above 924. The eleventh preset stands alone in the last column.
    const Preset presets[] = {
        {{575, 906}, 31, "Velocity display mode preset"},
        {{575, 924}, 30, "Pressure display mode preset"},
        {{536, 906}, 33, "Persistent display mode preset"},
        {{536, 924}, 24, "Fire display mode preset"},
        {{497, 906}, 27, "Blob display mode preset"},
        {{497, 924}, 34, "Heat display mode preset"},
        {{458, 906}, 26, "Fancy display mode preset"},
        {{458, 924}, 28, "Nothing display mode preset"},
        {{419, 906}, 36, "Heat gradient display mode preset"},
        {{419, 924}, 29, "Alternative Velocity display mode preset"},
        {{380, 906}, 35, "Life display mode preset"},
    };
    for (int i = 0; i < 11; i++)
    {
        auto *button = dynamic_cast<ui::Button *>(view.GetComponent(i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->Position, presets[i].position) << i;
        EXPECT_EQ(button->Size, ui::Point(30, 13)) << i;
        EXPECT_EQ(button->GetText(), "") << i;
        EXPECT_EQ(button->Appearance.Icon, presets[i].icon) << i;
        EXPECT_EQ(button->ToolTipText, presets[i].toolTip) << i;
    }

    struct BoxRow
    {
        ui::Point position;
        std::string caption;
        int icon;
    };
    // Also in component order: entries 0 to 6 are render boxes, 7 to 13 display boxes and 14 to 17
    // colour boxes. Columns lie 32 apart, or 38 where a separator line runs between them.
    const BoxRow boxes[] = {
        {{1, 904}, "Effects", 23},    {{1, 922}, "Fire", 24},        {{33, 904}, "Glow", 25},
        {{33, 922}, "Blur", 26},      {{65, 904}, "Blob", 27},       {{65, 922}, "Point", 28},
        {{97, 904}, "Spark", 23},     {{135, 904}, "Alt. Air", 29},  {{135, 922}, "Pressure", 30},
        {{167, 904}, "Velocity", 31}, {{167, 922}, "Air-heat", 34},  {{205, 922}, "Warp", 32},
        {{205, 904}, "Effect", 23},   {{237, 904}, "Persistent", 33}, {{275, 904}, "Heat", 34},
        {{275, 922}, "Life", 35},     {{307, 922}, "H-Gradient", 36}, {{307, 904}, "Basic", 28},
    };
    for (int i = 0; i < 18; i++)
    {
        // The eleven presets come first, so box 0 is component 11 and box 17 is component 28.
        auto *box = dynamic_cast<ui::Checkbox *>(view.GetComponent(11 + i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->Position, boxes[i].position) << boxes[i].caption;
        EXPECT_EQ(box->Size, ui::Point(30, 16)) << boxes[i].caption;
        EXPECT_EQ(box->GetText(), boxes[i].caption);
        EXPECT_EQ(box->Appearance.Icon, boxes[i].icon) << boxes[i].caption;
        EXPECT_FALSE(box->ToolTipText.empty()) << boxes[i].caption;
    }
    EXPECT_EQ(view.renderModes.size(), 7u);
    EXPECT_EQ(view.displayModes.size(), 7u);
    EXPECT_EQ(view.colourModes.size(), 4u);
    EXPECT_EQ(Box("Spark")->ToolTipText, "Glow effect on sparks");
    EXPECT_EQ(Box("Basic")->ToolTipText,
              "No special effects at all for anything, overrides all other options and deco");
}

TEST_F(RenderScreenTest, UntickingFireKeepsTheSparkWord)
{
    // The two words share bits: all of 0x0004F380 except 0x00040000 lies in Fire's word as well.
    // Clearing Fire's bits from the combined mask would leave 0x00040000 alone and untick "Spark",
    // so unticking has to drop the word from the list and combine the rest again.
    Ren().SetRenderModes({RENDER_FIRE, 0x0004F380});
    RenderView &view = Open();
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Fire", "Spark"));
    Toggle("Fire");
    EXPECT_EQ(Ren().renderMode, 0x0004F380u);
    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(0x0004F380u));
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Spark"));
    Toggle("Fire");
    // The word returns at the end of the list, while the boxes keep their own order.
    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(0x0004F380u, RENDER_FIRE));
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Fire", "Spark"));
}

TEST_F(RenderScreenTest, ABoxWhoseBitsAllComeFromOtherWordsShowsTicked)
{
    // Fire's word and a lone spark bit cover the whole "Spark" word.
    Ren().SetRenderModes({RENDER_FIRE, 0x00040000});
    // One word with both air bits: the boxes tick by the bits that are set, not by finding their
    // own word in the list.
    Ren().SetDisplayModes({DISPLAY_AIRC | DISPLAY_AIRP});
    RenderView &view = Open();
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Fire", "Spark"));
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Alt. Air", "Pressure"));
}

TEST_F(RenderScreenTest, TheColourBoxesAreExclusiveAndUntickingGoesToTheDefault)
{
    Ren().SetColourMode(COLOUR_LIFE);
    RenderView &view = Open();
    EXPECT_THAT(Ticked(view.colourModes), ElementsAre("Life"));
    // A colour mode is one value, not a list of words, so choosing "Heat" replaces "Life" without
    // a click on the "Life" box.
    Toggle("Heat");
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_HEAT);
    EXPECT_THAT(Ticked(view.colourModes), ElementsAre("Heat"));
    Toggle("Heat");
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_DEFAULT);
    EXPECT_TRUE(Ticked(view.colourModes).empty());
}

TEST_F(RenderScreenTest, TheDisplayBoxesShowTheWordTheRendererKeeps)
{
    Ren().SetDisplayModes({DISPLAY_AIRV, DISPLAY_PERS});
    RenderView &view = Open();
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Velocity", "Persistent"));
    // One air display at a time: adding pressure drops velocity.
    Toggle("Pressure");
    // Persistent is not an air display and stays. "Velocity" was never clicked, so its box has to
    // be refreshed from the renderer.
    EXPECT_EQ(Ren().displayMode, DISPLAY_AIRP | DISPLAY_PERS);
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Pressure", "Persistent"));
    // Appending any display drops the air displays too.
    Toggle("Warp");
    EXPECT_EQ(Ren().displayMode, DISPLAY_PERS | DISPLAY_WARP);
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Warp", "Persistent"));
    Toggle("Persistent");
    EXPECT_EQ(Ren().displayMode, DISPLAY_WARP);
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Warp"));
}

TEST_F(RenderScreenTest, DigitKeysApplyPresetsAndShiftWithOneIsTheLifePreset)
{
    RenderView &view = Open();
    // The digits follow the order of the preset buttons: '1' is button 0, '5' is button 4 and '0'
    // is button 9. Button 10, the life preset, has no digit left and takes Shift with '1'.
    Key('5');
    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(RENDER_FIRE, RENDER_SPRK, RENDER_EFFE, RENDER_BLOB));
    EXPECT_TRUE(Ren().GetDisplayModes().empty());
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Effects", "Fire", "Blob", "Spark"));
    EXPECT_TRUE(Ticked(view.displayModes).empty());

    Key('1');
    EXPECT_THAT(Ren().GetDisplayModes(), ElementsAre(DISPLAY_AIRV));
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Effects", "Point"));
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Velocity"));
    EXPECT_TRUE(Ticked(view.colourModes).empty());

    // The arguments are the key, the character it types and Shift. The key stays '1' although the
    // character is '!'.
    Key('1', '!', true);
    EXPECT_THAT(Ren().GetRenderModes(), ElementsAre(RENDER_BASC));
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_LIFE);
    EXPECT_THAT(Ticked(view.colourModes), ElementsAre("Life"));

    // Shift with another digit is that digit's preset; other keys do nothing.
    Key('6', '^', true);
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_HEAT);
    EXPECT_THAT(Ren().GetDisplayModes(), ElementsAre(DISPLAY_AIRH));
    Key('a');
    EXPECT_EQ(Ren().GetColourMode(), COLOUR_HEAT);
    Key('0');
    EXPECT_THAT(Ren().GetDisplayModes(), ElementsAre(DISPLAY_AIRC));
    EXPECT_EQ(Current(), &view);
}

TEST_F(RenderScreenTest, APresetButtonAppliesItsPreset)
{
    RenderView &view = Open();
    ClickOn(view.GetComponent(6)); // "Fancy"
    EXPECT_THAT(Ren().GetDisplayModes(), ElementsAre(DISPLAY_WARP));
    EXPECT_THAT(Ticked(view.renderModes), ElementsAre("Effects", "Fire", "Glow", "Blur", "Point", "Spark"));
    EXPECT_THAT(Ticked(view.displayModes), ElementsAre("Warp"));
    EXPECT_EQ(Current(), &view);
}

TEST_F(RenderScreenTest, PressesOnThePictureOrRightOfItClose)
{
    struct Press
    {
        int x;
        int y;
        bool closes;
    };
    // The edges are tested from both sides: y 899 closes and 900 does not, x 1600 does not and
    // 1601 does. {1610, 100} meets both conditions at once and must still exit a single time.
    for (const Press press : {Press{800, 899, true}, Press{800, 900, false}, Press{1000, 930, false},
                              Press{1600, 920, false}, Press{1601, 920, true}, Press{1610, 100, true},
                              Press{0, 0, true}})
    {
        SCOPED_TRACE(std::to_string(press.x) + ", " + std::to_string(press.y));
        exits = 0;
        RenderView &view = Open();
        Click(press.x, press.y);
        EXPECT_EQ(controller->HasExited, press.closes);
        EXPECT_EQ(exits, press.closes ? 1 : 0); // once, even for a press that is also outside
        EXPECT_EQ(Current(), press.closes ? static_cast<ui::Window *>(scene.get()) : &view);
        controller.reset();
    }
    Open();
    Key(27);
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(Current(), scene.get());
}

TEST_F(RenderScreenTest, TheToolTipFadesInWhileHoveredAndOutAfter)
{
    RenderView &view = Open();
    ui::Checkbox *fire = Box("Fire");
    MoveTo(fire->Position.X + 20, fire->Position.Y + 8);
    Ticks(10);
    EXPECT_EQ(view.toolTip, "Fire effect for gasses");
    // Hovering gains one step a tick, net of the fade, so 10 ticks give 10.
    EXPECT_EQ(view.toolTipPresence, 10);
    Draw();
    // White text over the black picture, at 5 × presence.
    const int faint = [&] {
        // The brightest red value in the area just above the strip stands for the text's strength,
        // since the gaps between its strokes stay dark.
        int best = 0;
        for (int y = 888; y < 900; y++)
            for (int x = 6; x < 120; x++)
                best = std::max(best, int(PixR(At(x, y))));
        return best;
    }();
    EXPECT_NEAR(faint, 50, 1);

    Ticks(42);
    // 52 × 5 is 260, more than a colour channel holds, so the drawn value has to stop at 255.
    EXPECT_EQ(view.toolTipPresence, 52);
    Draw();
    int full = 0;
    for (int y = 888; y < 900; y++)
        for (int x = 6; x < 120; x++)
            full = std::max(full, int(PixR(At(x, y))));
    EXPECT_EQ(full, 255);
    Ticks(200);
    EXPECT_EQ(view.toolTipPresence, 119); // capped at 120 before the tick's fade

    MoveTo(1000, 935); // onto nothing
    // Without hovering the fade takes one step a tick: 119 − 118 leaves 1. The five further ticks
    // must then stop at 0 and not go below.
    Ticks(118);
    EXPECT_EQ(view.toolTipPresence, 1);
    Ticks(5);
    EXPECT_EQ(view.toolTipPresence, 0);
}

TEST_F(RenderScreenTest, TheLiveSimulationIsDrawnAboveTheStrip)
{
    for (int x = 200; x < 1400; x++)
        for (int y = 150; y < 750; y += 4)
            Sim().CreatePart(-1, x, y, x < 600 ? PT_DUST : x < 1000 ? PT_WATR : PT_PLSM);
    Ren().SetRenderModes({RENDER_FIRE, RENDER_SPRK, RENDER_EFFE, RENDER_BASC});
    RenderView &view = Open();
    Draw();
    EXPECT_NE(At(300, 150), PixRGB(0, 0, 0));
    // The grey strip lines and the white line right of the picture.
    EXPECT_EQ(At(10, 900), PixRGB(200, 200, 200));
    EXPECT_EQ(At(1599, 900), PixRGB(200, 200, 200));
    // The separators stand in the gaps between box groups: the render boxes end at 97 + 30 = 127
    // and the display boxes begin at 135, with a line at 130.
    for (int x : {130, 200, 270, 340})
        EXPECT_EQ(At(x, 930), PixRGB(200, 200, 200)) << x;
    EXPECT_EQ(At(1600, 10), PixRGB(255, 255, 255));
    EXPECT_EQ(At(1600, 939), PixRGB(255, 255, 255));
    EXPECT_EQ(At(1610, 500), PixRGB(0, 0, 0));
    // Ticked boxes have their square filled.
    EXPECT_EQ(At(1 + 8, 922 + 8), PixRGB(255, 255, 255));   // "Fire"
    // Glow's word is not among the four set above, so the same place in its square stays black.
    EXPECT_EQ(At(33 + 8, 904 + 8), PixRGB(0, 0, 0));         // "Glow"

    MoveTo(Box("Point")->Position.X + 20, Box("Point")->Position.Y + 8);
    Ticks(60);
    Draw();
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "render-options.png");
    EXPECT_EQ(Current(), &view);
}

TEST_F(RenderScreenTest, WithoutARendererTheBoxesStayEmptyAndNothingBreaks)
{
    // Built by hand because Open() passes a renderer and a callback, and this test is about having
    // neither.
    controller = std::make_unique<RenderController>(nullptr, nullptr);
    RenderView &view = *controller->GetView();
    engine.ShowWindow(&view);
    EXPECT_TRUE(Ticked(view.renderModes).empty());
    Toggle("Fire");
    EXPECT_FALSE(Box("Fire")->CheckState); // the word is still 0
    // A preset key and a frame must get by without a renderer; the strip line is still drawn.
    Key('5');
    Draw();
    EXPECT_EQ(At(10, 900), PixRGB(200, 200, 200));
    // A press on the picture ends the screen even with no callback to tell.
    Click(800, 100);
    EXPECT_TRUE(controller->HasExited);
}
} // namespace
