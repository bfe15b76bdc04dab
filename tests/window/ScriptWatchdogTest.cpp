// The script watchdog asks its question in the real nested main loop. The clock is held
// by the test (Platform's time override, which the engine's tick, every restart of the
// watchdog clock and the watchdog itself all read), and the scripts move it themselves
// with advance(ms), so nothing here waits for real time to pass. The answer is an SDL
// key: queued from C++ before the script runs, or by the script with answer('stop') or
// answer('cancel') just before the moment it is for; pending() is true while a queued
// answer has not been taken by a question.
#include "BlockingDialogueFixture.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "Platform.h"
#include "TempFolder.h"
#include "screens/game/GameModel.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
// Any fixed starting point; the watchdog only looks at differences.
constexpr std::int64_t Start = 1'000'000;

// Enough instructions for several of the watchdog's looks (one every 200).
constexpr const char *SpinFunction = "function spin() for i = 1, 2000 do end end ";

class ScriptWatchdog : public BlockingDialogues
{
protected:
    void SetUp() override
    {
        BlockingDialogues::SetUp();
        if (IsSkipped())
            return;
        Platform::SetTimeMsOverride(Start);
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        model = std::make_unique<GameModel>();
        lua = std::make_unique<LuaScriptInterface>(nullptr, model.get());
        lua_State *L = lua->luaState;
        lua_register(L, "advance", Advance);
        lua_register(L, "answer", Answer);
        lua_register(L, "pending", Pending);
        ASSERT_EQ(lua->ExecuteCommand(SpinFunction), 0) << lua->GetLastError();
    }
    void TearDown() override
    {
        if (lua)
        {
            lua.reset();
            model.reset();
            std::filesystem::current_path(previousDirectory);
        }
        Platform::SetTimeMsOverride(-1);
        BlockingDialogues::TearDown();
    }

    // The answer was taken: nothing is left in the queue.
    static bool QueueEmpty()
    {
        SDL_Event event;
        return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0;
    }
    static void PushStop() { PushKey(SDLK_RETURN, 13); }
    static void PushCancel() { PushKey(SDLK_ESCAPE, 27); }

    static int Advance(lua_State *L)
    {
        Platform::SetTimeMsOverride(Platform::TimeMs() + std::int64_t(luaL_checknumber(L, 1)));
        return 0;
    }
    static int Answer(lua_State *L)
    {
        const char *which = luaL_checkstring(L, 1);
        if (std::strcmp(which, "stop") == 0)
            PushStop();
        else
            PushCancel();
        return 0;
    }
    static int Pending(lua_State *L)
    {
        lua_pushboolean(L, !QueueEmpty());
        return 1;
    }

    // Runs a console line that must succeed; its result text.
    std::string Run(const std::string &line)
    {
        EXPECT_EQ(lua->ExecuteCommand(line), 0) << line << ": " << lua->GetLastError();
        return lua->GetLastError();
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<LuaScriptInterface> lua;
};

TEST_F(ScriptWatchdog, StopEndsAnEndlessConsoleLineAndUnregistersAnEndlessStepHandler)
{
    PushStop();
    EXPECT_EQ(lua->ExecuteCommand("advance(3001) while true do end"), 2);
    EXPECT_EQ(lua->GetLastError(), "Error: Script not responding");
    EXPECT_TRUE(QueueEmpty());
    EXPECT_EQ(engine.CurrentWindow, &base);

    Run("runs = 0 sbx.register_step(function() runs = runs + 1 advance(3001) while true do end end)");
    PushStop();
    lua->OnTick();
    EXPECT_TRUE(QueueEmpty());
    lua->OnTick(); // would ask again, with nothing to answer it, if it still ran
    lua->OnTick();
    EXPECT_EQ(Run("return runs"), "1");
    EXPECT_EQ(model->GetLog(), (std::deque<std::string>{"Error: Script not responding"}));
}

// The question comes when more than 3000 ms have passed since the clock was last set.
struct AskCase
{
    int elapsedMs;
    bool asked;
};

// Shown in the test's name.
void PrintTo(const AskCase &c, std::ostream *out)
{
    *out << c.elapsedMs << "ms";
}

class ScriptWatchdogAsks : public ScriptWatchdog, public ::testing::WithParamInterface<AskCase>
{
};

TEST_P(ScriptWatchdogAsks, OnlyPastThreeSecondsWithoutATick)
{
    const AskCase c = GetParam();
    PushCancel();
    EXPECT_EQ(Run("advance(" + std::to_string(c.elapsedMs) + ") spin() return 'finished'"), "finished");
    EXPECT_EQ(QueueEmpty(), c.asked) << c.elapsedMs << " ms";
    EXPECT_EQ(engine.CurrentWindow, &base);
}

INSTANTIATE_TEST_SUITE_P(Elapsed, ScriptWatchdogAsks,
                         ::testing::Values(AskCase{0, false}, AskCase{2999, false}, AskCase{3000, false},
                                           AskCase{3001, true}, AskCase{60000, true}));

TEST_F(ScriptWatchdog, CancelLetsTheScriptRunOn)
{
    // Asked once, cancelled: the script finishes, and its clock starts again at the
    // answer, so the next question comes only after another 3000 ms.
    EXPECT_EQ(Run("answer('cancel') advance(3001) spin() local first = pending() "
                  "answer('cancel') advance(3000) spin() local notYet = pending() "
                  "advance(1) spin() return first, notYet, pending(), 'finished'"),
              "false, true, false, finished");
    EXPECT_TRUE(QueueEmpty()) << "both questions were asked and cancelled";
    EXPECT_EQ(engine.CurrentWindow, &base);
    EXPECT_TRUE(model->GetLog().empty());
}

TEST_F(ScriptWatchdog, EveryConsoleLineAndEventStartsTheClockAgain)
{
    // A frame that never came: without the restart at each entry, each of these would
    // be asked about at its first look.
    Run("calls = 0 local function handler() calls = calls + 1 spin() end "
        "sbx.register_step(handler) sbx.register_keypress(handler) sbx.register_mouseclick(handler)");
    const std::pair<const char *, std::function<void()>> entries[] = {
        {"console line", [&] { Run("spin()"); }},
        {"step", [&] { lua->OnTick(); }},
        {"key", [&] { lua->OnKeyPress('a', 'a', false, false, false); }},
        {"mouse", [&] { lua->OnMouseDown(10, 10, 1); }},
    };
    for (const auto &[name, enter] : entries)
    {
        engine.LastTickTime = Start - 5000;
        PushCancel();
        enter();
        EXPECT_FALSE(QueueEmpty()) << name << " was asked about";
        SDL_Event stale;
        while (SDL_PollEvent(&stale))
        {
        }
    }
    EXPECT_EQ(Run("return calls"), "3");
    EXPECT_TRUE(model->GetLog().empty());
}

TEST_F(ScriptWatchdog, TheStartUpScriptRunsOnTheClockOfTheFramesTick)
{
    // The start-up script does not restart the clock: it has the time since the tick.
    TempFolder::Write("autorun.lua", "spin() advance(2999) spin() pending_after_tick = pending()\n"
                                     "advance(2) spin() pending_later = pending()\n");
    engine.LastTickTime = Start - 5000;
    engine.Tick();
    EXPECT_EQ(engine.LastTickTime, Start);
    PushCancel();
    lua->RunAutorun();
    EXPECT_EQ(Run("return pending_after_tick, pending_later"), "true, false");
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(ScriptWatchdog, AQuitDuringTheQuestionStopsTheScript)
{
    // The start-up script runs on the clock of the frame's tick; an old tick asks at once.
    TempFolder::Write("autorun.lua", "while true do end\n");
    engine.LastTickTime = Start - 5000;
    PushDesktopClose(); // with fast quit: the engine stops
    lua->RunAutorun();
    EXPECT_FALSE(engine.Running);
    EXPECT_EQ(model->GetLog(), (std::deque<std::string>{"Error: Script not responding"}));
    // The unanswered question is still the current window; the test takes it down.
    ui::Window *prompt = engine.CurrentWindow;
    ASSERT_NE(prompt, &base);
    engine.CloseWindow();
    delete prompt;
}
} // namespace
