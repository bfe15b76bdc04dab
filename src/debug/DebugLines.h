// Measures a line stroke while it is drawn: guide lines through both ends, their
// coordinates, and the line's horizontal and vertical lengths.
#pragma once

#include "debug/DebugInfo.h"

class Canvas;
class GameController;
class GameView;

class DebugLines : public DebugInfo
{
public:
    DebugLines(std::uint32_t id, GameView *view, GameController *controller)
        : DebugInfo(id), view(view), controller(controller)
    {
    }

    // Only while a line stroke is held.
    void Draw() override;
    // The guides and labels of the line from p1 to p2 (simulation coordinates).
    static void DrawMeasure(Canvas *canvas, ui::Point p1, ui::Point p2);

private:
    GameView *view;             // not owned
    GameController *controller; // not owned
};
