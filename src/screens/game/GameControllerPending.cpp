// Placeholders for controller operations the game window's bindings already call; each
// does nothing until the part of the game screen it belongs to is built.
#include "screens/game/GameController.h"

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
// The element search: not built yet.
void GameController::OpenElementSearch() {}
// Loading the current save again: nothing is reloaded yet.
void GameController::ReloadSim() {}
// The desktop-installation question: not asked yet.
void GameController::Install() {}
