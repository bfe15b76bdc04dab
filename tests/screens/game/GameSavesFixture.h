// Tests of the game's current save and of the screens that open, save and upload it: a
// real controller (GameControllerFixture.h) with nobody logged in, an empty authorship
// record, an empty simulation, and the fake save server behind the HTTP layer's proxy,
// so that no request of a screen leaves the machine.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <json/json.h>

#include "GameControllerFixture.h"
#include "WaitUntil.h"
#include "client/FakeHttpServer.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "client/http/HttpClient.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/KeyCodes.h"

class GameSavesTest : public GameControllerTest
{
protected:

    void SetUp() override
    {
        GameControllerTest::SetUp();
        // The HTTP layer's own set-up changes only the proxy (the Client's would restart the
        // layer, stopping the download worker for the rest of the process).
        HttpInit(server.Address().c_str());
        Client::Instance().SetAuthUser(User());
        Client::Instance().SetAuthorInfo(Json::Value());
        Sim().Clear();
    }
    void TearDown() override
    {
        // Dialogues and activity windows are cancelled, so that they delete themselves.
        for (int i = 0; i < 10 && Engine().CurrentWindow && Engine().CurrentWindow != &View(); i++)
        {
            ui::Window *top = Engine().CurrentWindow;
            Engine().ForwardKeyPress(KeyEscape, 0, false, false, false);
            if (Engine().CurrentWindow == top)
                Engine().CloseWindow();
        }
        Client::Instance().SetAuthUser(User());
        Client::Instance().SetAuthorInfo(Json::Value());
        controller.reset();
        // No thumbnail, avatar or profile request stays with the broker after the test.
        RequestBroker::Instance().DeliverCompleted();
        RequestBroker::Instance().Shutdown();
        HttpInit(nullptr);
        GameControllerTest::TearDown();
    }

    void LogIn(int id, const std::string &name) { Client::Instance().SetAuthUser(User(id, name, "sid", "key")); }
    void Put(int type, int x, int y) { ASSERT_GE(Sim().CreatePart(-1, x, y, type, 0), 0); }
    // A save of a simulation holding one particle of the type at (100, 100); the game's
    // simulation is left empty.
    GameSave *SaveOf(int type)
    {
        Sim().Clear();
        Sim().CreatePart(-1, 100, 100, type, 0);
        GameSave *save = Sim().SaveAll(true);
        Sim().Clear();
        return save;
    }
    // A local file "Saves/<name>" holding the save of one particle, written to disk too.
    std::unique_ptr<SaveFile> LocalFile(const std::string &name, int type)
    {
        std::unique_ptr<GameSave> save(SaveOf(type));
        const std::vector<char> bytes = save->Serialise();
        std::filesystem::create_directories("Saves");
        std::ofstream("Saves/" + name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        auto file = std::make_unique<SaveFile>("Saves/" + name);
        file->SetGameSave(new GameSave(bytes));
        return file;
    }
    // An online save holding one particle of the type.
    std::unique_ptr<SaveInfo> OnlineSave(int id, int type, const std::string &author = "maker")
    {
        auto info = std::make_unique<SaveInfo>(id, 100, 200, 3, 1, author, "A save");
        info->SetGameSave(SaveOf(type));
        return info;
    }

    // The shown error message's title and text; empty when none is showing.
    std::pair<std::string, std::string> ShownError()
    {
        auto *message = dynamic_cast<ErrorMessage *>(Engine().CurrentWindow);
        if (!message || message->GetComponentCount() < 2)
            return {};
        return {static_cast<ui::Label *>(message->GetComponent(0))->GetText(),
                static_cast<ui::Label *>(message->GetComponent(1))->GetText()};
    }
    // A window that exited on a call the test made outside any event waits for the engine
    // to delete it; with no event under way that happens at once.
    static void DeleteIfExited(ui::Window *window)
    {
        if (window->DestroyPending)
            ui::Engine::Instance().DeleteAfterEvent(window);
    }
    void Key(int key) { Engine().ForwardKeyPress(key, 0, false, false, false); }
    void Dismiss() { Key(KeyReturn); }
    // Whether a button of the game window carries the caption.
    bool ButtonShows(const std::string &caption)
    {
        for (int i = 0; i < View().GetComponentCount(); i++)
            if (auto *button = dynamic_cast<ui::Button *>(View().GetComponent(i));
                button && button->GetText() == caption)
                return true;
        return false;
    }
    static std::string ReadBytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Frames of the engine (the current window's tick) until the condition holds; the
    // downloads and tasks take their time.
    bool TickUntil(const std::function<bool()> &condition)
    {
        return condition() || StepUntil([&] { Engine().Tick(); }, condition);
    }

    FakeHttpServer server;
};
