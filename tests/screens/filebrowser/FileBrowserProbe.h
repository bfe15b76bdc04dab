// What the file browser tests wait for and read back: the end of the loading and the
// names on its tiles.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "client/SaveFile.h"
#include "screens/filebrowser/FileBrowserActivity.h"
#include "ui/Engine.h"
#include "ui/SaveButton.h"

// Ticks until the load is over and every tile is in the list (a generous bound, for
// loaded machines).
inline bool BrowserLoaded(ui::Engine &engine, const FileBrowserActivity *browser)
{
    for (int i = 0; i < 20000; i++)
    {
        engine.Tick();
        if (!browser->task && browser->files.empty() && browser->componentsQueue.empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

inline std::set<std::string> TileNames(const FileBrowserActivity *browser)
{
    std::set<std::string> names;
    for (ui::SaveButton *tile : browser->components)
        names.insert(tile->GetSaveFile()->GetDisplayName());
    return names;
}
