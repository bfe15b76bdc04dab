// Opening the saves named on the command line ("open" and "sbxsave") once the game view
// is shown: each failure shows an "Error" dialogue, answered in the main loop, and the
// game goes on with an empty simulation.
#pragma once

#include <string>

class Canvas;
class GameController;

// A local save file, relative to the working directory unless absolute.
void OpenLocalSave(GameController *controller, const std::string &path);
// An online-save link: the notice is blitted first, since the requests block.
void OpenOnlineSave(GameController *controller, const std::string &link);

// The save id of a link "sbxsave:ID" (anything from a "#" on is ignored); throws
// std::runtime_error with the text to show when the link is unusable.
int SaveIdFromLink(const std::string &link);
// The "Loading save..." notice in the middle of a screen of that size.
void DrawLoadingNotice(Canvas *canvas, int width, int height);
