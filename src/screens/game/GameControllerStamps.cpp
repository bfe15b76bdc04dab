// Stamps, the clipboard and placing saves: areas of the simulation saved as stamps or
// into the clipboard, the save being placed moved, turned and pasted back, and the stamp
// browser whose choice becomes the save being placed.
#include <ctime>
#include <memory>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "screens/ControllerCallback.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/stamps/LocalBrowserController.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"
#include "ui/dialogues/ErrorMessage.h"

// Run when the stamp browser exits: its choice becomes the save being placed.
class GameController::StampsCallback : public ControllerCallback
{
public:
    explicit StampsCallback(GameController *controller) : controller(controller) {}

    void ControllerExit() override
    {
        // Null when no stamp was chosen; the save being placed then stays as it was.
        SaveFile *file = controller->localBrowser->GetOpenedStamp();
        if (!file)
            return;
        // The error is tested first, so a stamp that failed to load is reported and not moved to
        // the front.
        if (!file->GetError().empty())
            new ErrorMessage("Error loading stamp", file->GetError());
        else if (controller->localBrowser->GetMoveToFront())
            Client::Instance().MoveStampToFront(file->GetFilename());
        // A stamp that failed to load has no save, which ends placing.
        controller->LoadStamp(file->GetGameSave());
    }

private:
    GameController *controller;
};

namespace
{
// Both callers pass the model's own copy after SetPlaceSave, so the clipboard's save or the stamp
// file's save is not the one expanded. The null test covers a stamp without a save.
void ExpandWhenCollapsed(GameSave *save)
{
    if (save && save->Collapsed())
        save->Expand();
}
} // namespace

// Gives the new stamp's name, or an empty string after either failure, when an error message has
// already been shown.
std::string GameController::StampRegion(ui::Point point1, ui::Point point2, bool includePressure)
{
    // The save is deleted on return, so AddStamp is merely lent it.
    std::unique_ptr<GameSave> save(
        gameModel->GetSimulation()->SaveArea(point1.X, point1.Y, point2.X, point2.Y, includePressure));
    if (!save)
    {
        new ErrorMessage("Could not create stamp", "Error generating save file");
        return "";
    }
    // Set before AddStamp, so that the stamp is stored with the pause state.
    save->paused = gameModel->GetPaused();
    const std::string name = Client::Instance().AddStamp(save.get());
    if (name.empty())
        new ErrorMessage("Could not create stamp", "Error serializing save file");
    return name;
}

void GameController::CopyRegion(ui::Point point1, ui::Point point2, bool includePressure)
{
    // Not deleted here, because SetClipboard takes the save over at the end.
    GameSave *save =
        gameModel->GetSimulation()->SaveArea(point1.X, point1.Y, point2.X, point2.Y, includePressure);
    // A failed save leaves the previous clipboard in place, without a message.
    if (!save)
        return;
    Client &client = Client::Instance();
    Json::Value record(Json::objectValue);
    record["type"] = "clipboard";
    record["username"] = client.GetAuthUser().Username;
    record["date"] = Json::Int64(std::time(nullptr));
    // The record is completed before it is assigned to the save's authors below.
    client.AddAuthorInfoToSave(record);
    save->authors = record;
    save->paused = gameModel->GetPaused();
    gameModel->SetClipboard(save);
}

void GameController::CutRegion(ui::Point point1, ui::Point point2, bool includePressure)
{
    // The copy has to come first, or the clipboard would receive the emptied area.
    CopyRegion(point1, point2, includePressure);
    // SaveArea takes two corners but ClearArea a corner and a size: from (10, 20) to (50, 80) it
    // is given 40 by 60. A point2 left of or above point1 would make the size negative.
    gameModel->GetSimulation()->ClearArea(point1.X, point1.Y, point2.X - point1.X, point2.Y - point1.Y);
}

bool GameController::LoadClipboard()
{
    if (!gameModel->GetClipboard())
        return false;
    // The model places a copy, so moving, turning or expanding it leaves the clipboard ready for
    // another paste.
    gameModel->SetPlaceSave(gameModel->GetClipboard());
    ExpandWhenCollapsed(gameModel->GetPlaceSave());
    return true;
}

void GameController::LoadStamp(GameSave *stamp)
{
    gameModel->SetPlaceSave(stamp);
    ExpandWhenCollapsed(gameModel->GetPlaceSave());
}

void GameController::TranslateSave(ui::Point offset)
{
    GameSave *save = gameModel->GetPlaceSave();
    if (!save)
        return;
    // The identity matrix keeps the orientation, so the offset alone acts.
    save->Transform(MakeMatrix(1, 0, 0, 1), MakeVector(float(offset.X), float(offset.Y)));
    // This is the model's own save, changed in place; passing it back makes no copy and just tells
    // the views.
    gameModel->SetPlaceSave(save);
}

void GameController::TransformSave(Matrix2 transform)
{
    GameSave *save = gameModel->GetPlaceSave();
    if (!save)
        return;
    // The reverse of TranslateSave: the matrix acts and the offset is zero.
    save->Transform(transform, MakeVector(0, 0));
    gameModel->SetPlaceSave(save);
}

void GameController::PlaceSave(ui::Point position, bool includePressure)
{
    GameSave *save = gameModel->GetPlaceSave();
    if (!save)
        return;
    // Taken before the simulation changes, so the history holds the state from before the paste.
    HistorySnapshot();
    // A true result means the save did not load, so neither its pause state nor its authors are
    // taken over.
    if (gameModel->GetSimulation()->LoadSaveAt(position.X, position.Y, save, includePressure))
        return;
    // A save stored paused pauses the game; pasting never unpauses.
    gameModel->SetPaused(gameModel->GetPaused() || save->paused);
    Client::Instance().MergeAuthorInfo(save->authors);
}

void GameController::OpenStamps()
{
    // The browser is not deleted in StampsCallback, which still reads the chosen stamp from it;
    // the old one goes when the next is opened.
    delete localBrowser;
    localBrowser = new LocalBrowserController(new StampsCallback(this));
    ui::Engine::Instance().ShowWindow(localBrowser->GetView());
}
