// The dialogues of the legacy table `sbx` in the real nested main loop, answered by SDL
// events queued beforehand: the prompts' answers, and the questions of a script
// download from a loopback script host (the fake HTTP server, reached as a proxy).
#include "BlockingDialogueFixture.h"

#include <filesystem>
#include <fstream>
#include <chrono>
#include <memory>
#include <thread>

#include "TempFolder.h"
#include "WaitUntil.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "screens/game/GameModel.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
class LegacyScriptDialogues : public BlockingDialogues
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
        SetScriptWatchdog(lua->luaState, false); // these scripts wait in dialogues, not in loops
        savedHost = ScriptServerHost;
        ScriptServerHost = "scripts.test";
        HttpInit(server.Address().c_str());
        server.Route("scripts.test", "/scripts/main.lua?get=3", FakeHttpServer::Ok("fetched = 3"));
    }
    void TearDown() override
    {
        if (lua)
        {
            HttpInit(nullptr);
            ScriptServerHost = savedHost;
            lua.reset();
            model.reset();
            std::filesystem::current_path(previousDirectory);
        }
        BlockingDialogues::TearDown();
    }

    std::string Run(const std::string &line)
    {
        EXPECT_EQ(lua->ExecuteCommand(line), 0) << line << ": " << lua->GetLastError();
        return lua->GetLastError();
    }
    static bool QueueEmpty()
    {
        SDL_Event event;
        return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0;
    }
    static std::string ReadWhole(const std::string &path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The nested loop takes every queued event in one pass, so a second question's
    // answer is queued only once the first question has taken its own and closed: the
    // download between the two questions starts only then.
    template <typename Push> std::thread AnswerSecondQuestion(Push push)
    {
        const std::size_t before = Downloads();
        return std::thread([this, before, push] {
            WaitUntil([&] { return Downloads() > before; });
            push();
        });
    }
    std::size_t Downloads() const { return server.RequestsFor("/scripts/main.lua?get=3").size(); }

    FakeHttpServer server;
    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<LuaScriptInterface> lua;
    std::string savedHost;
};

TEST_F(LegacyScriptDialogues, PromptsGiveTheUsersAnswers)
{
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(Run("return sbx.confirm()"), "true");
    PushKey(SDLK_ESCAPE, 27);
    EXPECT_EQ(Run("return sbx.confirm('Sure?', 'Really?', 'Yes')"), "false");

    PushText("typed");
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(Run("return sbx.input()"), "typed");
    PushKey(SDLK_ESCAPE, 27);
    EXPECT_EQ(Run("return sbx.input('Name', 'Your name:', 'kept', 'none')"), "");
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(Run("return sbx.input('Name', 'Your name:', 'kept')"), "kept");

    PushKey(SDLK_ESCAPE, 27);
    EXPECT_EQ(Run("sbx.throw_error('went wrong') return 'dismissed'"), "dismissed");
    EXPECT_TRUE(QueueEmpty());
    EXPECT_EQ(engine.CurrentWindow, &base);

    // The message box does not block: it stays over the game.
    EXPECT_EQ(Run("sbx.message_box('Note', 'Shown', true) return 'returned'"), "returned");
    ui::Window *box = engine.CurrentWindow;
    ASSERT_NE(box, &base);
    engine.CloseWindow();
    delete box;
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(LegacyScriptDialogues, ADownloadAsksBeforeInstallingAndBeforeOverwriting)
{
    PushKey(SDLK_ESCAPE, 27); // "Do you want to install script?" cancelled
    Run("sbx.getscript(3, 'three.lua')");
    EXPECT_EQ(Downloads(), 0u);
    EXPECT_FALSE(std::filesystem::exists("three.lua"));
    EXPECT_TRUE(QueueEmpty());

    PushKey(SDLK_RETURN, 13); // "Install"
    Run("sbx.getscript(3, 'three.lua', 1)");
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(ReadWhole("three.lua"), "fetched = 3");
    EXPECT_EQ(Run("return fetched"), "3");

    std::ofstream("three.lua", std::ios::binary) << "mine";
    PushKey(SDLK_RETURN, 13); // "Install"
    std::thread second = AnswerSecondQuestion([] { PushKey(SDLK_ESCAPE, 27); }); // "overwrite?" cancelled
    Run("sbx.getscript(3, 'three.lua')");
    second.join();
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_EQ(ReadWhole("three.lua"), "mine");
    EXPECT_TRUE(QueueEmpty());

    PushKey(SDLK_RETURN, 13);
    second = AnswerSecondQuestion([] { PushKey(SDLK_RETURN, 13); }); // "Overwrite"
    Run("sbx.getscript(3, 'three.lua')");
    second.join();
    EXPECT_EQ(ReadWhole("three.lua"), "fetched = 3");

    std::ofstream("three.lua", std::ios::binary) << "mine";
    Run("sbx.getscript(3, 'three.lua', 0, 0)"); // asks nothing
    EXPECT_EQ(ReadWhole("three.lua"), "fetched = 3");
    EXPECT_TRUE(QueueEmpty());
    EXPECT_EQ(engine.CurrentWindow, &base);
}
} // namespace
