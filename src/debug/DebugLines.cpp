/*
 * Draws measuring guides while the mouse button is held in line mode. Draw reads the stroke's
 * state from the view, brings the moving end into simulation coordinates and passes both ends to
 * DrawMeasure, which depends on nothing but the canvas and the two points.
 */
#include "debug/DebugLines.h"

#include <cstdlib>
#include <string>

#include "graphics/Canvas.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"

namespace
{
constexpr int LineMode = 1;

std::string PointText(ui::Point point)
{
    return std::to_string(point.X) + " x " + std::to_string(point.Y);
}
} // namespace

void DebugLines::Draw()
{
    Canvas *canvas = ui::Engine::Instance().Canvas;
    if (!canvas || view->drawMode != LineMode || !view->isMouseDown)
        return;
    const ui::Point p1 = view->drawPoint1;
    ui::Point p2 = controller->PointTranslate(view->currentMouse);
    // Snapping is relative to p1, so it has to follow the pointer's translation.
    if (view->drawSnap)
        p2 = GameView::lineSnapCoords(p1, p2);
    DrawMeasure(canvas, p1, p2);
}

void DebugLines::DrawMeasure(Canvas *canvas, ui::Point p1, ui::Point p2)
{
    const int x1 = p1.X, y1 = p1.Y, x2 = p2.X, y2 = p2.Y;
    canvas->DrawLine(0, y1, XRES, y1, 255, 255, 255, 120);
    canvas->DrawLine(x1, 0, x1, YRES, 255, 255, 255, 120);
    canvas->DrawLine(0, y2, XRES, y2, 255, 255, 255, 120);
    canvas->DrawLine(x2, 0, x2, YRES, 255, 255, 255, 120);

    const auto label = [canvas](int x, int y, const std::string &text)
    { canvas->DrawTextOutlined(x, y, text, 255, 255, 255, 200); };

    std::string text = PointText(p2);
    int w = Canvas::TextWidth(text);
    // The label goes on the side facing away from p1. On the left its width is subtracted too: x2
    // = 100 with w = 40 starts the text at 57.
    label(x1 < x2 ? x2 + 3 : x2 - 3 - w, y1 > y2 ? y2 - 10 : y2 + 3, text);

    text = PointText(p1);
    w = Canvas::TextWidth(text);
    // Shared by p1's label and the horizontal length, which therefore sit on one row outside the
    // line's vertical extent.
    const int firstY = y1 < y2 ? y1 - 10 : y1 + 3;
    label(x1 > x2 ? x1 + 3 : x1 - 2 - w, firstY, text);

    text = std::to_string(std::abs(x2 - x1));
    w = Canvas::TextWidth(text);
    label((x1 + x2) / 2 - w / 2, firstY, text);

    text = std::to_string(std::abs(y2 - y1));
    w = Canvas::TextWidth(text);
    label(x1 > x2 ? x1 + 3 : x1 - 2 - w, (y1 + y2) / 2 - 3, text);
}
