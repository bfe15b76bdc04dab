// Stand-ins for controller operations whose screens and save handling are not built yet,
// one line each; the game window's buttons already call them by their final names.
#include "screens/game/GameController.h"

// Opens the local save browser on "Saves/".
void GameController::OpenLocalBrowse() {}
// Loads the current save again.
void GameController::ReloadSim() {}
// Opens the preview of the current online save.
void GameController::OpenSavePreview() {}
// Uploads over the current online save.
void GameController::SaveAsCurrent() {}
// Opens the local save window.
void GameController::OpenLocalSaveWindow(bool) {}
// Opens the upload window.
void GameController::OpenSaveWindow() {}
// Votes on the current online save.
void GameController::Vote(int) {}
// Opens the tags editor of the current save.
void GameController::OpenTags() {}
// Empties the simulation.
void GameController::ClearSim() {}
// Opens the login screen.
void GameController::OpenLogin() {}
// Opens the logged-in user's profile.
void GameController::OpenProfile() {}
