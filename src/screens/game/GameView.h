// The game screen's window: the whole frame, showing the simulation and turning the
// pointer into brush strokes.
#pragma once

#include "ui/Window.h"

class GameController;

class GameView : public ui::Window
{
public:
    explicit GameView(GameController *controller);

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int dx, int dy) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnBlur() override;

private:
    GameController *controller;
    // The slot of the stroke under way, −1 for none.
    int strokeSlot = -1;
    int lastX = 0;
    int lastY = 0;
};
