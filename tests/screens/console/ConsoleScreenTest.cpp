// The console screen over the game window, with the game's real Lua interpreter and
// prefix command language behind it, driven by key events through the engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/PictureFiles.h"
#include "client/Client.h"
#include "screens/console/ConsoleController.h"
#include "screens/console/ConsoleModel.h"
#include "screens/console/ConsoleView.h"
#include "screens/game/GameView.h"
#include "screens/preview/PreviewController.h"
#include "scripting/LuaControllerFixture.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

using ::testing::ElementsAre;

namespace
{
// Kept as strings of their own and joined at run time: written in one literal, a digit after the
// last byte would be read as part of its hex escape.
const std::string NameColour = "\x0F\x2A\xA1\x98";
const std::string NumberColour = "\x0F\xD3\x36\x82";
const std::string Reset = "\x08w";

constexpr int Return = 13, Escape = 27, Backquote = 96, KeypadEnter = 271, Up = 273, Down = 274;

// Sends the press and the release to whichever window is current. The character stays 0 for keys
// that type nothing, such as the arrows.
void Key(int key, std::uint16_t character = 0, bool shift = false)
{
    ui::Engine::Instance().ForwardKeyPress(key, character, shift, false, false);
    ui::Engine::Instance().ForwardKeyRelease(key, character, shift, false, false);
}
// Letters come with their lower-case key codes, everything else with its own.
void Type(const std::string &text)
{
    // A capital is sent as the keyboard would send it: 'A' becomes key 97 with character 65 and
    // Shift held.
    for (char c : text)
        Key(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c, std::uint16_t(c), c >= 'A' && c <= 'Z');
}
void Enter(const std::string &line)
{
    Type(line);
    Key(Return, '\r');
}
} // namespace

// Drives a console of its own over the game window, made with the interpreter of the base fixture.
// The view's fields are read directly for what it shows.
class ConsoleScreenTest : public LuaControllerTest
{
protected:
    void SetUp() override
    {
        LuaControllerTest::SetUp();
        // The saved picture of the game window beneath is as large as the engine.
        ui::Engine &engine = ui::Engine::Instance();
        // The engine is shared by all tests in the process, so its size is remembered here and put
        // back in TearDown.
        previousSize = ui::Point(engine.Width, engine.Height);
        engine.SetSize(WINDOWW, WINDOWH);
        console = std::make_unique<ConsoleController>(nullptr, lua);
        view = dynamic_cast<ConsoleView *>(console->GetView());
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // view.
        ASSERT_NE(view, nullptr);
        Open();
    }
    void TearDown() override
    {
        // The console goes first because it uses the interpreter, which belongs to the base
        // fixture and is gone after the base TearDown.
        console.reset();
        ui::Engine::Instance().SetSize(previousSize.X, previousSize.Y);
        LuaControllerTest::TearDown();
    }

    // Shows the same view again after it was closed. Closing does not destroy it, so the typed
    // line and the history are still there.
    void Open() { ui::Engine::Instance().ShowWindow(view); }
    bool Showing() const { return ui::Engine::Instance().CurrentWindow == view; }

    std::string Typed() const { return view->commandField->GetText(); }
    std::vector<std::string> History() const
    {
        std::vector<std::string> lines;
        // The list holds the newest entry first, each as a result followed by its command. Walked
        // backwards it gives the command and then the result, oldest entry first: r2, c2, r1, c1
        // becomes "c1 => r1", "c2 => r2". The step of two relies on an even count.
        for (auto it = view->commandList.rbegin(); it != view->commandList.rend(); it += 2)
            lines.push_back((*it)->GetText() + " => " + (*(it + 1))->GetText());
        return lines;
    }

    std::unique_ptr<ConsoleController> console;
    ConsoleView *view = nullptr; // owned by the console
    ui::Point previousSize;
};

TEST_F(ConsoleScreenTest, LinesRunThroughTheInterpreterAndEnterTheHistoryWithTheirAnswers)
{
    Type("x = 2");
    EXPECT_EQ(view->commandField->ShownText,
              NameColour + "x" + Reset + " = " + NumberColour + "2" + Reset); // coloured as typed
    Key(Return, '\r');
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(view->commandField->ShownText, "");
    // The x set by the line before is still known, so the answer is 2 + 1 = 3. The keypad's Enter
    // must run a line just as Return does.
    Type("x+1");
    Key(KeypadEnter, '\r');
    Enter("foo()");
    EXPECT_TRUE(Showing());
    // Listed oldest first here; the window shows the newest lowest.
    EXPECT_THAT(History(), ElementsAre("x = 2 => ", "x+1 => 3",
                                       "foo() => console:1: attempt to call global 'foo' (a nil value)"));
}

TEST_F(ConsoleScreenTest, ReturnOnAnEmptyLineClosesAndAddsNothing)
{
    Enter("1");
    Key(Return, '\r');
    EXPECT_FALSE(Showing());
    // Two labels make one entry, the "1"; the empty line has left none.
    EXPECT_EQ(view->commandList.size(), 2u);
}

TEST_F(ConsoleScreenTest, TheArrowKeysWalkTheHistory)
{
    Enter("1+1");
    Enter("2+2");
    Key(Down);
    EXPECT_EQ(Typed(), ""); // on the fresh line, Down does nothing
    Type("half");
    // Recalling a line replaces the unfinished "half", which is not kept: the way back down ends
    // at an empty line.
    Key(Up);
    EXPECT_EQ(Typed(), "2+2");
    // Recalled text has to be coloured too, though it was not typed key by key.
    EXPECT_EQ(view->commandField->ShownText, NumberColour + "2" + Reset + "+" + NumberColour + "2" + Reset);
    Key(Up);
    EXPECT_EQ(Typed(), "1+1");
    Key(Up); // the oldest entry stays
    EXPECT_EQ(Typed(), "1+1");
    Key(Down);
    Key(Down); // from the newest entry to the empty fresh line
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(view->commandField->ShownText, "");
    // A recalled line runs again as typed.
    Key(Up);
    Key(Return, '\r');
    // Running a recalled line adds it as a new, newest entry instead of moving the old one.
    EXPECT_EQ(History().back(), "2+2 => 4");
}

TEST_F(ConsoleScreenTest, TheTildeIsTypedWhileBackquoteAloneAndEscapeClose)
{
    Type("a");
    // The key is the same in both presses; the character decides. With '~' it types, with '`' it
    // closes and leaves no mark in the line.
    Key(Backquote, '~', true);
    EXPECT_EQ(Typed(), "a~");
    Key(Backquote, '`');
    EXPECT_FALSE(Showing());

    // Reopened as it was left, with the half-typed line.
    Open();
    EXPECT_EQ(Typed(), "a~");
    Type("b");
    EXPECT_EQ(Typed(), "a~b");
    Key(Escape, 27);
    EXPECT_FALSE(Showing());
    // Neither Escape nor its character 27 may end up in the text.
    EXPECT_EQ(Typed(), "a~b");
}

TEST_F(ConsoleScreenTest, ALoadLineClosesTheConsoleFirstAndStillRuns)
{
    Enter("!load 123");
    // The preview opens as a window of its own, so the console has to be out of the way before the
    // command runs. Its answer is recorded all the same, though the console is no longer showing.
    EXPECT_FALSE(Showing());
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveID(), 123);
    EXPECT_THAT(History(), ElementsAre("!load 123 => 0"));
}

TEST_F(ConsoleScreenTest, AStoredHistoryIsShownAtOnceAndTheFirstUpRecallsItsNewestLine)
{
    WritePreferences(R"({"Console": {"History": ["return 1", "return 2"]}})");
    // A second console built after the preferences were written, as at a new start of the game.
    // Being local, it is destroyed before TearDown takes down the interpreter it uses.
    ConsoleController restarted(nullptr, lua);
    auto *restartedView = dynamic_cast<ConsoleView *>(restarted.GetView());
    ui::Engine::Instance().ShowWindow(restartedView);
    ASSERT_EQ(restartedView->commandList.size(), 4u);
    EXPECT_EQ(restartedView->commandList[1]->GetText(), "return 2");
    // Index 0 is the newest entry's result, which is empty because the preferences hold the
    // commands alone.
    EXPECT_EQ(restartedView->commandList[0]->GetText(), "");
    EXPECT_EQ(restartedView->commandField->GetText(), "");
    Key(Up);
    EXPECT_EQ(restartedView->commandField->GetText(), "return 2");
    Key(Return, '\r');
    EXPECT_EQ(restartedView->commandList[1]->GetText(), "return 2");
    EXPECT_EQ(restartedView->commandList[0]->GetText(), "2");
    // The line that was run again joins the two stored ones: three entries with two labels each.
    EXPECT_EQ(restartedView->commandList.size(), 6u);
}

TEST_F(ConsoleScreenTest, NineEntriesShowTheNewestEightAboveTheInputLine)
{
    for (int i = 1; i <= 9; i++)
        Enter("return " + std::to_string(i));
    // The ninth entry pushes the first out of view: eight rows of two labels are left.
    ASSERT_EQ(view->commandList.size(), 16u);
    for (int row = 0; row < 8; row++)
    {
        ui::Label *returnLabel = view->commandList[2 * row];
        ui::Label *commandLabel = view->commandList[2 * row + 1];
        // Rows are 16 high and are counted upwards from the input line at 134. Row 0 shows entry 9
        // at 118, and row 7 shows entry 2 at 118 - 112 = 6.
        const int y = 118 - 16 * row;
        const std::string n = std::to_string(9 - row);
        EXPECT_EQ(commandLabel->GetText(), "return " + n);
        EXPECT_EQ(returnLabel->GetText(), n);
        EXPECT_EQ(commandLabel->Position, ui::Point(0, y));
        EXPECT_EQ(returnLabel->Position, ui::Point(808, y));
        EXPECT_EQ(returnLabel->Size, ui::Point(808, 16));
        EXPECT_EQ(returnLabel->ParentWindow, view);
    }
    EXPECT_EQ(view->commandField->Position, ui::Point(0, 134));
    // The 16 labels and the input field. A higher count would mean that labels of an earlier
    // rebuild were still attached to the window.
    EXPECT_EQ(view->GetComponentCount(), 17);
}

// A long command and a long, two-line result: each is drawn inside its own half, on its
// own line; the history itself keeps the command whole.
TEST_F(ConsoleScreenTest, HistoryLinesAreClippedToTheirHalves)
{
    const std::string word(150, 'W');
    // The doubled backslash leaves \n for Lua to read, so the command is a single line and the
    // break appears in the result.
    Enter("return '" + word + "\\nsecond line'");
    ASSERT_EQ(view->commandList.size(), 2u);
    ui::Label *returnLabel = view->commandList[0];
    ui::Label *commandLabel = view->commandList[1];
    const std::string command = "return '" + word + "\\nsecond line'";
    // Searching backwards from position 0 can match at the start alone, so this checks for a
    // prefix. For the result it also proves that nothing of the second line is shown.
    EXPECT_EQ(command.rfind(commandLabel->GetText(), 0), 0u);
    EXPECT_EQ(word.rfind(returnLabel->GetText(), 0), 0u);
    for (ui::Label *label : {commandLabel, returnLabel})
    {
        // An empty text is a prefix of anything and fits any width, so a lower bound is needed as
        // well.
        EXPECT_GT(label->GetText().size(), 50u);
        EXPECT_LE(Canvas::TextWidth(label->GetText()), 808 - 8);
    }

    // What each label draws lies within its own box.
    ui::Engine &engine = ui::Engine::Instance();
    // Returns a copy of the frame, because the next Draw paints over the canvas's own pixels.
    const auto frame = [&]
    {
        engine.Draw();
        const Pixel *pixels = canvas->GetFrame();
        return std::vector<Pixel>(pixels, pixels + WINDOWW * WINDOWH);
    };
    // The frame is drawn with and without the label; the pixels that differ are the ones it
    // painted. Each must lie in the label's box, or the text would run into the other half or
    // another row.
    for (ui::Label *label : {commandLabel, returnLabel})
    {
        const std::vector<Pixel> with = frame();
        label->Visible = false;
        const std::vector<Pixel> without = frame();
        label->Visible = true;
        int inside = 0, outside = 0;
        for (int y = 0; y < WINDOWH; y++)
            for (int x = 0; x < WINDOWW; x++)
                if (with[y * WINDOWW + x] != without[y * WINDOWW + x])
                {
                    const bool in = x >= label->Position.X && x < label->Position.X + label->Size.X &&
                                    y >= label->Position.Y && y < label->Position.Y + label->Size.Y;
                    (in ? inside : outside)++;
                }
        // Guards against a label that draws nothing, which would pass the check below.
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0) << label->GetText();
    }
    // The history keeps the whole line.
    Key(Up);
    EXPECT_EQ(Typed(), command);
}

TEST_F(ConsoleScreenTest, TheConsoleOverAGameFrame)
{
    Simulation &sim = *Model().GetSimulation();
    for (int y = 60; y < 200; y++)
        for (int x = 100; x < 700; x++)
            sim.CreatePart(-1, x, y, x < 400 ? PT_METL : PT_PLNT);
    ui::Engine &engine = ui::Engine::Instance();
    // SetUp has already opened the console. It is closed and a frame drawn so that the particles
    // are on the picture that the console will lie over.
    view->CloseIfActive();
    engine.Tick();
    engine.Draw();

    Open();
    Enter("sand = 'dust'");
    Enter("print(sand, 7 * 6)");
    Enter("undefined()");
    Enter("!set temp all 100C");
    Type("local t = {1, 2.5e3, \"s\"} -- note");
    engine.Tick();
    engine.Draw();

    // The strip dims the game beneath it; the white line tops the input line.
    const auto brightness = [](Pixel p) { return PixR(p) + PixG(p) + PixB(p); };
    // Both points are on the metal, one under the strip and one below it, so a difference in
    // brightness comes from the dimming and not from the material.
    EXPECT_LT(brightness(At(150, 100)), brightness(At(150, 170)));
    EXPECT_GT(brightness(At(150, 170)), 0);
    // Far to the right of the typed text, so that no letter covers the line.
    const Pixel line = At(1000, 134);
    EXPECT_EQ(PixR(line), PixG(line));
    EXPECT_GT(PixR(line), 120);
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, 260), "console.png");
}

// The game controller's console: made on first use, shown once, kept with its history.
using GameConsoleTest = LuaControllerTest;

TEST_F(GameConsoleTest, ShowAndHideReuseOneConsoleWhoseHistoryIsStoredWithTheController)
{
    ui::Engine &engine = ui::Engine::Instance();
    ui::Window *game = controller->GetView();
    // Must be harmless before the first ShowConsole, when the controller has nothing to hide.
    controller->HideConsole(); // no console yet
    EXPECT_EQ(engine.CurrentWindow, game);

    controller->ShowConsole();
    auto *consoleWindow = dynamic_cast<ConsoleView *>(engine.CurrentWindow);
    ASSERT_NE(consoleWindow, nullptr);
    controller->ShowConsole(); // already showing: not stacked over itself
    EXPECT_EQ(engine.CurrentWindow, consoleWindow);
    // The stack holds the windows beneath the current one, here just the game. A console shown
    // twice would make it two.
    EXPECT_EQ(engine.WindowStack.size(), 1u);

    Enter("1+1");
    Type("half");
    controller->HideConsole();
    EXPECT_EQ(engine.CurrentWindow, game);
    controller->HideConsole(); // not current: nothing
    EXPECT_EQ(engine.CurrentWindow, game);

    controller->ShowConsole();
    EXPECT_EQ(engine.CurrentWindow, consoleWindow);
    // The unfinished line survives hiding, as the same view is shown again.
    EXPECT_EQ(consoleWindow->commandField->GetText(), "half");

    controller.reset();
    // The line that was run has reached the preferences, and the unfinished "half" has not.
    EXPECT_THAT(Client::Instance().GetPrefStringArray("Console.History"), ElementsAre("1+1"));
    EXPECT_EQ(engine.CurrentWindow, nullptr);
}

TEST_F(GameConsoleTest, ACoveredConsoleLeavesTheEngineWhenTheControllerGoes)
{
    ui::Engine &engine = ui::Engine::Instance();
    controller->ShowConsole();
    // Lies over the console, which is then on the stack instead of current when the controller is
    // destroyed.
    ui::Window cover(ui::Point(10, 10), ui::Point(50, 50));
    engine.ShowWindow(&cover);
    controller.reset();
    EXPECT_EQ(engine.CurrentWindow, &cover);
    // The game and the console were both beneath the cover. Had either stayed, the engine would
    // return to a destroyed window once the cover closed.
    EXPECT_TRUE(engine.WindowStack.empty());
    // The cover is a local variable and has to leave the engine before it goes out of scope.
    engine.CloseWindow();
}
