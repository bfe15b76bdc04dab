// GameModel's menus and tools, and its quick options. Every build makes all tools anew,
// so tool pointers kept elsewhere are stale after it; the regular selections survive by
// identifier.
#include <algorithm>

#include "screens/game/DecorationTool.h"
#include "screens/game/ElementTool.h"
#include "screens/game/Element_LIGH_Tool.h"
#include "screens/game/Element_TESC_Tool.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Menu.h"
#include "screens/game/PlopTool.h"
#include "screens/game/PropertyTool.h"
#include "screens/game/QuickOption.h"
#include "screens/game/QuickOptions.h"
#include "screens/game/SampleTool.h"
#include "screens/game/SignTool.h"
#include "screens/game/WallTool.h"
#include "screens/game/WindTool.h"
#include "simulation/DecorationMode.h"
#include "simulation/MenuSection.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int FavouritesMenu = SC_FAVORITES;
constexpr int FirstActiveMenu = SC_POWDERS;

// Colours are packed as 0xRRGGBB: 0xFFD010 gives red 255, green 208 and blue 16. The mask after
// each shift drops the bits above the wanted byte, so anything beyond the low 24 bits never
// reaches red.
int Red(int colour) { return (colour >> 16) & 0xFF; }
int Green(int colour) { return (colour >> 8) & 0xFF; }
int Blue(int colour) { return colour & 0xFF; }

// The element type picks the tool class, and the caller takes over the new object. All four cases
// pass the same arguments, so a type differs just in the class it gets; one without a case becomes
// a plain ElementTool.
Tool *MakeElementTool(int type, const Element &element)
{
    const int r = Red(element.Colour), g = Green(element.Colour), b = Blue(element.Colour);
    switch (type)
    {
    case PT_STKM:
    case PT_STKM2:
    case PT_FIGH:
        return new PlopTool(type, element.Name, element.Description, r, g, b, element.Identifier,
                            element.IconGenerator);
    case PT_LIGH:
        return new Element_LIGH_Tool(type, element.Name, element.Description, r, g, b, element.Identifier,
                                     element.IconGenerator);
    case PT_TESC:
        return new Element_TESC_Tool(type, element.Name, element.Description, r, g, b, element.Identifier,
                                     element.IconGenerator);
    default:
        return new ElementTool(type, element.Name, element.Description, r, g, b, element.Identifier,
                               element.IconGenerator);
    }
}

struct DecorationEntry
{
    int mode;
    const char *name;
    const char *description;
    const char *identifier;
};

// In menu order.
constexpr DecorationEntry DecorationEntries[] = {
    {DECO_ADD, "ADD", "Colour blending: Add.", "DEFAULT_DECOR_ADD"},
    {DECO_SUBTRACT, "SUB", "Colour blending: Subtract.", "DEFAULT_DECOR_SUB"},
    {DECO_MULTIPLY, "MUL", "Colour blending: Multiply.", "DEFAULT_DECOR_MUL"},
    {DECO_DIVIDE, "DIV", "Colour blending: Divide.", "DEFAULT_DECOR_DIV"},
    {DECO_SMUDGE, "SMDG", "Smudge tool, blends surrounding deco together.", "DEFAULT_DECOR_SMDG"},
    {DECO_CLEAR, "CLR", "Erase any set decoration.", "DEFAULT_DECOR_CLR"},
    {DECO_DRAW, "SET", "Draw decoration (No blending).", "DEFAULT_DECOR_SET"},
};

// Indexed by tool slot. GameView paints slot 0 with the left button and slot 1 with the right, so
// these defaults give left the SET tool and right the CLR tool. Each identifier must match a tool
// made in BuildMenus, or the slot ends up null.
constexpr const char *DefaultDecorationSlots[GameModel::ToolSlots] = {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
                                                                     "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
constexpr const char *DefaultRegularSlots[GameModel::ToolSlots] = {"DEFAULT_PT_DUST", "DEFAULT_PT_NONE",
                                                                  "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
} // namespace

// activeTools is pointed at one of two arrays rather than refilled, so the decoration menu and the
// other menus keep separate selections. The menu must be an index into menuList, which means the
// menus have to be built first.
void GameModel::SetActiveMenu(int menu)
{
    activeMenu = menu;
    toolList = menuList[menu]->GetToolList();
    NotifyToolListChanged();
    Tool **toolset = menu == DecorationMenu ? decoToolset : regularToolset;
    // Going from one regular menu to another keeps the same array, so observers are not told of a
    // change of tools.
    if (toolset != activeTools)
    {
        activeTools = toolset;
        NotifyActiveToolsChanged();
    }
}

// Saves what has to outlive the tools, deletes them, then creates one menu per section in order,
// so that a section number is also its index in menuList. Observers are notified after the slots
// and the tool list hold new tools.
void GameModel::BuildMenus()
{
    // The identifiers are copied out first because DeleteMenusAndTools destroys the tools and
    // nulls the slots. A slot without a tool leaves its string empty and gets the default further
    // down.
    std::string remembered[ToolSlots];
    for (int slot = 0; slot < ToolSlots; slot++)
        if (regularToolset[slot])
            remembered[slot] = regularToolset[slot]->GetIdentifier();
    const int rememberedMenu = activeMenu;

    DeleteMenusAndTools();

    for (int i = 0; i < SC_TOTAL; i++)
    {
        const MenuSectionInfo &section = sim->menuSections[i];
        menuList.push_back(new Menu(section.icon[0], section.name, section.visible != 0));
    }

    for (int type = 0; type < PT_NUM; type++)
    {
        const Element &element = sim->elements[type];
        // A disabled element gets no tool, so GetElementTool returns null for its type.
        if (!element.Enabled)
            continue;
        Tool *tool = MakeElementTool(type, element);
        // A hidden element, or one whose section lies outside 0 to SC_TOTAL - 1, goes into no
        // menu. Keeping its tool in extraElementTools lets GetToolFromIdentifier find it and
        // DeleteMenusAndTools delete it.
        if (element.MenuSection >= 0 && element.MenuSection < SC_TOTAL && element.MenuVisible)
            menuList[element.MenuSection]->AddTool(tool);
        else
            extraElementTools.push_back(tool);
        // A second listing for lookup by type, wherever the tool was put above.
        elementTools.push_back(tool);
    }

    for (int j = 0; j < NGOL; j++)
    {
        const GolType &rule = sim->golTypes[j];
        // Rule numbers are spaced 256 apart on top of PT_LIFE, so rule 3 gets 768 + PT_LIFE. These
        // tools stay out of elementTools, and GetElementTool does not find them.
        menuList[SC_LIFE]->AddTool(new ElementTool(j * 256 + PT_LIFE, rule.name, rule.description, Red(rule.colour),
                                                   Green(rule.colour), Blue(rule.colour),
                                                   "DEFAULT_PT_LIFE_" + rule.name));
    }

    for (int i = 0; i < UI_WALLCOUNT; i++)
    {
        const WallType &wall = sim->wallTypes[i];
        menuList[SC_WALL]->AddTool(new WallTool(i, "", wall.Description, Red(wall.Colour), Green(wall.Colour),
                                                Blue(wall.Colour), wall.Identifier, wall.IconGenerator));
    }

    for (int i = 0; i < int(sim->tools.size()); i++)
    {
        const SimTool &simTool = *sim->tools[i];
        menuList[SC_TOOL]->AddTool(new Tool(i, simTool.Name, simTool.Description, Red(simTool.Colour),
                                            Green(simTool.Colour), Blue(simTool.Colour), simTool.Identifier));
    }

    // This tool and the next three all carry the number 0, as does the first simulation tool
    // above, so within this menu it takes the identifier to tell them apart.
    menuList[SC_TOOL]->AddTool(new WindTool(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND"));
    menuList[SC_TOOL]->AddTool(new PropertyTool(
        0, "PROP", "Property Drawing Tool. Use to alter the properties of elements in the field.", 254, 169, 0,
        "DEFAULT_UI_PROPERTY"));
    menuList[SC_TOOL]->AddTool(new SignTool(
        this, 0, "SIGN", "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.", 0, 0,
        0, "DEFAULT_UI_SIGN", &SignTool::MakeIcon));
    menuList[SC_TOOL]->AddTool(
        new SampleTool(this, 0, "SMPL", "Sample an element on the screen.", 0, 0, 0, "DEFAULT_UI_SAMPLE",
                       &SampleTool::MakeIcon));

    for (const DecorationEntry &entry : DecorationEntries)
        menuList[SC_DECO]->AddTool(
            new DecorationTool(ren, entry.mode, entry.name, entry.description, 0, 0, 0, entry.identifier));

    // The colour itself is unchanged, but the decoration tools just made have not received it yet.
    // The call has to follow the loop above, because ColourDecorationTools walks the finished
    // menu.
    SetColourSelectorColour(colour);

    // Defaults go in first, then remembered regular tools replace them by identifier. Decoration
    // slots are not remembered, so every build puts them back to their defaults.
    for (int slot = 0; slot < ToolSlots; slot++)
    {
        decoToolset[slot] = GetToolFromIdentifier(DefaultDecorationSlots[slot]);
        regularToolset[slot] = GetToolFromIdentifier(DefaultRegularSlots[slot]);
    }
    for (int slot = 0; slot < ToolSlots; slot++)
        if (!remembered[slot].empty())
            regularToolset[slot] = GetToolFromIdentifier(remembered[slot]);

    // Deletion nulled lastTool. activeTools still points at the same array, which now holds new
    // tools.
    lastTool = activeTools[0];
    // -1 means no menu has been active yet.
    activeMenu = rememberedMenu == -1 ? FirstActiveMenu : rememberedMenu;
    // If favourites is the active menu, this list is taken before its refill; BuildFavoritesMenu
    // below takes it again.
    toolList = menuList[activeMenu]->GetToolList();

    NotifyMenuListChanged();
    NotifyToolListChanged();
    NotifyActiveToolsChanged();
    NotifyLastToolChanged();

    BuildFavoritesMenu();
}

// Refills the favourites with pointers to tools that other menus or extraElementTools own, so it
// can run alone after the list of favourites changes, but not before the menus exist.
void GameModel::BuildFavoritesMenu()
{
    Menu *favourites = menuList[FavouritesMenu];
    favourites->ClearTools();
    // An identifier that matches no current tool is skipped, so a favourite whose element is
    // disabled simply does not show.
    for (const std::string &identifier : Favorite::Ref().GetFavoritesList())
        if (Tool *tool = GetToolFromIdentifier(identifier))
            favourites->AddTool(tool);
    if (activeMenu == FavouritesMenu)
        toolList = favourites->GetToolList();

    NotifyMenuListChanged();
    NotifyToolListChanged();
    NotifyActiveToolsChanged();
    NotifyLastToolChanged();
}

// Searches the menus in order, then the tools outside them, and returns the first match or null. A
// favourite is the same object as in its own menu, so it does not matter which of the two is met
// first.
Tool *GameModel::GetToolFromIdentifier(const std::string &identifier)
{
    for (Menu *menu : menuList)
        for (Tool *tool : menu->GetToolList())
            if (tool->GetIdentifier() == identifier)
                return tool;
    for (Tool *tool : extraElementTools)
        if (tool->GetIdentifier() == identifier)
            return tool;
    return nullptr;
}

// Only elementTools is searched, because numbers are not unique across menus: walls and simulation
// tools also count from 0.
Tool *GameModel::GetElementTool(int type)
{
    for (Tool *tool : elementTools)
        if (tool->GetToolID() == type)
            return tool;
    return nullptr;
}

void GameModel::ColourDecorationTools()
{
    // The colour can be set before the first build, when there is no decoration menu to walk.
    if (int(menuList.size()) <= DecorationMenu)
        return;
    // An element a script files into the decoration menu takes no colour.
    for (Tool *tool : menuList[DecorationMenu]->GetToolList())
        if (auto *decoration = dynamic_cast<DecorationTool *>(tool))
            decoration->colour = colour;
}

// Works out who owns each tool while the menus can still be read, then deletes menus and remaining
// tools, and finally clears every list and slot that pointed at them.
void GameModel::DeleteMenusAndTools()
{
    // Menu 14 lends the tools of the other menus; an element filed into it by a script
    // was dropped from it by the favourites refill and is owned through elementTools.
    std::vector<Tool *> owned(extraElementTools);
    for (int i = 0; i < int(menuList.size()); i++)
        if (i != FavouritesMenu)
            for (Tool *tool : menuList[i]->GetToolList())
                owned.push_back(tool);
    // Element tools found neither in a menu that owns its tools nor in extraElementTools. No other
    // deletion here reaches them, so they are collected for one of their own.
    std::vector<Tool *> unowned;
    for (Tool *tool : elementTools)
        if (std::find(owned.begin(), owned.end(), tool) == owned.end())
            unowned.push_back(tool);

    for (int i = 0; i < int(menuList.size()); i++)
    {
        // Emptied before the delete, since its tools belong to other owners and must not be
        // deleted twice.
        if (i == FavouritesMenu)
            menuList[i]->ClearTools();
        delete menuList[i];
    }
    menuList.clear();
    toolList.clear();
    for (Tool *tool : extraElementTools)
        delete tool;
    extraElementTools.clear();
    for (Tool *tool : unowned)
        delete tool;
    elementTools.clear();
    lastTool = nullptr;
    std::fill(std::begin(decoToolset), std::end(decoToolset), nullptr);
    std::fill(std::begin(regularToolset), std::end(regularToolset), nullptr);
}

void GameModel::BuildQuickOptionMenu(GameController *controller)
{
    // Each option deletes its listeners with itself; the observers drop their buttons for
    // the old options on the notification below.
    for (QuickOption *option : quickOptions)
        delete option;
    quickOptions.clear();
    quickOptions.push_back(new SandEffectOption(this));
    quickOptions.push_back(new DrawGravOption(this));
    quickOptions.push_back(new DecorationsOption(this));
    quickOptions.push_back(new NGravityOption(this));
    quickOptions.push_back(new AHeatOption(this));
    quickOptions.push_back(new ConsoleShowOption(this, controller));
    // Observers hear of the new options first and the options update second, so the state set by
    // the update reaches listeners added during the notification.
    NotifyQuickOptionsChanged();
    UpdateQuickOptions();
}

void GameModel::UpdateQuickOptions()
{
    for (QuickOption *option : quickOptions)
        option->Update();
}
