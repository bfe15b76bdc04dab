/*
 * Connects the quick-option buttons to settings held by the renderer and the simulation. The
 * options keep no copy of a setting: GetToggle reads it through the model on each call, so it also
 * reflects changes made elsewhere. Perform flips the setting, either directly or through a model
 * setter, and does not call Update itself.
 */
#include "screens/game/QuickOptions.h"

#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

// In the descriptions, byte 8 and 'g' ("\bg") show the rest, the shortcut, in grey.

SandEffectOption::SandEffectOption(GameModel *m) : QuickOption("P", "Sand effect", m, Toggle) {}

bool SandEffectOption::GetToggle()
{
    return m->GetSimulation()->prettyPowder != 0;
}

void SandEffectOption::Perform()
{
    Simulation *sim = m->GetSimulation();
    // Any non-zero value counts as on and goes to 0; from 0 it goes to 1.
    sim->prettyPowder = sim->prettyPowder ? 0 : 1;
}

DrawGravOption::DrawGravOption(GameModel *m)
    : QuickOption("G", "Draw gravity field \bg(ctrl+g)", m, Toggle)
{
}

bool DrawGravOption::GetToggle()
{
    return m->GetRenderer()->gravityFieldEnabled;
}

void DrawGravOption::Perform()
{
    Renderer *ren = m->GetRenderer();
    // The old state is kept because the tip is chosen after the flag has been flipped.
    const bool wasOn = ren->gravityFieldEnabled;
    ren->gravityFieldEnabled = !wasOn;
    m->SetInfoTip(wasOn ? "Gravity Grid: Off" : "Gravity Grid: On");
}

DecorationsOption::DecorationsOption(GameModel *m)
    : QuickOption("D", "Draw decorations \bg(ctrl+b)", m, Toggle)
{
}

bool DecorationsOption::GetToggle()
{
    return m->GetRenderer()->decorationsEnabled != 0;
}

void DecorationsOption::Perform()
{
    // Goes through the model's setter with the inverted state instead of writing the renderer's
    // flag here.
    m->SetDecoration(!m->GetRenderer()->decorationsEnabled);
}

NGravityOption::NGravityOption(GameModel *m)
    : QuickOption("N", "Newtonian Gravity \bg(n)", m, Toggle)
{
}

bool NGravityOption::GetToggle()
{
    return m->GetSimulation()->newtonianGravity->enabled != 0;
}

void NGravityOption::Perform()
{
    // The enabled flag is read here but not written; switching is left to the thread calls, and
    // GetToggle reports whatever the flag then says.
    NewtonianGravity *gravity = m->GetSimulation()->newtonianGravity;
    if (gravity->enabled)
    {
        gravity->StopThread();
        m->SetInfoTip("Newtonian Gravity: Off");
    }
    else
    {
        gravity->StartThread();
        m->SetInfoTip("Newtonian Gravity: On");
    }
}

AHeatOption::AHeatOption(GameModel *m) : QuickOption("A", "Ambient heat \bg(u)", m, Toggle) {}

bool AHeatOption::GetToggle()
{
    return m->GetSimulation()->aheatEnable != 0;
}

void AHeatOption::Perform()
{
    m->SetAHeatEnable(!m->GetSimulation()->aheatEnable);
}

ConsoleShowOption::ConsoleShowOption(GameModel *m, GameController *c)
    : QuickOption("C", "Show Console \bg(~)", m, Toggle), c(c)
{
}

void ConsoleShowOption::Perform()
{
    // Needs the controller, not the model, because there is no setting to flip.
    c->ShowConsole();
}
