// The game model's current save: loading an online save or a local file into the
// simulation with its modes and authorship, clearing the simulation, the save being
// placed and voting on the open online save.
#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameModelException.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

namespace
{
// An authorship "id" that stands for no online save yet.
bool UnsetSaveID(const Json::Value &id)
{
    return id.isNull() || (id.isIntegral() && (id.asLargestInt() == 0 || id.asLargestInt() == -1));
}

// The record of an online save: completed with the save's own details.
Json::Value CompletedSaveAuthors(Json::Value authors, SaveInfo &save)
{
    if (authors.size())
    {
        if (!authors.isMember("id") || UnsetSaveID(authors["id"]))
            authors["id"] = save.GetID();
        return authors;
    }
    authors = Json::Value(Json::objectValue);
    authors["type"] = "save";
    authors["id"] = save.GetID();
    authors["username"] = save.GetUserName();
    authors["title"] = save.GetName();
    authors["description"] = save.GetDescription();
    authors["published"] = (int)save.GetPublished();
    authors["date"] = save.updatedDate;
    return authors;
}
} // namespace

void GameModel::CopySaveOptions(GameSave *save)
{
    // Loading pauses a running game for a paused save but never unpauses.
    SetPaused(GetPaused() || save->paused);
    sim->gravityMode = save->gravityMode;
    sim->air->airMode = save->airMode;
    // The border follows the save; the preference in edgeMode stays as it is.
    sim->edgeMode = save->edgeMode;
    sim->legacyEnable = save->legacyEnable;
    sim->waterEEnabled = save->waterEEnabled;
    sim->aheatEnable = save->aheatEnable;
}

bool GameModel::LoadIntoSimulation(GameSave *save)
{
    sim->Clear();
    ren->ClearAccumulation();
    return sim->LoadSave(save, true) == 0;
}

void GameModel::SetSave(SaveInfo *save)
{
    if (save != currentSave)
    {
        delete currentSave;
        currentSave = save ? new SaveInfo(*save) : nullptr;
    }
    delete currentFile;
    currentFile = nullptr;

    if (currentSave && currentSave->GetGameSave())
    {
        GameSave *gameSave = currentSave->GetGameSave();
        CopySaveOptions(gameSave);
        if (gameSave->gravityEnable)
            sim->newtonianGravity->StartThread();
        else
            sim->newtonianGravity->StopThread();
        if (LoadIntoSimulation(gameSave))
            Client::Instance().SetAuthorInfo(CompletedSaveAuthors(gameSave->authors, *currentSave));
    }
    NotifySaveChanged();
    UpdateQuickOptions();
}

void GameModel::SetSaveFile(SaveFile *file)
{
    if (file != currentFile)
    {
        delete currentFile;
        currentFile = file ? new SaveFile(*file) : nullptr;
    }
    delete currentSave;
    currentSave = nullptr;

    if (file && file->GetGameSave())
    {
        GameSave *gameSave = file->GetGameSave();
        CopySaveOptions(gameSave);
        // Started or stopped only on a change, so a running field is kept.
        NewtonianGravity &gravity = *sim->newtonianGravity;
        if (gameSave->gravityEnable && !gravity.enabled)
            gravity.StartThread();
        else if (!gameSave->gravityEnable && gravity.enabled)
            gravity.StopThread();
        if (LoadIntoSimulation(gameSave))
            Client::Instance().SetAuthorInfo(gameSave->authors);
    }
    NotifySaveChanged();
    UpdateQuickOptions();
}

void GameModel::ClearSimulation()
{
    sim->gravityMode = 0;
    sim->air->airMode = 0;
    sim->legacyEnable = 0;
    sim->waterEEnabled = 0;
    sim->ApplyEdgeMode(edgeMode);
    sim->Clear();
    ren->ClearAccumulation();
    Client::Instance().ClearAuthorInfo();
    NotifySaveChanged();
    UpdateQuickOptions();
}

void GameModel::SetPlaceSave(GameSave *save)
{
    if (save != placeSave)
    {
        delete placeSave;
        placeSave = save ? new GameSave(*save) : nullptr;
    }
    NotifyPlaceSaveChanged();
}

void GameModel::SetVote(int direction)
{
    if (!currentSave)
        return;
    Client &client = Client::Instance();
    if (client.ExecVote(currentSave->GetID(), direction))
        throw GameModelException("Could not vote: " + client.GetLastError());
    currentSave->SetVote(direction);
    NotifySaveChanged();
}
