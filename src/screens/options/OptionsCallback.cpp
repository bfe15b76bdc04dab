/*
 * Refreshes the game's quick options after the options screen closes.
 */
#include "screens/options/OptionsCallback.h"

#include "screens/game/GameModel.h"

void OptionsCallback::ControllerExit()
{
    gameModel->UpdateQuickOptions();
}
