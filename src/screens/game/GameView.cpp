/*
 * Passes window events on to the controller: ticks update, draws render, and a press with its
 * moves paints a stroke. strokeSlot holds the slot being painted, or -1 between strokes, and lastX
 * and lastY let each move continue from the previous point.
 */
#include "screens/game/GameView.h"

#include "screens/game/GameController.h"
#include "simulation/SimulationConfig.h"

namespace
{
// The slot of a mouse button: left paints slot 0, right slot 1; others paint nothing.
int SlotOfButton(int button)
{
    switch (button)
    {
    case 1:
        return 0;
    case 3:
        return 1;
    default:
        return -1;
    }
}
} // namespace

GameView::GameView(GameController *controller)
    : ui::Window(ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH)), controller(controller)
{
}

void GameView::OnTick(float)
{
    controller->Update();
}

void GameView::OnDraw()
{
    controller->RenderFrame();
}

void GameView::OnMouseDown(int x, int y, int button)
{
    if (!InArea(x, y))
        return;
    strokeSlot = SlotOfButton(button);
    if (strokeSlot < 0)
        return;
    lastX = x;
    lastY = y;
    // Start and end coincide, so a click without movement still paints.
    controller->DrawPoints(strokeSlot, ui::Point(x, y), ui::Point(x, y), false);
}

void GameView::OnMouseMove(int x, int y, int, int)
{
    if (strokeSlot < 0)
        return;
    controller->DrawPoints(strokeSlot, ui::Point(lastX, lastY), ui::Point(x, y), true);
    lastX = x;
    lastY = y;
}

void GameView::OnMouseUp(int, int, int)
{
    strokeSlot = -1;
}

void GameView::OnBlur()
{
    // The release may go elsewhere once focus is lost, so the stroke ends here.
    strokeSlot = -1;
}
