// The game model's menus and tool catalogue: what each menu holds, the default and
// restored selections, the switch of tool sets and the favourites menu.
#include "screens/game/DecorationTool.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameModelFixture.h"
#include "screens/game/Menu.h"
#include "screens/game/PropertyTool.h"
#include "screens/game/SampleTool.h"
#include "screens/game/SignTool.h"
#include "screens/game/Tool.h"
#include "screens/game/WallTool.h"
#include "screens/game/WindTool.h"
#include "graphics/ImageBuffer.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{
class GameModelMenusTest : public GameModelTest
{
protected:
    void SetUp() override
    {
        GameModelTest::SetUp();
        // An empty document replaces what the file held, and the favourites are then loaded from
        // it. The list lives in a singleton, so names from an earlier test would otherwise remain
        // in it. The two steps must stay in this order.
        WritePreferences("{}");
        Favorite::Ref().LoadFavoritesFromPrefs();
    }

    // Returns a copy of the list, so it does not follow a later rebuild, and its pointers should
    // be fetched again after one. The index is not checked.
    std::vector<Tool *> MenuTools(int menu) { return model->GetMenuList()[menu]->GetToolList(); }
    std::vector<std::string> Identifiers(int menu)
    {
        std::vector<std::string> identifiers;
        for (Tool *tool : MenuTools(menu))
            identifiers.push_back(tool->GetIdentifier());
        return identifiers;
    }
    std::vector<Tool *> Slots()
    {
        std::vector<Tool *> slots;
        for (int slot = 0; slot < GameModel::ToolSlots; slot++)
            slots.push_back(model->GetActiveTool(slot));
        return slots;
    }
    // An identifier that matches no tool gives a null entry and not a shorter list, so positions
    // still line up with Slots().
    std::vector<Tool *> ByIdentifier(std::initializer_list<const char *> identifiers)
    {
        std::vector<Tool *> tools;
        for (const char *identifier : identifiers)
            tools.push_back(model->GetToolFromIdentifier(identifier));
        return tools;
    }
};
} // namespace

TEST_F(GameModelMenusTest, TheMenusHoldTheCatalogueInOrder)
{
    MakeModel();
    // An assertion and not an expectation, since the code below indexes the menus up to 15.
    ASSERT_EQ(model->GetMenuList().size(), 16u);
    Simulation *sim = model->GetSimulation();
    for (int i = 0; i < 16; i++)
    {
        const Menu *menu = model->GetMenuList()[i];
        EXPECT_EQ(menu->GetIcon(), sim->menuSections[i].icon[0]) << i;
        EXPECT_EQ(menu->GetDescription(), sim->menuSections[i].name) << i;
        EXPECT_EQ(menu->GetVisible(), sim->menuSections[i].visible != 0) << i;
    }

    // Game of Life: the rule above the LIFE type.
    const std::vector<Tool *> life = MenuTools(12);
    ASSERT_EQ(life.size(), 24u);
    EXPECT_EQ(life[0]->GetToolID(), 78);
    EXPECT_EQ(life[0]->GetIdentifier(), "DEFAULT_PT_LIFE_GOL");
    // The rule number sits above the low 8 bits that hold the type: 78 + 23 · 256 = 5966 for the
    // last of the 24 rules, while rule 0 gives plain 78.
    EXPECT_EQ(life[23]->GetToolID(), 5966);
    EXPECT_EQ(life[23]->GetIdentifier(), "DEFAULT_PT_LIFE_BRAN");
    EXPECT_EQ(life[23]->GetName(), "BRAN");

    // Walls: ids 0 to 17, empty captions, an icon each.
    EXPECT_THAT(Identifiers(0),
                ElementsAre("DEFAULT_WL_ERASE", "DEFAULT_WL_CNDTW", "DEFAULT_WL_EWALL", "DEFAULT_WL_DTECT",
                            "DEFAULT_WL_STRM", "DEFAULT_WL_FAN", "DEFAULT_WL_LIQD", "DEFAULT_WL_ABSRB",
                            "DEFAULT_WL_WALL", "DEFAULT_WL_AIR", "DEFAULT_WL_POWDR", "DEFAULT_WL_CNDTR",
                            "DEFAULT_WL_EHOLE", "DEFAULT_WL_GAS", "DEFAULT_WL_GRVTY", "DEFAULT_WL_ENRGY",
                            "DEFAULT_WL_NOAIR", "DEFAULT_WL_ERASEA"));
    for (int i = 0; i < 18; i++)
    {
        Tool *wall = MenuTools(0)[i];
        EXPECT_EQ(wall->GetToolID(), i);
        EXPECT_EQ(wall->GetName(), "");
        EXPECT_EQ(wall->GetDescription(), sim->wallTypes[i].Description);
        EXPECT_TRUE(wall->GetBlocky());
        // The caller owns the texture it is given, so it is wrapped to be freed on each pass of
        // the loop.
        std::unique_ptr<ImageBuffer> icon(wall->GetTexture(26, 14));
        EXPECT_NE(icon, nullptr) << i;
    }

    // Simulation tools, then the interface tools.
    EXPECT_THAT(Identifiers(13),
                ElementsAre("DEFAULT_TOOL_HEAT", "DEFAULT_TOOL_COOL", "DEFAULT_TOOL_AIR", "DEFAULT_TOOL_VAC",
                            "DEFAULT_TOOL_PGRV", "DEFAULT_TOOL_NGRV", "DEFAULT_TOOL_MIX", "DEFAULT_UI_WIND",
                            "DEFAULT_UI_PROPERTY", "DEFAULT_UI_SIGN", "DEFAULT_UI_SAMPLE"));
    const std::vector<Tool *> tools = MenuTools(13);
    // The first seven entries have their index in the simulation's tool array as their id. The
    // four interface tools follow at 7 to 10.
    for (int i = 0; i < 7; i++)
    {
        EXPECT_EQ(tools[i]->GetToolID(), i);
        EXPECT_EQ(tools[i]->GetDescription(), sim->tools[i]->Description);
    }
    // The casts check the class behind each identifier, since a plain tool with the right name
    // would not behave like the special one.
    EXPECT_NE(dynamic_cast<WindTool *>(tools[7]), nullptr);
    EXPECT_NE(dynamic_cast<PropertyTool *>(tools[8]), nullptr);
    EXPECT_NE(dynamic_cast<SignTool *>(tools[9]), nullptr);
    EXPECT_NE(dynamic_cast<SampleTool *>(tools[10]), nullptr);
    EXPECT_EQ(tools[7]->GetDescription(), "Creates air movement.");
    EXPECT_EQ(tools[7]->colourRed, 64);
    EXPECT_EQ(tools[8]->GetDescription(),
              "Property Drawing Tool. Use to alter the properties of elements in the field.");
    EXPECT_EQ(tools[8]->colourRed, 254);
    EXPECT_EQ(tools[8]->colourGreen, 169);
    EXPECT_EQ(tools[9]->GetDescription(),
              "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.");
    EXPECT_EQ(tools[10]->GetDescription(), "Sample an element on the screen.");
    // The sample tool has to point back to this very model, as picking an element changes the
    // model's selection.
    EXPECT_EQ(dynamic_cast<SampleTool *>(tools[10])->model, model.get());

    // Decorations: mode as the tool id.
    EXPECT_THAT(Identifiers(15), ElementsAre("DEFAULT_DECOR_ADD", "DEFAULT_DECOR_SUB", "DEFAULT_DECOR_MUL",
                                             "DEFAULT_DECOR_DIV", "DEFAULT_DECOR_SMDG", "DEFAULT_DECOR_CLR",
                                             "DEFAULT_DECOR_SET"));
    // The ids follow the drawing mode and not the position in the menu: the first entry, ADD, has
    // mode 2, and the last, SET, has mode 0.
    const int modes[] = {2, 3, 4, 5, 6, 1, 0};
    for (int i = 0; i < 7; i++)
    {
        auto *decoration = dynamic_cast<DecorationTool *>(MenuTools(15)[i]);
        ASSERT_NE(decoration, nullptr);
        EXPECT_EQ(decoration->GetToolID(), modes[i]);
        EXPECT_EQ(decoration->renderer, model->GetRenderer());
        // At build time the tools take over the selector's current colour.
        EXPECT_EQ(decoration->colour, model->GetColourSelectorColour());
    }
    // A later change of colour reaches the existing tools without a rebuild of the menus.
    model->SetColourSelectorColour(ui::Colour(1, 2, 3, 4));
    EXPECT_EQ(dynamic_cast<DecorationTool *>(MenuTools(15)[0])->colour, ui::Colour(1, 2, 3, 4));

    // Element tools: by type in their sections, every enabled one found by type.
    EXPECT_EQ(model->GetElementTool(PT_DUST), model->GetToolFromIdentifier("DEFAULT_PT_DUST"));
    EXPECT_EQ(model->GetElementTool(PT_DUST)->GetName(), "DUST");
    EXPECT_EQ(model->GetElementTool(PT_STKM)->GetIdentifier(), "DEFAULT_PT_STKM");
    // Pointer equality: the lookup gives the same object the menu holds, not a copy.
    EXPECT_EQ(model->GetToolFromIdentifier("DEFAULT_UI_WIND"), tools[7]);
    EXPECT_EQ(model->GetToolFromIdentifier("DEFAULT_PT_LIFE_GOL"), life[0]);
    // The lookup is case-sensitive, and a failed one gives null.
    EXPECT_EQ(model->GetToolFromIdentifier("default_pt_dust"), nullptr);
    EXPECT_EQ(model->GetToolFromIdentifier(""), nullptr);
}

TEST_F(GameModelMenusTest, TheDefaultSlotsAndTheSwitchOfToolSets)
{
    MakeModel();
    EXPECT_EQ(model->GetActiveMenu(), 8);
    EXPECT_EQ(model->GetToolList(), MenuTools(8));
    EXPECT_THAT(Slots(), ElementsAreArray(ByIdentifier(
                             {"DEFAULT_PT_DUST", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"})));
    // The comparison above would also pass with null on both sides, so the left button's tool is
    // checked on its own.
    EXPECT_NE(model->GetActiveTool(0), nullptr);
    EXPECT_EQ(model->GetLastTool(), model->GetActiveTool(0));

    Observe();
    // Drops what the view was sent while being added, so that the next Take holds only the effects
    // of SetActiveMenu.
    Take();
    // Menu 15 is the decorations menu. Entering it changes the set of active tools as well as the
    // tool list, hence two notifications. Slots 2 and 3 look the same in both sets.
    model->SetActiveMenu(15);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolListChanged", "view.NotifyActiveToolsChanged"));
    EXPECT_EQ(model->GetToolList(), MenuTools(15));
    EXPECT_THAT(Slots(), ElementsAreArray(ByIdentifier(
                             {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"})));
    // Choosing the same menu again leaves the tool set as it is, so just the list is announced.
    model->SetActiveMenu(15);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolListChanged"));
    // Leaving the decorations brings the regular set back with its earlier choice, dust, in slot
    // 0.
    model->SetActiveMenu(3);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolListChanged", "view.NotifyActiveToolsChanged"));
    EXPECT_EQ(model->GetActiveTool(0), model->GetToolFromIdentifier("DEFAULT_PT_DUST"));
}

TEST_F(GameModelMenusTest, ARebuildKeepsTheRegularChoicesByIdentifier)
{
    MakeModel();
    model->SetActiveMenu(7);
    model->SetActiveTool(0, model->GetToolFromIdentifier("DEFAULT_PT_WATR"));
    // The choices come from two different menus, a liquid and a wall, and neither is a default, so
    // a rebuild that fell back to the defaults would be noticed.
    model->SetActiveTool(1, model->GetToolFromIdentifier("DEFAULT_WL_FAN"));
    Observe();
    Take();
    model->BuildMenus();
    const std::vector<std::string> four = {"view.NotifyMenuListChanged", "view.NotifyToolListChanged",
                                           "view.NotifyActiveToolsChanged", "view.NotifyLastToolChanged"};
    // One colour notification and then the same four twice, nine in all. The four are what
    // BuildFavoritesMenu sends when called alone, as a later test shows.
    std::vector<std::string> expected = {"view.NotifyColourSelectorColourChanged"};
    expected.insert(expected.end(), four.begin(), four.end());
    expected.insert(expected.end(), four.begin(), four.end());
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(model->GetActiveMenu(), 7);
    EXPECT_EQ(model->GetToolList(), MenuTools(7));
    ASSERT_NE(model->GetActiveTool(0), nullptr);
    // Compared by identifier and by a fresh lookup, not with pointers taken before the rebuild,
    // because the choices are carried over by name.
    EXPECT_EQ(model->GetActiveTool(0)->GetIdentifier(), "DEFAULT_PT_WATR");
    EXPECT_EQ(model->GetActiveTool(1), model->GetToolFromIdentifier("DEFAULT_WL_FAN"));
    EXPECT_EQ(model->GetLastTool(), model->GetActiveTool(0));

    // A disabled element has no tool any more; a hidden one is found but shown nowhere.
    Simulation *sim = model->GetSimulation();
    // The two flags differ in effect: Enabled = 0 removes the tool altogether, while MenuVisible =
    // 0 merely keeps it out of the menus.
    sim->elements[PT_WATR].Enabled = 0;
    sim->elements[PT_SAND].MenuVisible = 0;
    model->BuildMenus();
    // Water was the choice in slot 0. Its identifier no longer finds a tool, so the slot becomes
    // empty and does not fall back to dust.
    EXPECT_EQ(model->GetActiveTool(0), nullptr);
    EXPECT_EQ(model->GetElementTool(PT_WATR), nullptr);
    EXPECT_EQ(model->GetToolFromIdentifier("DEFAULT_PT_WATR"), nullptr);
    Tool *sand = model->GetToolFromIdentifier("DEFAULT_PT_SAND");
    ASSERT_NE(sand, nullptr);
    EXPECT_THAT(model->GetHiddenElementTools(), ::testing::Contains(sand));
    for (Menu *menu : model->GetMenuList())
        EXPECT_THAT(menu->GetToolList(), ::testing::Not(::testing::Contains(sand)));
}

TEST_F(GameModelMenusTest, TheFavouritesMenuLendsTheToolsItFinds)
{
    // The second name belongs to no tool. It must be skipped in the menu but stay in the stored
    // list, so a favourite that is not available at the moment is not lost.
    WritePreferences(R"({"Favorites": ["DEFAULT_WL_FAN", "DEFAULT_PT_NOTHING"]})");
    MakeModel();
    EXPECT_THAT(MenuTools(14), ElementsAre(model->GetToolFromIdentifier("DEFAULT_WL_FAN")));
    EXPECT_THAT(Favorite::Ref().GetFavoritesList(), ElementsAre("DEFAULT_WL_FAN", "DEFAULT_PT_NOTHING"));

    model->SetActiveMenu(14);
    // Added after the unknown name, so the list is fan, unknown, dust, and the rebuilt menu has to
    // close the gap and show fan and dust.
    Favorite::Ref().AddFavorite("DEFAULT_PT_DUST");
    Observe();
    Take();
    model->BuildFavoritesMenu();
    EXPECT_THAT(Take(), ElementsAre("view.NotifyMenuListChanged", "view.NotifyToolListChanged",
                                    "view.NotifyActiveToolsChanged", "view.NotifyLastToolChanged"));
    EXPECT_THAT(model->GetToolList(), ElementsAreArray(ByIdentifier({"DEFAULT_WL_FAN", "DEFAULT_PT_DUST"})));
    // Deleting the model deletes each lent tool once (the sanitizer build checks).
    model.reset();
}

TEST_F(GameModelMenusTest, AnElementFiledIntoTheFavouritesOrDecorationMenuIsDeletedOnce)
{
    MakeModel();
    Simulation *sim = model->GetSimulation();
    // Section 14 is the favourites menu, which borrows tools that other menus own, and 15 is the
    // decorations menu. An element filed in either tests who deletes its tool.
    sim->elements[PT_WATR].MenuSection = 14;
    sim->elements[PT_OIL].MenuSection = 15;
    model->BuildMenus();
    Tool *water = model->GetElementTool(PT_WATR);
    ASSERT_NE(water, nullptr);
    // Water can be found by type but does not appear among the favourites, which list only the
    // names stored there.
    EXPECT_TRUE(MenuTools(14).empty());
    Tool *oil = model->GetElementTool(PT_OIL);
    // Element tools are filed before the decoration tools, so oil comes first in the menu.
    EXPECT_EQ(MenuTools(15).front(), oil);
    // The decorations menu now also holds a tool that is not a decoration tool, and passing on the
    // colour has to cope with it.
    model->SetColourSelectorColour(ui::Colour(9, 9, 9, 9));
    // The second build discards the tools of the first and the reset below those of the second, so
    // both paths of deletion are run.
    model->BuildMenus();
    EXPECT_NE(model->GetElementTool(PT_WATR), nullptr);
    model.reset();
}
