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
// Opens the element search.
void GameController::OpenElementSearch() {}
// Undo snapshot before a stroke: not kept yet.
void GameController::HistorySnapshot() {}
// Undo: no history kept yet.
void GameController::HistoryRestore() {}
// Redo: no history kept yet.
void GameController::HistoryForward() {}
// A stamp of the area: no stamp library yet; no name.
std::string GameController::StampRegion(ui::Point, ui::Point, bool) { return {}; }
// The area into the clipboard: no clipboard yet.
void GameController::CopyRegion(ui::Point, ui::Point, bool) {}
// The area into the clipboard and cleared: no clipboard yet.
void GameController::CutRegion(ui::Point, ui::Point, bool) {}
// The clipboard as the save being placed: the clipboard is always empty yet.
bool GameController::LoadClipboard() { return false; }
// Moving the save being placed: none is placed yet.
void GameController::TranslateSave(ui::Point) {}
// Turning or mirroring the save being placed: none is placed yet.
void GameController::TransformSave(Matrix2) {}
// Pasting the save being placed: none is placed yet.
void GameController::PlaceSave(ui::Point, bool) {}
// The stamp browser: not built yet.
void GameController::OpenStamps() {}
