// The fixture of the save windows (local save, upload, tags): a fresh temporary working
// directory with no preferences, the fake save server reached through the proxy setting,
// the shared engine over a striped window below, and helpers to type, click, deliver
// background thumbnails and read the dialogue on top.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/http/HttpClient.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"

// A full-frame window of coloured bands standing for the game beneath the dialogues.
class StripedScene : public ui::Window
{
public:
    StripedScene() : ui::Window({0, 0}, {WINDOWW, WINDOWH}) {}
    void OnDraw() override
    {
        for (int i = 0; i < 16; i++)
            GetCanvas()->FillRect(i * 101, 0, 101, WINDOWH, 30 + i * 8, 60, 90 - i * 4, 255);
    }
};

class SaveWindowsTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        Client::Instance().ReloadPreferences();
        Client::Instance().SetProxy(server.Address());
        Client::Instance().SetAuthUser(User());
        engine.ShowWindow(&scene);
        engine.Draw();
        engine.ForwardMouseMove(5, 5);
    }
    void TearDown() override
    {
        // Whatever is still open above the scene goes, its callbacks with it.
        while (engine.CurrentWindow && engine.CurrentWindow != &scene)
        {
            ui::Window *window = engine.CurrentWindow;
            engine.CloseWindow();
            delete window;
        }
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
        std::filesystem::remove(folder / "silt.pref");
        Client::Instance().ReloadPreferences();
        std::filesystem::current_path(previousDirectory);
        ToolkitTest::TearDown();
    }

    ui::Window *Current() const { return engine.CurrentWindow; }
    void Key(int key, int character = -1)
    {
        const std::uint16_t c = std::uint16_t(character < 0 ? key : character);
        engine.ForwardKeyPress(key, c, false, false, false);
        engine.ForwardKeyRelease(key, c, false, false, false);
    }
    void TypeText(const std::string &text)
    {
        for (char c : text)
            Key(static_cast<unsigned char>(c));
    }
    // A frame passes first, as between two clicks of a person (a window's dispatch stays
    // cut short until the next tick once its component list has changed).
    void Click(int x, int y)
    {
        engine.Tick();
        engine.ForwardMouseMove(x, y);
        engine.ForwardMouseDown(x, y, 1);
        engine.ForwardMouseUp(x, y, 1);
    }
    // A click on the middle of a component of the current window.
    void ClickOn(const ui::Component *component)
    {
        const ui::Point at = component->ScreenPosition() + ui::Point(component->Size.X / 2, component->Size.Y / 2);
        Click(at.X, at.Y);
    }
    // Delivers the request broker's results until the condition holds (within the bound
    // against a hang).
    bool DeliverUntil(const std::function<bool()> &condition)
    {
        return condition() || StepUntil([] { RequestBroker::Instance().DeliverCompleted(); }, condition);
    }
    // Ticks the engine until the condition holds (within the bound against a hang).
    bool TickUntil(const std::function<bool()> &condition)
    {
        return condition() || StepUntil([&] { engine.Tick(); }, condition);
    }

    // The title and message of the error, confirmation or information dialogue on top;
    // empty texts when the current window is none of them.
    std::string DialogueTitle() const
    {
        if (!IsDialogue())
            return "";
        // The title is the dialogue's first label of its own (the message may be in a panel).
        for (ui::Component *component : Current()->Components)
            if (auto *label = dynamic_cast<ui::Label *>(component))
                return label->GetText();
        return "";
    }
    std::string DialogueMessage() const
    {
        if (dynamic_cast<ErrorMessage *>(Current()))
            return static_cast<ui::Label *>(Current()->GetComponent(1))->GetText();
        if (dynamic_cast<ConfirmPrompt *>(Current()) || dynamic_cast<InformationMessage *>(Current()))
            for (ui::Component *component : Current()->Components)
                if (auto *panel = dynamic_cast<ui::ScrollPanel *>(component))
                    return static_cast<ui::Label *>(panel->GetChild(0))->GetText();
        return "";
    }
    bool IsDialogue() const
    {
        return dynamic_cast<ErrorMessage *>(Current()) || dynamic_cast<ConfirmPrompt *>(Current()) ||
               dynamic_cast<InformationMessage *>(Current());
    }

    // A save of 100 by 50 cells (400 by 200 pixels): a heap of dust beside a pool of water.
    static std::unique_ptr<GameSave> SmallSave()
    {
        auto save = std::make_unique<GameSave>(100, 50);
        int count = 0;
        for (int y = 100; y < 200; y++)
            for (int x = 0; x < 400; x++)
            {
                const bool dust = x < 200 && y - 100 > std::abs(x - 100);
                const bool water = x >= 220 && y >= 160;
                if (!dust && !water)
                    continue;
                Particle &particle = save->particles[count++];
                particle.type = dust ? PT_DUST : PT_WATR;
                particle.x = float(x);
                particle.y = float(y);
                particle.temp = 300;
            }
        save->particlesCount = count;
        return save;
    }

    static void LogIn(const std::string &name, int elevation = User::ElevationNone)
    {
        Client::Instance().SetAuthUser(User(5, name, "sid", "skey", elevation));
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    FakeHttpServer server;
    StripedScene scene;
};
