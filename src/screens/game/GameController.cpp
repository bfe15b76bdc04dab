#include "screens/game/GameController.h"

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Tool.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

GameController::GameController()
    : gameView(nullptr), gameModel(nullptr)
{
    gameView = new GameView(this);
    gameModel = new GameModel();
    gameModel->AddObserver(gameView);
}

GameController::~GameController()
{
    delete currentFile;
    delete currentSave;
    delete gameModel;
    delete gameView;
}

void GameController::Update()
{
    Simulation *sim = gameModel->GetSimulation();
    sim->BeginFrame();
    if (!sim->paused || sim->framerender)
    {
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }
}

void GameController::RenderFrame()
{
    Renderer *renderer = gameModel->GetRenderer();
    renderer->ClearScreen();
    renderer->RenderSimulation();
    renderer->FinishFrame();
}

Tool *GameController::StrokeTool(int slot)
{
    Tool *tool = gameModel->GetActiveTool(slot);
    if (tool)
        tool->SetStrength(gameModel->GetToolStrength());
    return tool;
}

void GameController::DrawPoint(int slot, int x, int y)
{
    if (Tool *tool = StrokeTool(slot))
        tool->Draw(gameModel->GetSimulation(), gameModel->GetBrush(), ui::Point(x, y));
}

void GameController::DrawLine(int slot, int x1, int y1, int x2, int y2)
{
    if (Tool *tool = StrokeTool(slot))
        tool->DrawLine(gameModel->GetSimulation(), gameModel->GetBrush(), ui::Point(x1, y1), ui::Point(x2, y2), true);
}

void GameController::LoadSaveFile(SaveFile *file)
{
    delete currentFile;
    currentFile = new SaveFile(*file);
    Simulation *sim = gameModel->GetSimulation();
    sim->Clear();
    sim->LoadSave(currentFile->GetGameSave(), true);
}

void GameController::LoadSave(SaveInfo *save)
{
    delete currentSave;
    currentSave = new SaveInfo(*save);
    Simulation *sim = gameModel->GetSimulation();
    sim->Clear();
    sim->LoadSave(currentSave->GetGameSave(), true);
}

void GameController::OpenSavePreview(int saveID, int saveDate, bool instantOpen)
{
    lastSavePreviewRequest = {saveID, saveDate, instantOpen};
    hasSavePreviewRequest = true;
}

void GameController::ResetSpark()
{
    Simulation *sim = gameModel->GetSimulation();
    for (int i = 0; i < NPART; i++)
    {
        Particle &part = sim->parts[i];
        if (part.type != PT_SPRK)
            continue;
        // A ctype of 0 would leave a taken slot that reads as free, so it is removed too.
        if (part.ctype > 0 && part.ctype < PT_NUM && sim->elements[part.ctype].Enabled)
        {
            part.type = part.ctype;
            part.life = 0;
            part.ctype = 0;
        }
        else
            sim->KillPart(i);
    }
    for (auto &channel : sim->wireless)
        channel[0] = channel[1] = 0;
}
