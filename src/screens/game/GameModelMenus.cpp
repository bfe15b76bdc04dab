// GameModel's menus and tools, and its quick options.
//
// The tool family and the menus are not built yet: until they are, the menu list, the
// tool lists and the selection slots stay empty, no tool bears an identifier, and the
// operations below do only what needs no tool.
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/QuickOption.h"

void GameModel::SetActiveMenu(int menu)
{
    // The tool list becomes the menu's own once the menus exist.
    activeMenu = menu;
    NotifyToolListChanged();
    Tool **toolset = menu == DecorationMenu ? decoToolset : regularToolset;
    if (toolset != activeTools)
    {
        activeTools = toolset;
        NotifyActiveToolsChanged();
    }
}

void GameModel::BuildMenus()
{
    // Builds the sixteen menus and their tools once the tool family exists.
}

void GameModel::BuildFavoritesMenu()
{
    // Refills the favourites menu once the menus exist.
}

Tool *GameModel::GetToolFromIdentifier(const std::string &identifier)
{
    return nullptr;
}

Tool *GameModel::GetElementTool(int type)
{
    return nullptr;
}

void GameModel::ColourDecorationTools()
{
    // The decoration menu's tools take the colour once they exist.
}

void GameModel::DeleteMenusAndTools()
{
    // Nothing is built yet; the menus (the favourites menu emptied first, since it only
    // borrows its tools) and the hidden element tools are deleted here once they exist.
}

void GameModel::BuildQuickOptionMenu(GameController *controller)
{
    // The six options come with the game controller; the list is rebuilt empty meanwhile.
    for (QuickOption *option : quickOptions)
        delete option;
    quickOptions.clear();
    NotifyQuickOptionsChanged();
    UpdateQuickOptions();
}

void GameModel::UpdateQuickOptions()
{
    for (QuickOption *option : quickOptions)
        option->Update();
}
