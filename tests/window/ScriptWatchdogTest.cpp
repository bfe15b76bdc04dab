// The script watchdog asks its question in the real nested main loop: a script that
// keeps the game from its frame for more than three seconds (these tests wait them)
// is offered "Stop", answered by an SDL key queued beforehand.
#include "BlockingDialogueFixture.h"

#include <filesystem>
#include <memory>

#include "Platform.h"
#include "TempFolder.h"
#include "screens/game/GameModel.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
class ScriptWatchdog : public BlockingDialogues
{
protected:
    void SetUp() override
    {
        BlockingDialogues::SetUp();
        if (IsSkipped())
            return;
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        model = std::make_unique<GameModel>();
        lua = std::make_unique<LuaScriptInterface>(nullptr, model.get());
    }
    void TearDown() override
    {
        if (lua)
        {
            lua.reset();
            model.reset();
            std::filesystem::current_path(previousDirectory);
        }
        BlockingDialogues::TearDown();
    }

    // The answer was taken: nothing is left in the queue.
    static bool QueueEmpty()
    {
        SDL_Event event;
        return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0;
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<LuaScriptInterface> lua;
};

TEST_F(ScriptWatchdog, StopEndsAnEndlessConsoleLineAndUnregistersAnEndlessStepHandler)
{
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(lua->ExecuteCommand("while true do end"), 2);
    EXPECT_EQ(lua->GetLastError(), "Error: Script not responding");
    EXPECT_TRUE(QueueEmpty());
    EXPECT_EQ(engine.CurrentWindow, &base);

    ASSERT_EQ(lua->ExecuteCommand("runs = 0 sbx.register_step(function() runs = runs + 1 while true do end end)"), 0);
    PushKey(SDLK_RETURN, 13);
    lua->OnTick();
    EXPECT_TRUE(QueueEmpty());
    lua->OnTick(); // would hang for three seconds and then for ever if it still ran
    lua->OnTick();
    ASSERT_EQ(lua->ExecuteCommand("return runs"), 0);
    EXPECT_EQ(lua->GetLastError(), "1");
    EXPECT_EQ(model->GetLog(), (std::deque<std::string>{"Error: Script not responding"}));
}

TEST_F(ScriptWatchdog, CancelLetsTheScriptRunOn)
{
    PushKey(SDLK_ESCAPE, 27);
    // Four seconds by the wall clock: asked once after three, then it finishes.
    EXPECT_EQ(lua->ExecuteCommand("local t = socket.gettime() while socket.gettime() - t < 4 do end return 'finished'"),
              0);
    EXPECT_EQ(lua->GetLastError(), "finished");
    EXPECT_TRUE(QueueEmpty()) << "the question was asked and cancelled";
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(ScriptWatchdog, AQuitDuringTheQuestionStopsTheScript)
{
    // The start-up script runs on the clock of the frame's tick; an old tick asks at once.
    TempFolder::Write("autorun.lua", "while true do end\n");
    engine.LastTickTime = Platform::TimeMs() - 5000;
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
