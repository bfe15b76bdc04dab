#include "screens/game/GameController.h"

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

GameController::GameController()
    : gameView(nullptr), gameModel(nullptr), slotElements{PT_DUST, PT_NONE}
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

void GameController::DrawPoint(int slot, int x, int y)
{
    gameModel->GetSimulation()->CreatePartsBrush(x, y, slotElements[slot], gameModel->GetBrush(), -1);
}

void GameController::DrawLine(int slot, int x1, int y1, int x2, int y2)
{
    gameModel->GetSimulation()->CreatePartLineBrush(x1, y1, x2, y2, slotElements[slot],
                                                    gameModel->GetBrush(), -1);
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
