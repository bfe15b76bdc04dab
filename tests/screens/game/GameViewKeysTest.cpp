// The game window's key bindings, as a table of keys and what each changes.
#include "GamePaintFixture.h"

#include <functional>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"

namespace
{
// Sends keys to the real game window and checks the state they change in the view, model, renderer
// and simulation. Single strokes are rows of one table, each run on a freshly built fixture:
// prepare, press and release, draw, check. The tests after the table cover sequences in which the
// order of press, click and release matters, or in which one key acts differently the second time.
// Contains lets a check look for one mark in the FPS line without fixing the rest of it.
bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// One stroke with its modifiers. The before step may be null when a fresh window is already the
// right start, while check is called unconditionally and runs after a draw.
struct KeyCase
{
    const char *name;
    int key;
    bool shift, ctrl, alt;
    std::function<void()> before;
    std::function<void()> check;
};

TEST_F(GamePaintTest, KeyTable)
{
    Renderer *ren = model->GetRenderer();
    // Set by one row's before step and read by its check, so it has to live outside the table.
    int spark = -1;
    // The lambdas capture by reference, and must: the loop rebuilds the fixture for every row, so
    // pointers copied here would refer to a destroyed model. Some rows come in pairs that differ
    // in one condition, such as shift+1, which picks preset 1 normally and preset 10 with the
    // debug HUD on.
    const std::vector<KeyCase> cases = {
        {"space pauses", ' ', false, false, false, nullptr, [&] { EXPECT_TRUE(model->GetPaused()); }},
        {"Tab changes the brush", KeyTab, false, false, false, nullptr,
         [&] { EXPECT_EQ(model->GetBrushID(), 1); }},
        {"; replace mode", ';', false, false, false, nullptr,
         [&]
         {
             EXPECT_EQ(controller->GetReplaceModeFlags(), 1);
             EXPECT_TRUE(Contains(view->FpsText(), " [REPLACE MODE]")) << view->FpsText();
         }},
        {"ctrl+; specific delete", ';', false, true, false, nullptr,
         [&]
         {
             // The two modes exclude each other: the value is 2, not a combination with 1, and the
             // replace mark must be absent from the line.
             EXPECT_EQ(controller->GetReplaceModeFlags(), 2);
             EXPECT_TRUE(Contains(view->FpsText(), " [SPECIFIC DELETE]")) << view->FpsText();
             EXPECT_FALSE(Contains(view->FpsText(), " [REPLACE MODE]"));
         }},
        {"Insert", KeyInsert, false, false, false, nullptr,
         [&] { EXPECT_EQ(controller->GetReplaceModeFlags(), 1); }},
        {"Delete", KeyDelete, false, false, false, nullptr,
         [&] { EXPECT_EQ(controller->GetReplaceModeFlags(), 2); }},
        {"= resets the air", '=', false, false, false, [&] { sim->air->pressure[10][10] = 5; },
         [&] { EXPECT_EQ(sim->air->pressure[10][10], 0.0f); }},
        {"ctrl+= resets sparks", '=', false, true, false,
         [&]
         {
             // Made as metal and then turned into a spark by hand, with the ctype recording what
             // it was. The reset has to restore that type, and as no tick runs, the spark can't
             // simply have burnt out.
             spark = sim->CreatePart(-1, 50, 50, PT_METL);
             ASSERT_GE(spark, 0);
             sim->parts[spark].type = PT_SPRK;
             sim->parts[spark].ctype = PT_METL;
         },
         [&] { EXPECT_EQ(sim->parts[spark].type, PT_METL); }},
        {"g grid", 'g', false, false, false, nullptr,
         [&]
         {
             // The grid starts at 0, so g gives 1. The next row steps down from 0 and wraps round
             // to 9.
             EXPECT_EQ(ren->gridSize, 1);
             EXPECT_TRUE(Contains(view->FpsText(), " [GRID: 1]")) << view->FpsText();
         }},
        {"shift+g grid down", 'g', true, false, false, nullptr, [&] { EXPECT_EQ(ren->gridSize, 9); }},
        {"h hides the HUD", 'h', false, false, false, nullptr,
         [&]
         {
             EXPECT_FALSE(view->GetHudEnable());
             EXPECT_EQ(view->SampleText(), "");
             EXPECT_EQ(view->FpsText(), "");
         }},
        {"ctrl+h shows the help", 'h', false, true, false, nullptr,
         [&] { EXPECT_EQ(view->GetIntroText(), 8047); }},
        {"F3 debug HUD", KeyF3, false, false, false, nullptr,
         [&]
         {
             // One key switches two flags, the view's debug text and the renderer's debug lines,
             // which have to stay in step.
             EXPECT_TRUE(view->GetDebugHUD());
             EXPECT_TRUE(ren->debugLines);
             EXPECT_TRUE(Contains(view->FpsText(), " Parts: ")) << view->FpsText();
         }},
        {"n Newtonian gravity", 'n', false, false, false, nullptr,
         [&]
         {
             EXPECT_TRUE(sim->newtonianGravity->enabled);
             // Toggled a second time through the controller, to show that the switch works both
             // ways.
             controller->ToggleNewtonianGravity();
             EXPECT_FALSE(sim->newtonianGravity->enabled);
         }},
        {"u ambient heat", 'u', false, false, false, nullptr, [&] { EXPECT_TRUE(model->GetAHeatEnable()); }},
        {"y air mode", 'y', false, false, false, nullptr, [&] { EXPECT_EQ(sim->air->airMode, 1); }},
        {"5 preset 5", '5', true, true, false, nullptr,
         [&] { EXPECT_EQ(model->GetInfoTip(), ren->renderPresets[5].Name); }},
        {"shift+1 without debug is preset 1", '1', true, false, false, nullptr,
         [&] { EXPECT_EQ(model->GetInfoTip(), ren->renderPresets[1].Name); }},
        {"shift+1 with debug is preset 10", '1', true, false, false, [&] { view->SetDebugHUD(true); },
         [&] { EXPECT_EQ(model->GetInfoTip(), ren->renderPresets[10].Name); }},
        {"ctrl+f finds the element of slot 0", 'f', false, true, false, nullptr,
         [&]
         {
             // Nothing was selected beforehand: a fresh window has dust in slot 0.
             EXPECT_EQ(ren->highlightElement, PT_DUST);
             EXPECT_TRUE(Contains(view->FpsText(), " [FIND]")) << view->FpsText();
         }},
        {"ctrl+f again stops finding", 'f', false, true, false, [&] { ren->highlightElement = PT_DUST; },
         [&] { EXPECT_EQ(ren->highlightElement, 0); }},
        {"ctrl+f with a wall stops finding", 'f', false, true, false,
         [&]
         {
             // Another element is highlighted first. Otherwise the 0 expected below could just be
             // the starting value.
             ren->highlightElement = PT_WATR;
             SelectTool(0, "DEFAULT_WL_WALL");
         },
         [&] { EXPECT_EQ(ren->highlightElement, 0); }},
        {"z shows the zoom, its release hides it", 'z', false, false, false, nullptr,
         [&] { EXPECT_FALSE(model->GetZoomEnabled()); }},
        {"f steps a frame", 'f', false, false, false, nullptr,
         [&]
         {
             EXPECT_TRUE(model->GetPaused());
             // The key pauses and asks for one step. Only a draw follows, not a tick, and the
             // request is still there to be read.
             EXPECT_EQ(sim->framerender, 1);
         }},
    };
    for (const KeyCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case on a fresh screen.
        TearDown();
        SetUp();
        // The previous renderer went with its model. The checks hold a reference to this variable,
        // so assigning it here is enough to bring them up to date.
        ren = model->GetRenderer();
        // Comes before the row's own preparation, because the FPS line checked by several rows
        // stays empty under the help text.
        HideHelp();
        if (c.before)
            c.before();
        Key(c.key, c.shift, c.ctrl, c.alt);
        Draw();
        c.check();
    }
}

TEST_F(GamePaintTest, ZoomKeyAndRecordingKey)
{
    Press('z');
    EXPECT_TRUE(model->GetZoomEnabled());
    EXPECT_TRUE(view->IsPlacingZoom());
    // The click fixes the zoom window in place, and this decides what the release of z does:
    // without it the release hides the zoom, as the table's z row shows.
    Click({300, 300});
    EXPECT_FALSE(view->IsPlacingZoom());
    Release('z');
    EXPECT_TRUE(model->GetZoomEnabled()) << "a clicked zoom window stays";

    // Ctrl+z during a press restarts the zoom instead of undoing.
    Engine().ForwardMouseDown(100, 100, 1);
    Press('z', false, true);
    EXPECT_TRUE(view->IsPlacingZoom());
    Engine().ForwardMouseUp(100, 100, 1);
    EXPECT_FALSE(view->IsPlacingZoom());

    // r asks before recording; Return confirms; r again stops at once.
    Key('r');
    // The prompt is now the current window, so the Return that follows goes to it and not to the
    // game.
    ASSERT_NE(Engine().CurrentWindow, view);
    Key(KeyReturn);
    ASSERT_EQ(Engine().CurrentWindow, view);
    EXPECT_TRUE(view->IsRecording());
    Key('r');
    EXPECT_FALSE(view->IsRecording());
    EXPECT_EQ(Engine().CurrentWindow, view);
}

TEST_F(GamePaintTest, HelpTextFadesOnKeysAndCtrlHSwitchesIt)
{
    // This test leaves out HideHelp because it needs the untouched starting count. A key without a
    // purpose of its own cuts 2048 to 50, and a frame with a time step of 1 takes off one more.
    EXPECT_EQ(view->GetIntroText(), 2048);
    Key('x');
    EXPECT_EQ(view->GetIntroText(), 50);
    Frame();
    EXPECT_EQ(view->GetIntroText(), 49);
    // While it fades, ctrl+h hides it at once; again brings it back.
    Key('h', false, true);
    EXPECT_EQ(view->GetIntroText(), 0);
    Key('h', false, true);
    // Brought back by hand, the text gets a longer count than the 2048 it starts with.
    EXPECT_EQ(view->GetIntroText(), 8047);
    const std::string &help = view->GetIntroTextMessage();
    // The prefix is 31 characters: the backspace and the letter l, then 29 of title. The remaining
    // checks look for pieces inside the text and make sure that it doesn't end in a line break.
    EXPECT_EQ(help.substr(0, 31), std::string("\bl") + "The Siltbox - Version 92.1 - ");
    EXPECT_NE(help.find("\n" + std::string(19, '\x7F') + "\n\n\bgControl+C/V/X are Copy"), std::string::npos);
    EXPECT_NE(help.find("\n\n\bt92.1.332 LIN32 MODVER 1 X86 X86_SSE X86_SSE2 LUACONSOLE GRAVFFT "), std::string::npos);
    EXPECT_NE(help.back(), '\n');
}
} // namespace
