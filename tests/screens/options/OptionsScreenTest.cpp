// The options screen over the game's real model: its layout, each setting reaching the
// simulation, the engine and the preferences, the double-size check against the desktop,
// the 3D depth applied on every way out, and "Open Data Folder" through a fake opener.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "WaitUntil.h"

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "screens/ControllerCallback.h"
#include "screens/GameScreenFixture.h"
#include "screens/options/OptionsCallback.h"
#include "screens/options/OptionsController.h"
#include "screens/options/OptionsView.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ErrorMessage.h"
#include "screens/CountingCallback.h"

namespace
{
// The two-part colour escape that stands before the grey texts. Labels are compared by their raw
// text, so every expected note has to include it.
const std::string Grey = std::string(1, TEXT_COLOUR) + TEXT_GREY;

// Tests set the simulation, engine or preferences first and then call Open, which builds a fresh
// controller and shows its window. Later actions go through real clicks and keys, and their
// effects are read back from the simulation, the engine and the Client.
class OptionsScreenTest : public GameScreenTest
{
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        engine.Depth3d = 0;
        engine.Scale = 1;
        // This desktop is smaller than twice the 1617 by 940 window, so "Large screen" is refused
        // unless a test raises the limit.
        engine.SetMaximumSize(1920, 1080);
    }
    void TearDown() override
    {
        // The controller was given a bare pointer to the model, so it has to go before the base
        // fixture is taken down.
        controller.reset();
        GameScreenTest::TearDown();
    }

    // May be called several times in a test. The assignment builds the new controller before it
    // destroys the old one, so loops reset the controller themselves to keep two from existing at
    // once.
    OptionsView &Open()
    {
        controller = std::make_unique<OptionsController>(model.get(), new CountingCallback(exits));
        engine.ShowWindow(controller->GetView());
        return View();
    }
    // Valid only while a controller exists; the reference dies with it, so a loop must fetch it
    // again from Open.
    OptionsView &View() { return *static_cast<OptionsView *>(controller->GetView()); }

    // Opens the drop-down and picks the option of that text from its pop-up.
    void Choose(ui::DropDown *dropDown, const std::string &text)
    {
        ClickOn(dropDown);
        ui::Window *popup = Current();
        // Without a pop-up the loop below would search the options window itself. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_NE(popup, &View());
        for (int i = 0; i < popup->GetComponentCount(); i++)
            if (auto *item = dynamic_cast<ui::Button *>(popup->GetComponent(i)); item && item->GetText() == text)
            {
                ClickOn(item);
                // The click closes the pop-up, so its components must not be looked at again.
                break;
            }
        // Also catches a text that matches no option: nothing was clicked then, and the pop-up is
        // still in front.
        ASSERT_EQ(Current(), &View()) << text;
    }
    // The label of the window with exactly that text.
    ui::Label *LabelWithText(const std::string &text)
    {
        // A text box also passes the cast to Label, so it is excluded by a second cast; otherwise
        // the typed depth could be taken for a caption.
        for (int i = 0; i < View().GetComponentCount(); i++)
            if (auto *label = dynamic_cast<ui::Label *>(View().GetComponent(i));
                label && !dynamic_cast<ui::Textbox *>(label) && label->GetText() == text)
                return label;
        // Callers must check for null before they use the label.
        return nullptr;
    }
    // A click on a box's square, left of its caption and of any note beside it.
    void Tick(ui::Checkbox *box)
    {
        const ui::Point at = box->ScreenPosition() + ui::Point(8, 8);
        Click(at.X, at.Y);
    }
    // The depth box focused and emptied.
    void ClearDepth()
    {
        ClickOn(View().depthTextbox);
        // With the cursor at the end, four backspaces empty a text of up to four characters. That
        // covers the depths the tests start from, such as "0" and "5"; a longer one would leave
        // its beginning behind.
        Key(279); // End
        for (int i = 0; i < 4; i++)
            Key(8);
    }
    // The fallback "missing" tells a preference that was never written from one holding a value.
    std::string PrefText(const std::string &key) { return Client::Instance().GetPrefString(key, "missing"); }

    std::unique_ptr<OptionsController> controller;
    int exits = 0;
};

TEST_F(OptionsScreenTest, TheWindowIsLaidOutAsACentredDialogue)
{
    OptionsView &view = Open();
    // Integer halves: (1617 - 300) / 2 is 658 and (940 - 348) / 2 is 296.
    EXPECT_EQ(view.Position, ui::Point((1617 - 300) / 2, (940 - 348) / 2));
    EXPECT_EQ(view.Size, ui::Point(300, 348));

    ui::Label *title = LabelWithText("Simulation Options");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Position, ui::Point(4, 5));
    EXPECT_EQ(title->Size, ui::Point(292, 14));
    EXPECT_EQ(title->TextColour, ui::ColourLightBlue);
    EXPECT_EQ(title->Appearance.HorizontalAlign, ui::Appearance::AlignLeft);

    struct Box
    {
        ui::Checkbox *box;
        std::string caption;
        int y;
        std::string note;
        ui::Point notePosition;
    };
    // A note beside its box starts after the box's left edge at 8, the width of the caption and 20
    // pixels more. A caption 60 pixels wide puts its note at 88.
    const auto noteX = [](const char *caption) { return 8 + Canvas::TextWidth(caption) + 20; };
    // The four simulation boxes have their note 14 pixels lower, indented to 24 (23 and 37 for
    // heat). The four window boxes have theirs on the same row, at an x that depends on the
    // caption.
    const Box boxes[] = {
        {view.heatSimulation, "Heat simulation " + Grey + "Introduced in version 34", 23,
         "Can cause odd behaviour when disabled", {24, 37}},
        {view.ambientHeatSimulation, "Ambient heat simulation " + Grey + "Introduced in version 50", 53,
         "Can cause odd / broken behaviour with many saves", {24, 67}},
        {view.newtonianGravity, "Newtonian gravity " + Grey + "Introduced in version 48", 83,
         "May cause poor performance on older computers", {24, 97}},
        {view.waterEqualisation, "Water equalisation " + Grey + "Introduced in version 61", 113,
         "May cause poor performance with a lot of water", {24, 127}},
        {view.scale, "Large screen", 210, "- Double window size for larger screens", {noteX("Large screen"), 210}},
        {view.fullscreen, "Fullscreen", 230, "- Fill the entire screen", {noteX("Fullscreen"), 230}},
        {view.fastQuit, "Fast Quit", 250, "- Always exit completely when hitting close", {noteX("Fast Quit"), 250}},
        {view.showAvatars, "Show Avatars", 270, "- Disable if you have a slow connection",
         {noteX("Show Avatars"), 270}},
    };
    for (const Box &box : boxes)
    {
        EXPECT_EQ(box.box->GetText(), box.caption);
        EXPECT_EQ(box.box->Position, ui::Point(8, box.y)) << box.caption;
        EXPECT_EQ(box.box->Size, ui::Point(294, 16)) << box.caption;
        EXPECT_TRUE(box.box->ToolTipText.empty()) << box.caption;
        ui::Label *note = LabelWithText(Grey + box.note);
        ASSERT_NE(note, nullptr) << box.note;
        EXPECT_EQ(note->Position, box.notePosition) << box.note;
        EXPECT_EQ(note->Size, ui::Point(272, 16)) << box.note;
    }

    struct Mode
    {
        ui::DropDown *dropDown;
        int y;
        std::string name;
        std::vector<ui::DropDown::Option> options;
    };
    // The numbers beside the texts are the values stored in the simulation, so both the order and
    // the numbers matter. "No Update" has to arrive there as 4.
    const Mode modes[] = {
        {view.airMode, 146, "Air Simulation Mode",
         {{"On", 0}, {"Pressure off", 1}, {"Velocity off", 2}, {"Off", 3}, {"No Update", 4}}},
        {view.gravityMode, 166, "Gravity Simulation Mode", {{"Vertical", 0}, {"Off", 1}, {"Radial", 2}}},
        {view.edgeMode, 186, "Edge Mode", {{"Void", 0}, {"Solid", 1}, {"Loop", 2}}},
    };
    for (const Mode &mode : modes)
    {
        EXPECT_EQ(mode.dropDown->Position, ui::Point(212, mode.y)) << mode.name;
        EXPECT_EQ(mode.dropDown->Size, ui::Point(80, 16)) << mode.name;
        EXPECT_EQ(mode.dropDown->options, mode.options) << mode.name;
        ui::Label *name = LabelWithText(mode.name);
        ASSERT_NE(name, nullptr) << mode.name;
        EXPECT_EQ(name->Position, ui::Point(8, mode.y));
        // The name starts at 8 and is 204 wide, so it ends exactly where the drop-down begins, at
        // 212.
        EXPECT_EQ(name->Size, ui::Point(204, 16));
    }

    EXPECT_EQ(view.depthTextbox->Position, ui::Point(8, 290));
    EXPECT_EQ(view.depthTextbox->Size, ui::Point(25, 16));
    // The signed type is what lets a minus be typed; negative depths are valid here.
    EXPECT_EQ(view.depthTextbox->GetInputType(), ui::Textbox::SignedNumber);
    EXPECT_EQ(view.depthTextbox->GetText(), "0");
    ASSERT_NE(LabelWithText(Grey + "- Change the depth of the 3D anaglyph effect"), nullptr);
    // The note starts 3 pixels after the box: 8 + 25 + 3 = 36. The one for the folder button
    // follows the same rule, 8 + 90 + 3 = 101.
    EXPECT_EQ(LabelWithText(Grey + "- Change the depth of the 3D anaglyph effect")->Position, ui::Point(36, 290));
    ASSERT_NE(LabelWithText(Grey + "- Open the data and preferences folder"), nullptr);
    EXPECT_EQ(LabelWithText(Grey + "- Open the data and preferences folder")->Position, ui::Point(101, 310));

    ui::Button *ok = view.OkayButton;
    ASSERT_NE(ok, nullptr);
    // One button serves as both okay and cancel, so Return and Escape run the same action. There
    // is no way to leave the window that discards the typed depth.
    EXPECT_EQ(ok, view.CancelButton);
    EXPECT_EQ(ok->GetText(), "OK");
    EXPECT_EQ(ok->Position, ui::Point(0, 332));
    EXPECT_EQ(ok->Size, ui::Point(300, 16));
}

TEST_F(OptionsScreenTest, TheBoxesShowTheSettingsAndTheDrawingFramesTheWindow)
{
    // This flag is the reverse of its box: 1 means that heat simulation is off, so the box must
    // come up unticked.
    Sim().legacyEnable = 1;
    Sim().aheatEnable = 1;
    Sim().waterEEnabled = 1;
    Sim().air->airMode = 3;
    Sim().gravityMode = 2;
    // The edge mode is set through the model, which keeps its own value and passes it on to the
    // simulation.
    model->SetEdgeMode(1);
    engine.Fullscreen = true;
    engine.FastQuit = false;
    engine.Depth3d = -2;
    Client::Instance().SetPref("ShowAvatars", false);
    // Some particles beneath, for the picture.
    for (int x = 500; x < 1100; x += 2)
        for (int y = 300; y < 640; y += 3)
            Sim().CreatePart(-1, x, y, 1 + (x / 40) % 30);
    Draw();
    OptionsView &view = Open();

    EXPECT_FALSE(view.heatSimulation->CheckState);
    EXPECT_TRUE(view.ambientHeatSimulation->CheckState);
    EXPECT_FALSE(view.newtonianGravity->CheckState);
    EXPECT_TRUE(view.waterEqualisation->CheckState);
    EXPECT_EQ(view.airMode->GetOption(), ui::DropDown::Option("Off", 3));
    EXPECT_EQ(view.gravityMode->GetOption(), ui::DropDown::Option("Radial", 2));
    EXPECT_EQ(view.edgeMode->GetOption(), ui::DropDown::Option("Solid", 1));
    EXPECT_FALSE(view.scale->CheckState);
    EXPECT_TRUE(view.fullscreen->CheckState);
    EXPECT_FALSE(view.fastQuit->CheckState);
    EXPECT_FALSE(view.showAvatars->CheckState);
    EXPECT_EQ(view.depthTextbox->GetText(), "-2");

    for (int frame = 0; frame < 20; frame++)
        Draw();
    const int x = view.Position.X;
    const int y = view.Position.Y;
    // The white frame, the black inside, the line at alpha 180 above "Large screen".
    EXPECT_EQ(At(x, y), PixRGB(255, 255, 255));
    // The window is 300 by 348, so offsets 299 and 347 are its last column and last row.
    EXPECT_EQ(At(x + 299, y + 100), PixRGB(255, 255, 255));
    EXPECT_EQ(At(x + 150, y + 347), PixRGB(200, 200, 200)); // the "OK" button's border over it
    EXPECT_EQ(At(x + 150, y + 200), PixRGB(0, 0, 0));
    // White at alpha 180 over black comes out at about 180; the tolerance of 1 allows for rounding
    // in the blend. The points at offsets 1 and 298 show that the line runs right up to the frame
    // on both sides.
    EXPECT_NEAR(PixR(At(x + 150, y + 206)), 180, 1);
    EXPECT_NEAR(PixR(At(x + 1, y + 206)), 180, 1);
    EXPECT_NEAR(PixR(At(x + 298, y + 206)), 180, 1);
    EXPECT_EQ(At(x - 1, y - 1), PixRGB(0, 0, 0)); // the cleared rim
    // The picture keeps a margin of 40 pixels left and right and 30 above and below: 300 + 80 by
    // 348 + 60.
    WritePng(FramePart(canvas->GetFrame(), x - 40, y - 30, 380, 408), "options.png");
}

TEST_F(OptionsScreenTest, LargeScreenIsRefusedOnDesktopsSmallerThanTwiceTheWindow)
{
    struct Desktop
    {
        int width;
        int height;
        bool accepted;
    };
    // Twice the window is 3234 by 1880. The cases are one column too narrow, one row too short, an
    // exact fit, which is accepted, and a larger desktop.
    for (const Desktop desktop : {Desktop{3233, 1880, false}, Desktop{3234, 1879, false}, Desktop{3234, 1880, true},
                                  Desktop{4000, 2200, true}})
    {
        SCOPED_TRACE(std::to_string(desktop.width) + " by " + std::to_string(desktop.height));
        engine.SetMaximumSize(desktop.width, desktop.height);
        engine.Scale = 1;
        OptionsView &view = Open();
        Tick(view.scale);
        if (desktop.accepted)
        {
            EXPECT_EQ(Current(), &view);
            EXPECT_TRUE(view.scale->CheckState);
            EXPECT_EQ(engine.Scale, 2);
            // The fallback is 0, so reading a 2 or a 1 proves that the preference was really
            // stored.
            EXPECT_EQ(Client::Instance().GetPrefInteger("Scale", 0), 2);
            // Unticking always goes back to 1.
            Tick(view.scale);
            EXPECT_FALSE(view.scale->CheckState);
            EXPECT_EQ(engine.Scale, 1);
            EXPECT_EQ(Client::Instance().GetPrefInteger("Scale", 0), 1);
        }
        else
        {
            auto *message = dynamic_cast<ErrorMessage *>(Current());
            ASSERT_NE(message, nullptr);
            ASSERT_GE(message->GetComponentCount(), 2);
            EXPECT_EQ(static_cast<ui::Label *>(message->GetComponent(0))->GetText(), "Screen resolution error");
            EXPECT_EQ(static_cast<ui::Label *>(message->GetComponent(1))->GetText(),
                      "Your screen size is too small to use this scale mode.");
            // The click had ticked the box, so a refusal has to untick it again; otherwise the box
            // would disagree with the engine's scale.
            EXPECT_FALSE(view.scale->CheckState);
            EXPECT_EQ(engine.Scale, 1);
            // A refusal stores the scale 1 as well.
            EXPECT_EQ(Client::Instance().GetPrefInteger("Scale", 0), 1);
            Key(13); // dismissed
            // Dismissing the message must return to the options window and not close it along with
            // the message.
            EXPECT_EQ(Current(), &view);
        }
        // Ends this round's controller before the next Open builds another.
        controller.reset();
    }
}

TEST_F(OptionsScreenTest, SimulationBoxesActOnTheSimulationAtOnce)
{
    OptionsView &view = Open();
    // The ticked box stands for legacyEnable 0, so each click must move the flag and the tick in
    // opposite directions.
    ASSERT_TRUE(view.heatSimulation->CheckState);
    Tick(view.heatSimulation);
    EXPECT_EQ(Sim().legacyEnable, 1);
    EXPECT_FALSE(view.heatSimulation->CheckState);
    Tick(view.heatSimulation);
    EXPECT_EQ(Sim().legacyEnable, 0);
    EXPECT_TRUE(view.heatSimulation->CheckState);

    // The starting value is read and not assumed, so the test holds whichever way the simulation
    // begins. Two clicks must lead back to it.
    const bool ambientBefore = Sim().aheatEnable != 0;
    Tick(view.ambientHeatSimulation);
    EXPECT_EQ(Sim().aheatEnable, ambientBefore ? 0 : 1);
    Tick(view.ambientHeatSimulation);
    EXPECT_EQ(Sim().aheatEnable, ambientBefore ? 1 : 0);

    const bool waterBefore = Sim().waterEEnabled != 0;
    Tick(view.waterEqualisation);
    EXPECT_EQ(Sim().waterEEnabled, waterBefore ? 0 : 1);
    EXPECT_EQ(view.waterEqualisation->CheckState, !waterBefore);
    // Nothing of the window settings moved.
    EXPECT_EQ(PrefText("Scale"), "missing");
    EXPECT_EQ(exits, 0);
}

TEST_F(OptionsScreenTest, NewtonianGravityStartsAndStopsTheWorker)
{
    NewtonianGravity &gravity = *Sim().newtonianGravity;
    OptionsView &view = Open();
    ASSERT_FALSE(view.newtonianGravity->CheckState);
    Tick(view.newtonianGravity);
    EXPECT_TRUE(gravity.enabled);
    // A joinable thread means that the worker was really started, not only that the flag was set.
    EXPECT_TRUE(gravity.worker.joinable());
    EXPECT_TRUE(view.newtonianGravity->CheckState);

    // A field left over is cleared when the worker stops.
    gravity.gravityX[100] = 3;
    gravity.gravityMagnitude[100] = 3;
    Tick(view.newtonianGravity);
    EXPECT_FALSE(gravity.enabled);
    // No longer joinable means that the click waited for the thread to end. The arrays can then be
    // read below without the worker writing to them.
    EXPECT_FALSE(gravity.worker.joinable());
    EXPECT_EQ(gravity.gravityX[100], 0);
    EXPECT_EQ(gravity.gravityMagnitude[100], 0);
    EXPECT_FALSE(view.newtonianGravity->CheckState);
}

TEST_F(OptionsScreenTest, TheModeDropDownsSetTheModes)
{
    OptionsView &view = Open();
    Choose(view.airMode, "No Update");
    EXPECT_EQ(Sim().air->airMode, 4);
    EXPECT_EQ(view.airMode->GetOption(), ui::DropDown::Option("No Update", 4));
    Choose(view.gravityMode, "Radial");
    EXPECT_EQ(Sim().gravityMode, 2);
    Choose(view.edgeMode, "Loop");
    EXPECT_EQ(model->GetEdgeMode(), 2);
    // The mode must agree in two places, the model and the simulation, since the model keeps its
    // own copy.
    EXPECT_EQ(Sim().edgeMode, 2);
    // Solid goes through the game model, which lays the border.
    Choose(view.edgeMode, "Solid");
    EXPECT_EQ(model->GetEdgeMode(), 1);
    EXPECT_EQ(Sim().wallMap[0][0], WL_WALL);
    Choose(view.edgeMode, "Void");
    // Leaving "Solid" has to take the border away again; otherwise its walls would stay in the
    // save under another mode.
    EXPECT_EQ(Sim().wallMap[0][0], 0);
}

TEST_F(OptionsScreenTest, WindowBoxesSetTheEngineAndThePreferences)
{
    engine.Fullscreen = false;
    engine.FastQuit = true;
    OptionsView &view = Open();
    ASSERT_TRUE(view.showAvatars->CheckState); // default true

    Tick(view.fullscreen);
    EXPECT_TRUE(engine.Fullscreen);
    // Each preference is read with the opposite of the expected value as its fallback, so a key
    // that was never written cannot pass.
    EXPECT_TRUE(Client::Instance().GetPrefBool("Fullscreen", false));
    Tick(view.fastQuit);
    EXPECT_FALSE(engine.FastQuit);
    EXPECT_FALSE(Client::Instance().GetPrefBool("FastQuit", true));
    Tick(view.showAvatars);
    EXPECT_FALSE(Client::Instance().GetPrefBool("ShowAvatars", true));
    EXPECT_FALSE(view.showAvatars->CheckState);
    Tick(view.fullscreen);
    EXPECT_FALSE(engine.Fullscreen);
    EXPECT_FALSE(Client::Instance().GetPrefBool("Fullscreen", true));

    // They reach the file when the client writes it.
    Client::Instance().WritePreferences();
    const std::string written = TempFolder::Read(folder / "silt.pref");
    // The match is exact, including the space before the colon that the writer puts there.
    EXPECT_THAT(written, ::testing::HasSubstr("\"FastQuit\" : false"));
    EXPECT_THAT(written, ::testing::HasSubstr("\"ShowAvatars\" : false"));
}

// Each way out applies the typed depth; the pointer is hidden for any depth but 0.
TEST_F(OptionsScreenTest, TheDepthIsAppliedOnEveryWayOut)
{
    // The ways to close the window. Each one must apply the depth, run the callback once and
    // return to the game.
    enum Way
    {
        OkButton,
        Escape,
        Return,
        ClickOutside
    };
    struct Case
    {
        std::string typed;
        int depth;
        Way way;
    };
    // An empty text and a lone minus are what is left of an unfinished number; both count as 0.
    // The other cases cover negative, one-digit and two-digit depths.
    const Case cases[] = {{"-3", -3, OkButton}, {"-3", -3, Escape},  {"-3", -3, ClickOutside}, {"12", 12, Return},
                          {"", 0, OkButton},    {"-", 0, Escape},    {"-", 0, ClickOutside},   {"7", 7, ClickOutside}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE("\"" + c.typed + "\" way " + std::to_string(c.way));
        // Starts from 5, which no case expects as its result, so a depth that was not applied
        // would show, also where the typed text gives 0.
        engine.Depth3d = 5;
        // A case with a depth other than 0 leaves the pointer hidden, so each round has to show it
        // again before it checks the effect.
        SDL_ShowCursor(SDL_ENABLE);
        exits = 0;
        OptionsView &view = Open();
        EXPECT_EQ(view.depthTextbox->GetText(), "5");
        ClearDepth();
        TypeText(c.typed);
        EXPECT_EQ(view.depthTextbox->GetText(), c.typed);
        EXPECT_EQ(engine.Depth3d, 5); // not before closing
        switch (c.way)
        {
        case OkButton:
            ClickOn(view.OkayButton);
            break;
        case Escape:
            Key(27);
            break;
        case Return:
            Key(13);
            break;
        case ClickOutside:
            // The window's top left corner is at (658, 296), so this point is well outside it.
            Click(20, 20);
            break;
        }
        EXPECT_EQ(engine.Depth3d, c.depth);
        EXPECT_EQ(CursorShown(), c.depth == 0);
        EXPECT_TRUE(controller->HasExited);
        EXPECT_EQ(exits, 1);
        // Exactly one window was closed: the game's own screen is in front again.
        EXPECT_EQ(Current(), scene.get());
        controller.reset();
    }
}

TEST_F(OptionsScreenTest, TheDepthBoxKeepsWhatWasTypedWhileOtherSettingsChange)
{
    // Changing another setting makes the view show the settings again. The engine still holds
    // depth 0 at that time, so filling the depth box from it would turn the typed "-4" into "0".
    OptionsView &view = Open();
    ClearDepth();
    TypeText("-4");
    Tick(view.heatSimulation);
    Choose(view.airMode, "Off");
    Tick(view.fullscreen);
    EXPECT_EQ(view.depthTextbox->GetText(), "-4");
    ClickOn(view.OkayButton);
    EXPECT_EQ(engine.Depth3d, -4);
}

TEST_F(OptionsScreenTest, TheGameCallbackIsOwnedAndASecondExitChangesNothing)
{
    // The game's callback through a controller that owns it and deletes it.
    controller = std::make_unique<OptionsController>(model.get(), new OptionsCallback(model.get()));
    engine.ShowWindow(controller->GetView());
    Key(27);
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(Current(), scene.get());
    // A second request changes nothing.
    controller->Exit();
    // The controller is still alive after its window has closed, so a repeated Exit is possible.
    // It must not take the game's screen off as if that were the options window.
    EXPECT_EQ(Current(), scene.get());
}

// The desktop's opener replaced by a script first on PATH that appends its argument
// count and each argument, a line each, to a log.
class DataFolderTest : public OptionsScreenTest
{
protected:
    void SetUp() override
    {
        OptionsScreenTest::SetUp();
        std::filesystem::create_directories(tools);
        const std::string tool = (tools / "xdg-open").string();
        // The quoted argument list keeps a path with spaces on one line. For a single argument
        // /tmp/a b the log gets "1" and then "/tmp/a b"; a path split at the space would be
        // counted as 2.
        TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log + "'\n");
        // Without the execute permission the search through PATH would pass over the script.
        ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        const char *path = std::getenv("PATH");
        // Copied at once, because getenv may return null and its text need not survive the setenv
        // below.
        savedPath = path ? path : "";
        // The script's folder comes first, so it is found before a real opener, while the other
        // tools on PATH stay within reach.
        setenv("PATH", (tools.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(tools);
        OptionsScreenTest::TearDown();
    }

    // The log once the opener has written it whole (the count of its arguments, then
    // each on a line); the screen does not wait for it.
    std::string WaitForLog()
    {
        // The file may be missing, empty or half written when it is read. With only "1" in it,
        // count is 1 and read is 0, so the wait goes on; once the path's line is there, read is 1
        // and the log is complete.
        WaitUntil([&] {
            std::istringstream lines(TempFolder::Read(log));
            std::string line;
            int count = 0, read = 0;
            if (!std::getline(lines, line) || !(std::istringstream(line) >> count))
                return false;
            while (std::getline(lines, line))
                read++;
            return read >= count;
        });
        return TempFolder::Read(log);
    }

    // Beside the working directory, not in it.
    std::filesystem::path tools = folder.path.parent_path() / (folder.path.filename().string() + "-bin");
    // Members are initialised in the order they are declared: tools is built from the base
    // fixture's folder and log from tools, so this line has to stay below the other.
    std::string log = (tools / "calls.log").string();
    std::string savedPath;
};

TEST_F(DataFolderTest, OpenDataFolderHandsTheAbsoluteWorkingDirectoryToTheOpener)
{
    OptionsView &view = Open();
    ui::Button *button = nullptr;
    // The button is found by its caption and not through a member of the view.
    for (int i = 0; i < view.GetComponentCount(); i++)
        if (auto *b = dynamic_cast<ui::Button *>(view.GetComponent(i)); b && b->GetText() == "Open Data Folder")
            button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Position, ui::Point(8, 310));
    EXPECT_EQ(button->Size, ui::Point(90, 16));
    ClickOn(button);
    EXPECT_EQ(Current(), &view);
    // Exactly one argument is expected, the full path of the working directory. A relative path
    // would depend on where the opener happens to run.
    EXPECT_EQ(WaitForLog(), "1\n" + std::filesystem::current_path().string() + "\n");
    EXPECT_EQ(exits, 0);
}

TEST_F(DataFolderTest, AMissingOpenerIsNoError)
{
    std::filesystem::create_directories(folder / "empty");
    // PATH now holds nothing but an empty folder, so neither the script nor a real opener can be
    // found. TearDown puts the saved PATH back.
    setenv("PATH", (folder / "empty").c_str(), 1);
    OptionsView &view = Open();
    for (int i = 0; i < view.GetComponentCount(); i++)
        if (auto *b = dynamic_cast<ui::Button *>(view.GetComponent(i)); b && b->GetText() == "Open Data Folder")
            ClickOn(b);
    // No error message may come up over the options window.
    EXPECT_EQ(Current(), &view);
    EXPECT_FALSE(std::filesystem::exists(log));
}
} // namespace
