#include "screens/game/GameModel.h"

#include "graphics/Renderer.h"
#include "screens/game/EllipseBrush.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

GameModel::GameModel(Canvas *canvas)
    : simulation(std::make_unique<Simulation>()),
      renderer(std::make_unique<Renderer>(canvas, simulation.get())),
      brush(std::make_unique<EllipseBrush>(ui::Point(4, 4))), slotElements{PT_DUST, PT_NONE}
{
}

GameModel::~GameModel() = default;
