// What the file browser tests wait for and read back: the end of the loading and the
// names on its tiles.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "WaitUntil.h"
#include "client/SaveFile.h"
#include "screens/filebrowser/FileBrowserActivity.h"
#include "ui/Engine.h"
#include "ui/SaveButton.h"

// Ticks until the load is over and every tile is in the list (a generous bound, for
// loaded machines).
inline bool BrowserLoaded(ui::Engine &engine, const FileBrowserActivity *browser)
{
    return StepUntil([&] { engine.Tick(); },
                     [&] { return !browser->task && browser->files.empty() && browser->componentsQueue.empty(); });
}

inline std::set<std::string> TileNames(const FileBrowserActivity *browser)
{
    std::set<std::string> names;
    for (ui::SaveButton *tile : browser->components)
        names.insert(tile->GetSaveFile()->GetDisplayName());
    return names;
}
