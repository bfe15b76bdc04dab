// The element search's matching over made-up tools and over the game model's real ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "screens/GameScreenFixture.h"
#include "screens/elementsearch/ToolSearch.h"
#include "screens/game/Menu.h"
#include "screens/game/Tool.h"

using ::testing::ElementsAre;

namespace
{
// Keeps the order and any duplicates, so ElementsAre can check the ranking by name.
std::vector<std::string> Names(const std::vector<Tool *> &tools)
{
    std::vector<std::string> names;
    for (const Tool *tool : tools)
        names.push_back(tool->GetName());
    return names;
}

// `owned` keeps the tools alive, while `tools` is the plain pointer list that the search takes.
// Both have the same order, which the expected results rely on.
class MadeUpTools : public ::testing::Test
{
protected:
    MadeUpTools()
    {
        // The list is deliberately unsorted: two exact names in different case, two prefixes and
        // two substrings of "dust", one name without it and one empty name.
        for (const char *name : {"SAWDUST", "DUSTY", "dust", "", "STONE", "DUST", "Dusting", "BDUST"})
            owned.push_back(std::make_unique<Tool>(0, name, "", 1, 2, 3, std::string("ID_") + name));
        for (auto &tool : owned)
            tools.push_back(tool.get());
    }

    std::vector<std::unique_ptr<Tool>> owned;
    std::vector<Tool *> tools;
};

TEST_F(MadeUpTools, ExactNamesThenPrefixesThenSubstringsEachInListOrder)
{
    for (const char *query : {"dust", "DUST", "dUsT"})
        EXPECT_THAT(Names(SearchToolList(tools, query)),
                    ElementsAre("dust", "DUST", "DUSTY", "Dusting", "SAWDUST", "BDUST"))
            << query;
    // No name is exactly "st" and only "STONE" starts with it, so it moves ahead of "SAWDUST". The
    // other six contain it and stay in list order.
    EXPECT_THAT(Names(SearchToolList(tools, "st")), ElementsAre("STONE", "SAWDUST", "DUSTY", "dust", "DUST",
                                                                "Dusting", "BDUST"));
    EXPECT_TRUE(SearchToolList(tools, "gold").empty());
    // The empty query lists every named tool in list order.
    EXPECT_THAT(Names(SearchToolList(tools, "")),
                ElementsAre("SAWDUST", "DUSTY", "dust", "STONE", "DUST", "Dusting", "BDUST"));
    // Only A to Z change. Digits, punctuation and a byte above 127 pass through as they are.
    EXPECT_EQ(LowerCaseAscii("AZaz09-\xC4"), "azaz09-\xC4");
}

class RealToolSearchTest : public GameScreenTest
{
protected:
    // The game screen's search list: every menu's tools in menu order, then the element
    // tools no menu shows.
    std::vector<Tool *> SearchList()
    {
        std::vector<Tool *> tools;
        // Null entries in the menu list are skipped.
        for (Menu *menu : model->GetMenuList())
            if (menu)
                for (Tool *tool : menu->GetToolList())
                    tools.push_back(tool);
        for (Tool *tool : model->GetHiddenElementTools())
            tools.push_back(tool);
        return tools;
    }
};

TEST_F(RealToolSearchTest, DustFindsTheDustElementFirst)
{
    const std::vector<Tool *> tools = SearchList();
    for (const char *query : {"dust", "DUST"})
    {
        const std::vector<Tool *> found = SearchToolList(tools, query);
        // Must be fatal, because front() on an empty result is undefined.
        ASSERT_FALSE(found.empty()) << query;
        EXPECT_EQ(found.front()->GetIdentifier(), "DEFAULT_PT_DUST") << query;
        for (const Tool *tool : found)
            EXPECT_NE(LowerCaseAscii(tool->GetName()).find("dust"), std::string::npos) << tool->GetName();
    }
    const std::vector<Tool *> all = SearchToolList(tools, "");
    // More named tools than the 84 buttons of the search window, so the function itself does not
    // cut its result.
    EXPECT_GT(all.size(), 84u);
    std::vector<Tool *> named;
    for (Tool *tool : tools)
        if (!tool->GetName().empty())
            named.push_back(tool);
    // Compares the pointers themselves, in order, so a dropped, repeated or moved tool would show.
    EXPECT_EQ(all, named);
}
} // namespace
