// The game's current save from the controller's side: loading one without an undo step,
// reloading and clearing with one, saving the simulation to a local file (through the
// name dialogue or straight over the current file), uploading it, and voting on the
// current online save.
#include <ctime>
#include <memory>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameModelException.h"
#include "screens/localsave/FileSavedCallback.h"
#include "screens/localsave/LocalSaveActivity.h"
#include "screens/upload/ServerSaveActivity.h"
#include "simulation/Simulation.h"
#include "ui/dialogues/ErrorMessage.h"

void GameController::LoadSaveFile(SaveFile *file)
{
    gameModel->SetSaveFile(file);
}

void GameController::LoadSave(SaveInfo *save)
{
    gameModel->SetSave(save);
}

void GameController::ReloadSim()
{
    // The model's own record is handed back: it loads its save again.
    if (SaveInfo *save = gameModel->GetSave(); save && save->GetGameSave())
    {
        HistorySnapshot();
        gameModel->SetSave(save);
    }
    else if (SaveFile *file = gameModel->GetSaveFile(); file && file->GetGameSave())
    {
        HistorySnapshot();
        gameModel->SetSaveFile(file);
    }
}

void GameController::ClearSim()
{
    HistorySnapshot();
    gameModel->SetSave(nullptr);
    gameModel->ClearSimulation();
}

GameSave *GameController::SaveSimulation()
{
    GameSave *save = gameModel->GetSimulation()->SaveAll(true);
    if (!save)
    {
        new ErrorMessage("Error", "Unable to build save.");
        return nullptr;
    }
    save->paused = gameModel->GetPaused();
    return save;
}

void GameController::OpenLocalSaveWindow(bool asCurrent)
{
    // The written file becomes current: the simulation and its authorship reload from it.
    class LocalSaveCallback : public FileSavedCallback
    {
    public:
        explicit LocalSaveCallback(GameModel *model) : model(model) {}
        void FileSaved(SaveFile *file) override { model->SetSaveFile(file); }

    private:
        GameModel *model;
    };

    GameSave *save = SaveSimulation();
    if (!save)
        return;
    SaveFile *current = gameModel->GetSaveFile();
    // The record owns the save from here on.
    SaveFile file("");
    if (current)
    {
        file.SetFilename(current->GetFilename());
        file.SetDisplayName(current->GetDisplayName());
    }
    file.SetGameSave(save);

    if (!asCurrent || !current)
    {
        new LocalSaveActivity(file, new LocalSaveCallback(gameModel)); // shows and deletes itself
        return;
    }

    // The current file is written over without asking.
    Client &client = Client::Instance();
    const std::string path = file.GetFilename();
    Json::Value record(Json::objectValue);
    record["type"] = "localsave";
    record["username"] = client.GetAuthUser().Username;
    record["title"] = path;
    record["date"] = Json::Int64(std::time(nullptr));
    client.AddAuthorInfoToSave(record);
    save->authors = record;
    // The file becomes current, and the simulation and its authorship come from the save
    // just made.
    gameModel->SetSaveFile(&file);

    client.MakeDirectory("Saves");
    const std::vector<char> bytes = save->Serialise();
    if (bytes.empty())
    {
        new ErrorMessage("Error", "Unable to serialize game data.");
        return;
    }
    // Written beside the file and renamed over it: a failed write leaves it as it was.
    if (client.WriteFile(bytes, path))
        new ErrorMessage("Error", "Unable to write save file.");
    else
        gameModel->SetInfoTip("Saved Successfully");
}

void GameController::OpenSaveWindow()
{
    // The uploaded save becomes current, already voted up once by its author.
    class SaveUploadedCallback : public ServerSaveActivity::SaveUploadedCallback
    {
    public:
        explicit SaveUploadedCallback(GameModel *model) : model(model) {}
        void SaveUploaded(SaveInfo save) override
        {
            save.SetVote(1);
            save.SetVotesUp(1);
            model->SetSave(&save);
        }

    private:
        GameModel *model;
    };

    const User user = gameModel->GetUser();
    if (!user.UserID)
    {
        new ErrorMessage("Error", "You need to login to upload saves.");
        return;
    }
    GameSave *save = SaveSimulation();
    if (!save)
        return;
    SaveInfo *current = gameModel->GetSave();
    SaveInfo info = current ? SaveInfo(*current) : SaveInfo(0, 0, 0, 0, 0, user.Username, "");
    info.SetGameSave(save);
    new ServerSaveActivity(info, new SaveUploadedCallback(gameModel)); // shows and deletes itself
}

void GameController::SaveAsCurrent()
{
    // The save as the server now has it becomes current.
    class SaveUploadedCallback : public ServerSaveActivity::SaveUploadedCallback
    {
    public:
        explicit SaveUploadedCallback(GameModel *model) : model(model) {}
        void SaveUploaded(SaveInfo save) override { model->SetSave(&save); }

    private:
        GameModel *model;
    };

    const User user = gameModel->GetUser();
    SaveInfo *current = gameModel->GetSave();
    if (current && user.UserID && user.Username == current->GetUserName())
    {
        // One's own save goes up again without the dialogue.
        GameSave *save = SaveSimulation();
        if (!save)
            return;
        SaveInfo info(*current);
        info.SetGameSave(save);
        new ServerSaveActivity(info, true, new SaveUploadedCallback(gameModel));
    }
    else if (user.UserID)
        OpenSaveWindow();
    else
        new ErrorMessage("Error", "You need to login to upload saves.");
}

void GameController::Vote(int direction)
{
    // Only an online save with an id, a logged-in user and no vote given yet.
    SaveInfo *save = gameModel->GetSave();
    if (!save || gameModel->GetUser().UserID == 0 || save->GetID() == 0 || save->GetVote() != 0)
        return;
    try
    {
        gameModel->SetVote(direction);
    }
    catch (const GameModelException &error)
    {
        new ErrorMessage("Error while voting", error.what());
    }
}
