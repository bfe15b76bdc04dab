// Stand-ins for controller operations whose screens and save handling are not built yet,
// one line each; the game window's buttons already call them by their final names.
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"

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
// Opens the simulation options.
void GameController::OpenOptions() {}
// Opens the render options.
void GameController::OpenRenderOptions() {}
// Opens the colour picker for the decoration colour.
void GameController::OpenColourPicker() {}
// Deletes the notification from the model's list, which tells the window.
void GameController::RemoveNotification(Notification *notification) { gameModel->RemoveNotification(notification); }
// The desktop-installation question: not asked yet.
void GameController::Install() {}
