// Game window tests: the real controller, model and view over the suite's Canvas, the
// view shown on the engine and driven through its Forward calls, in a fresh working
// folder with no preferences and nobody logged in. The fixture may set the pointer and
// the modes the view's other parts own, and put an open save or a save being placed
// into the model.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/QuickOption.h"
#include "screens/game/SplitButton.h"
#include "screens/game/ToolButton.h"
#include "ui/Button.h"
#include "ui/ToolkitFixture.h"

class GameViewTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        // An empty preferences file: not a first run, so the first frame asks nothing.
        TempFolder::Write("silt.pref", "{}");
        Client::Instance().ReloadPreferences();
        Client::Instance().SetAuthUser(User());
        controller = std::make_unique<GameController>();
        view = controller->GetView();
        model = controller->GetModel();
        engine.ShowWindow(view);
        MoveTo(800, 450);
        engine.Tick(); // clears what the first notifications held up
    }
    void TearDown() override
    {
        // The open save is the test's; the model only borrows it.
        model->currentSave = nullptr;
        model->currentFile = nullptr;
        controller.reset();
        Client::Instance().SetAuthUser(User());
        for (const std::string &identifier : Favorite::Ref().GetFavoritesList())
            Favorite::Ref().RemoveFavorite(identifier);
        std::filesystem::current_path(previousDirectory);
        ToolkitTest::TearDown();
    }

    // --- The parts of the view and the model owned elsewhere ---
    void SetMouse(ui::Point point) { view->currentMouse = point; }
    void SetMouseDown(bool down) { view->isMouseDown = down; }
    int SelectMode() const { return view->selectMode; }
    int IntroText() const { return view->introText; }
    ui::Point SelectPoint2() const { return view->selectPoint2; }
    // The model shows the save as its open one; the test keeps it.
    void OpenSave(SaveInfo *save)
    {
        model->currentFile = nullptr;
        model->currentSave = save;
        view->NotifySaveChanged(model);
    }
    // The same without telling the view, which hears of it with the next user change.
    void HoldSave(SaveInfo *save) { model->currentSave = save; }
    void OpenFile(SaveFile *file)
    {
        model->currentSave = nullptr;
        model->currentFile = file;
        view->NotifySaveChanged(model);
    }
    void CloseSave()
    {
        model->currentSave = nullptr;
        model->currentFile = nullptr;
        view->NotifySaveChanged(model);
    }
    // The model takes the save to place.
    void PlaceSave(GameSave *save)
    {
        delete model->placeSave;
        model->placeSave = save;
        view->NotifyPlaceSaveChanged(model);
    }

    // The model's options replaced by these, freshly made as the model makes its own: the
    // old ones go with their listeners, the view hears of the list and the options report.
    void ReplaceQuickOptions(std::vector<QuickOption *> options)
    {
        for (QuickOption *option : model->quickOptions)
            delete option;
        model->quickOptions = std::move(options);
        view->NotifyQuickOptionsChanged(model);
        model->UpdateQuickOptions();
    }

    // --- Events through the engine, frame coordinates ---
    void MoveTo(int x, int y) { engine.ForwardMouseMove(x, y); }
    void Click(int x, int y, int button = 1)
    {
        MoveTo(x, y);
        engine.ForwardMouseDown(x, y, button);
        engine.ForwardMouseUp(x, y, button);
        // A rebuilt widget list holds the window's component loops until a tick.
        engine.Tick();
    }
    // Logs in through the Client, which tells the controller and the model.
    void LogIn(int id, const std::string &name) { Client::Instance().SetAuthUser(User(id, name, "sid", "key")); }

    static std::tuple<int, int, int> Rgb(int x, int y)
    {
        const Pixel p = At(x, y);
        return {PixR(p), PixG(p), PixB(p)};
    }
    // The index of the component in the window's list, -1 when it is not there.
    int IndexOf(const ui::Component *component) const
    {
        for (int i = 0; i < view->GetComponentCount(); i++)
            if (view->GetComponent(i) == component)
                return i;
        return -1;
    }
    // The tool button standing for the identifier, or null.
    ToolButton *ToolButtonOf(const std::string &identifier) const
    {
        for (ToolButton *button : view->toolButtons)
            if (button->toolIdentifier == identifier)
                return button;
        return nullptr;
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<GameController> controller;
    GameView *view = nullptr;
    GameModel *model = nullptr;
};
