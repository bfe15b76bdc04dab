// What the game screen does when the options screen closes: the quick options show
// settings the screen may have changed, so they are refreshed.
#pragma once

#include "screens/ControllerCallback.h"

class GameModel;

class OptionsCallback : public ControllerCallback
{
public:
    explicit OptionsCallback(GameModel *gameModel) : gameModel(gameModel) {}
    void ControllerExit() override;

private:
    GameModel *gameModel; // not owned
};
