// Stand-ins for controller operations whose screens and save handling are not built yet,
// one line each; the game window's buttons already call them by their final names.
#include "screens/game/GameController.h"

// Opens the local save browser on "Saves/".
void GameController::OpenLocalBrowse() {}
// Opens the preview of the current online save.
void GameController::OpenSavePreview() {}
// Uploads over the current online save.
void GameController::SaveAsCurrent() {}
// Opens the upload window.
void GameController::OpenSaveWindow() {}
// Opens the tags editor of the current save.
void GameController::OpenTags() {}
// Opens the logged-in user's profile.
void GameController::OpenProfile() {}
// The local save window's name dialogue.
void GameController::OpenLocalSaveActivity(const SaveFile &) {}
