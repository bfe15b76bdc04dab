/*
 * Gives the options window one interface to settings that are stored in several places. Getters
 * read the live value and no copy is kept here, so a notified view sees what the simulation,
 * engine or preferences really hold. A setter writes first and notifies last; notifying earlier
 * would show the old value.
 */
#include "screens/options/OptionsModel.h"

#include "client/Client.h"
#include "screens/game/GameModel.h"
#include "screens/options/OptionsView.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

// The simulation pointer is fetched once, so this model relies on the game model keeping the same
// Simulation for as long as the options screen exists.
OptionsModel::OptionsModel(GameModel *gameModel) : gameModel(gameModel), sim(gameModel->GetSimulation()) {}

void OptionsModel::AddObserver(OptionsView *observer)
{
    observers.push_back(observer);
    // Without this first call the view's boxes and lists would not show the current settings until
    // something changed.
    observer->NotifySettingsChanged(this);
}

void OptionsModel::NotifySettingsChanged()
{
    for (OptionsView *observer : observers)
        observer->NotifySettingsChanged(this);
}

bool OptionsModel::GetHeatSimulation() const
{
    // The stored flag has the opposite sense: legacyEnable 0 means heat simulation is on, so both
    // the getter and the setter invert it.
    return sim->legacyEnable == 0;
}

void OptionsModel::SetHeatSimulation(bool state)
{
    sim->legacyEnable = state ? 0 : 1;
    NotifySettingsChanged();
}

bool OptionsModel::GetAmbientHeatSimulation() const
{
    return sim->aheatEnable != 0;
}

void OptionsModel::SetAmbientHeatSimulation(bool state)
{
    sim->aheatEnable = state ? 1 : 0;
    NotifySettingsChanged();
}

bool OptionsModel::GetNewtonianGravity() const
{
    // Read from the gravity object itself, so the box follows what starting or stopping the thread
    // did to it.
    return sim->newtonianGravity->enabled != 0;
}

void OptionsModel::SetNewtonianGravity(bool state)
{
    if (state)
        sim->newtonianGravity->StartThread();
    else
        sim->newtonianGravity->StopThread();
    NotifySettingsChanged();
}

bool OptionsModel::GetWaterEqualisation() const
{
    return sim->waterEEnabled != 0;
}

void OptionsModel::SetWaterEqualisation(bool state)
{
    sim->waterEEnabled = state ? 1 : 0;
    NotifySettingsChanged();
}

int OptionsModel::GetAirMode() const
{
    return sim->air->airMode;
}

void OptionsModel::SetAirMode(int airMode)
{
    sim->air->airMode = airMode;
    NotifySettingsChanged();
}

int OptionsModel::GetGravityMode() const
{
    return sim->gravityMode;
}

void OptionsModel::SetGravityMode(int gravityMode)
{
    sim->gravityMode = gravityMode;
    NotifySettingsChanged();
}

int OptionsModel::GetEdgeMode() const
{
    return gameModel->GetSimulation()->edgeMode;
}

void OptionsModel::SetEdgeMode(int edgeMode)
{
    // Written through the game model, unlike the air and gravity modes, because changing the edge
    // involves more than storing the number; the getter can still read the simulation directly.
    gameModel->SetEdgeMode(edgeMode);
    NotifySettingsChanged();
}

bool OptionsModel::GetScale() const
{
    return ui::Engine::Instance().Scale == 2;
}

void OptionsModel::SetScale(bool doubleSize)
{
    const int scale = doubleSize ? 2 : 1;
    // The engine's value takes effect in this session, and the preference records the same number,
    // 1 or 2. Full screen and fast quit are written in the same pair.
    ui::Engine::Instance().Scale = scale;
    Client::Instance().SetPref("Scale", scale);
    NotifySettingsChanged();
}

bool OptionsModel::GetFullscreen() const
{
    return ui::Engine::Instance().Fullscreen;
}

void OptionsModel::SetFullscreen(bool fullscreen)
{
    ui::Engine::Instance().Fullscreen = fullscreen;
    Client::Instance().SetPref("Fullscreen", fullscreen);
    NotifySettingsChanged();
}

bool OptionsModel::GetFastQuit() const
{
    return ui::Engine::Instance().FastQuit;
}

void OptionsModel::SetFastQuit(bool fastQuit)
{
    ui::Engine::Instance().FastQuit = fastQuit;
    Client::Instance().SetPref("FastQuit", fastQuit);
    NotifySettingsChanged();
}

bool OptionsModel::GetShowAvatars() const
{
    // The preferences are the only place this setting lives; true is the value to use when none
    // has been stored.
    return Client::Instance().GetPrefBool("ShowAvatars", true);
}

void OptionsModel::SetShowAvatars(bool showAvatars)
{
    Client::Instance().SetPref("ShowAvatars", showAvatars);
    NotifySettingsChanged();
}
