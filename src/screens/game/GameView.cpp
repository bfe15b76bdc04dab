#include "screens/game/GameView.h"

#include "screens/game/GameController.h"
#include "simulation/SimulationConfig.h"

GameView::GameView(GameController *controller)
    : ui::Window(ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH)), controller(controller)
{
}
