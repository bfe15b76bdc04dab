// The element search over the game model's real tools, opened by a real game controller
// and driven through the engine: the ordered result lists, the grid of at most 84
// buttons, clicks with each mouse button and modifier, Return, Escape and closing on the
// next tick, and the drawn window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/PictureFiles.h"
#include "screens/elementsearch/ElementSearchActivity.h"
#include "screens/elementsearch/ToolSearch.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameControllerFixture.h"
#include "screens/game/Menu.h"
#include "screens/game/ToolButton.h"
#include "simulation/MenuSection.h"
#include "ui/KeyCodes.h"
#include "ui/Textbox.h"

namespace
{
// These numbers go to ForwardMouseDown and ForwardMouseUp and are not slot numbers: button 1 fills
// slot 0, but button 3 (right) fills slot 1 and button 2 (middle) fills slot 2.
constexpr int LeftButton = 1;
constexpr int MiddleButton = 2;
constexpr int RightButton = 3;

// Each test begins with the search already open in `search`. Once a tick has closed that window
// the pointer must not be followed again, so a test that reopens the search reads the new window
// from CurrentWindow.
class ElementSearchTest : public GameControllerTest
{
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        // A screen-sized engine with the game window alone on it, for centring and drawing.
        ForgetWindows();
        // Started only after the old windows are forgotten, and at full screen size, because the
        // position test computes the centre from WINDOWW and WINDOWH.
        Engine().Start(WINDOWW, WINDOWH);
        Engine().ShowWindow(controller->GetView());
        controller->OpenElementSearch();
        // The cast gives null when any other kind of window is on top. The fatal check then keeps
        // the test body from running, while TearDown still runs and has to cope with that state.
        search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
        ASSERT_NE(search, nullptr);
    }
    void TearDown() override
    {
        // Asks the engine rather than `search`, which may be null or point at a window that has
        // already closed. When the test closed the search itself, the cast yields null and nothing
        // is deleted twice.
        if (auto *left = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow))
        {
            // Taken off the engine before the delete, so that the engine is not left with a
            // deleted window as its current one.
            left->CloseIfActive();
            delete left;
        }
        // The favourites are reached through one shared object that outlives the test, so an entry
        // left here would change what later tests find.
        Favorite::Ref().RemoveFavorite("DEFAULT_PT_DUST");
        ForgetWindows();
        GameControllerTest::TearDown();
    }

    // Puts the shared engine back to having no windows. Saved screens are freed here, but the
    // windows are only dropped from the stack, so whoever owns them must still delete them.
    static void ForgetWindows()
    {
        ui::Engine &engine = Engine();
        delete[] engine.SavedScreen;
        engine.SavedScreen = nullptr;
        // The body frees the top screen and the loop's step then pops it. Popping first would lose
        // the pointer and leak the pixels.
        for (; !engine.SavedScreens.empty(); engine.SavedScreens.pop())
            delete[] engine.SavedScreens.top();
        engine.WindowStack = {};
        engine.MousePositions = {};
        engine.CurrentWindow = nullptr;
    }

    // Sends text one character at a time to whichever window is current, so the query is searched
    // again as it grows, as it would be for a person typing.
    void Type(const std::string &text)
    {
        for (char c : text)
        {
            // The key code is that of the lower-case letter, while the character sent beside it
            // keeps its case: 'D' goes out as key 100 with character 68.
            const int key = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
            Engine().ForwardKeyPress(key, std::uint16_t(c), false, false, false);
            Engine().ForwardKeyRelease(key, std::uint16_t(c), false, false, false);
            // A frame between keys, as in a session: the window's component loops resume
            // on the tick after the results were rebuilt.
            Engine().Tick();
        }
    }
    // Sends character 0, so nothing is typed, and leaves all three flags false. The window can
    // learn of a held modifier only from the press and release of that key.
    void Hold(int key) { Engine().ForwardKeyPress(key, 0, false, false, false); }
    void Let(int key) { Engine().ForwardKeyRelease(key, 0, false, false, false); }
    void Tap(int key)
    {
        Hold(key);
        Let(key);
    }

    // Identifiers in button order, so comparing the result checks the ranking and the grid order
    // together.
    std::vector<std::string> ShownIdentifiers() const
    {
        std::vector<std::string> shown;
        for (ToolButton *button : search->toolButtons)
            shown.push_back(button->toolIdentifier);
        return shown;
    }
    // Reports a missing button as a test failure and returns null, so callers must check the
    // pointer before using it.
    ToolButton *ButtonFor(const std::string &identifier) const
    {
        for (ToolButton *button : search->toolButtons)
            if (button->toolIdentifier == identifier)
                return button;
        ADD_FAILURE() << identifier << " is not shown";
        return nullptr;
    }
    // Presses and releases the mouse button over the tool's result button.
    void ClickTool(const std::string &identifier, int mouseButton)
    {
        ToolButton *button = ButtonFor(identifier);
        // A fatal check in a helper leaves only the helper. The calling test goes on, and its own
        // expectations then fail as well.
        ASSERT_NE(button, nullptr);
        // Button positions are relative to the window. Five pixels in from the corner is well
        // inside a 30 by 18 button: the first one, at (10, 50), is clicked at (15, 55) within the
        // window.
        const ui::Point at = search->Position + button->Position + ui::Point(5, 5);
        Engine().ForwardMouseMove(at.X, at.Y);
        Engine().ForwardMouseDown(at.X, at.Y, mouseButton);
        Engine().ForwardMouseUp(at.X, at.Y, mouseButton);
    }
    bool SearchOpen() const { return Engine().CurrentWindow == search; }
    // Closing waits for the tick after the request.
    void ExpectClosesOnNextTick()
    {
        // Checked before the tick to show that the request alone leaves the window up. A window
        // that closed at once would fail here.
        EXPECT_TRUE(SearchOpen());
        Engine().Tick();
        EXPECT_EQ(Engine().CurrentWindow, controller->GetView());
    }
    // Slots 0, 1 and 2 belong to the left, right and middle buttons; slot 3 holds the replace
    // element. Tests take a copy beforehand to prove which slots stayed untouched.
    std::vector<Tool *> Slots() const
    {
        return {controller->GetActiveTool(0), controller->GetActiveTool(1), controller->GetActiveTool(2),
                controller->GetActiveTool(3)};
    }

    ElementSearchActivity *search = nullptr;
};

TEST_F(ElementSearchTest, SearchesEveryMenuThenTheHiddenElementsAndShowsTheWindow)
{
    // Built from the model independently of the window. Order matters, because matches of equal
    // rank keep the order of this list.
    std::vector<Tool *> expected;
    for (Menu *menu : Model().GetMenuList())
        for (Tool *tool : menu->GetToolList())
            expected.push_back(tool);
    for (Tool *tool : Model().GetHiddenElementTools())
        expected.push_back(tool);
    EXPECT_EQ(search->tools, expected);
    EXPECT_EQ(search->Size, ui::Point(236, 302));
    EXPECT_EQ(search->Position, ui::Point((WINDOWW - 236) / 2, (WINDOWH - 302) / 2));
    EXPECT_TRUE(search->IsFocused(search->searchField));
}

TEST_F(ElementSearchTest, TheQueryInAnyCaseListsExactThenPrefixThenSubstringMatches)
{
    // The groups worked out here from the names, each in tool-list order.
    std::vector<std::string> exact, prefix, substring;
    for (Tool *tool : search->tools)
    {
        // Each name lands in one group only, since the tests run from strictest to loosest: "dust"
        // itself also starts with and contains "dust", but counts as exact. The rfind from
        // position 0 can match only at the start of the name.
        const std::string name = LowerCaseAscii(tool->GetName());
        if (name == "dust")
            exact.push_back(tool->GetIdentifier());
        else if (name.rfind("dust", 0) == 0)
            prefix.push_back(tool->GetIdentifier());
        else if (name.find("dust") != std::string::npos)
            substring.push_back(tool->GetIdentifier());
    }
    std::vector<std::string> expected = exact;
    expected.insert(expected.end(), prefix.begin(), prefix.end());
    expected.insert(expected.end(), substring.begin(), substring.end());
    // Guards the call to front() below, which is undefined on an empty vector.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), "DEFAULT_PT_DUST");

    for (const std::string query : {"dust", "DUST", "dUsT"})
    {
        // Typing adds to what the box holds, so the text of the previous round is cleared first,
        // and the empty search brings the grid back to its opening state.
        search->searchField->SetText("");
        search->SearchTools("");
        Type(query);
        // The search ignores case, yet the box must keep the letters as they were typed.
        EXPECT_EQ(search->searchField->GetText(), query);
        EXPECT_EQ(ShownIdentifiers(), expected) << query;
        EXPECT_EQ(search->firstResult->GetIdentifier(), "DEFAULT_PT_DUST");
    }
}

TEST_F(ElementSearchTest, TheEmptyQueryFillsTwelveRowsOfSevenNamedToolsInListOrder)
{
    std::vector<std::string> named;
    for (Tool *tool : search->tools)
        if (!tool->GetName().empty())
            named.push_back(tool->GetIdentifier());
    // With 84 names or fewer the limit would not be tested, and the resize below would pad the
    // list with empty strings instead of cutting it.
    ASSERT_GT(named.size(), 84u);
    named.resize(84);
    EXPECT_EQ(ShownIdentifiers(), named);

    const std::vector<ToolButton *> &buttons = search->toolButtons;
    // Columns are 31 apart and rows 19 apart. Button 83 is column 6 of row 11, so it sits at 10 +
    // 6 * 31 = 196 and 50 + 11 * 19 = 259.
    EXPECT_EQ(buttons[0]->Position, ui::Point(10, 50));
    EXPECT_EQ(buttons[6]->Position, ui::Point(196, 50));
    EXPECT_EQ(buttons[7]->Position, ui::Point(10, 69));
    EXPECT_EQ(buttons[83]->Position, ui::Point(196, 259));
    for (ToolButton *button : buttons)
        EXPECT_EQ(button->Size, ui::Point(30, 18));

    // A button shows the icon with no text, or the name; the tool's colour behind it.
    Tool *dust = controller->GetModel()->GetToolFromIdentifier("DEFAULT_PT_DUST");
    // Searched for by name, because dust need not be among the first 84 tools of the empty query.
    Type("dust");
    ToolButton *button = ButtonFor("DEFAULT_PT_DUST");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Appearance.BackgroundNormal, ui::Colour(dust->colourRed, dust->colourGreen, dust->colourBlue, 255));
    EXPECT_EQ(button->GetText(), button->Appearance.GetTexture() ? "" : dust->GetName());
    EXPECT_EQ(button->ToolTipText, dust->GetDescription());
}

TEST_F(ElementSearchTest, AQueryWithNoMatchEmptiesTheGridAndReturnOnlyCloses)
{
    // With no first result Return has nothing to choose, so all four slots are compared with this
    // copy after the window has closed.
    const std::vector<Tool *> before = Slots();
    Type("zzqx");
    EXPECT_TRUE(search->toolButtons.empty());
    EXPECT_EQ(search->firstResult, nullptr);
    EXPECT_EQ(search->Components.size(), 4u); // title, box, "Close", "OK"
    Tap(13);
    ExpectClosesOnNextTick();
    EXPECT_EQ(Slots(), before);
}

TEST_F(ElementSearchTest, EachMouseButtonSelectsItsSlotAndTheWindowClosesOnTheNextTick)
{
    struct Case
    {
        int mouseButton;
        int slot;
    };
    for (Case c : {Case{LeftButton, 0}, Case{RightButton, 1}, Case{MiddleButton, 2}})
    {
        // The first round uses the window opened by SetUp. Later rounds find the pointer cleared
        // and open a new search, whose box starts empty.
        if (!search)
        {
            controller->OpenElementSearch();
            search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
            ASSERT_NE(search, nullptr);
        }
        Type("dust");
        ClickTool("DEFAULT_PT_DUST", c.mouseButton);
        EXPECT_EQ(controller->GetActiveTool(c.slot)->GetIdentifier(), "DEFAULT_PT_DUST") << c.slot;
        ExpectClosesOnNextTick();
        // The window is gone after the tick, so the pointer is dropped, which also tells the next
        // round to open another.
        search = nullptr;
    }
}

TEST_F(ElementSearchTest, CurrentToolsShowTheirSlotBorder)
{
    Tool *dust = controller->GetModel()->GetToolFromIdentifier("DEFAULT_PT_DUST");
    Tool *watr = controller->GetModel()->GetToolFromIdentifier("DEFAULT_PT_WATR");
    Tool *wood = controller->GetModel()->GetToolFromIdentifier("DEFAULT_PT_WOOD");
    controller->SetActiveTool(0, dust);
    controller->SetActiveTool(1, watr);
    controller->SetActiveTool(2, wood);
    // The expected state is the number of the slot that holds the tool, or -1 for a tool in none
    // of them, which is what stone stands for here.
    const std::vector<std::pair<std::string, int>> cases = {
        {"DEFAULT_PT_DUST", 0}, {"DEFAULT_PT_WATR", 1}, {"DEFAULT_PT_WOOD", 2}, {"DEFAULT_PT_STNE", -1}};
    for (const auto &[identifier, state] : cases)
    {
        Tool *tool = controller->GetModel()->GetToolFromIdentifier(identifier);
        search->searchField->SetText("");
        search->SearchTools("");
        Type(LowerCaseAscii(tool->GetName()));
        ToolButton *button = ButtonFor(identifier);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSelectionState(), state) << identifier;
    }
}

TEST_F(ElementSearchTest, CtrlShiftClickAddsAFavouriteOnceAndSelectsNothing)
{
    // Starts from a known state: were dust already a favourite, the first click would prove
    // nothing.
    Favorite::Ref().RemoveFavorite("DEFAULT_PT_DUST");
    const std::vector<Tool *> before = Slots();
    // The second round clicks a tool that is already a favourite, and the count of 1 below shows
    // that it was not added again.
    for (int round = 0; round < 2; round++)
    {
        if (!search)
        {
            controller->OpenElementSearch();
            search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
            ASSERT_NE(search, nullptr);
        }
        // Pressed anew in each round, after the window has opened, so that every new window sees
        // the key presses itself.
        Hold(KeyLeftCtrl);
        Hold(KeyLeftShift);
        Type("dust");
        ClickTool("DEFAULT_PT_DUST", LeftButton);
        ExpectClosesOnNextTick();
        search = nullptr;
    }
    const std::vector<std::string> favourites = Favorite::Ref().GetFavoritesList();
    EXPECT_EQ(std::count(favourites.begin(), favourites.end(), "DEFAULT_PT_DUST"), 1);
    // The favourites menu was rebuilt from the list.
    const std::vector<Tool *> menu = Model().GetMenuList()[SC_FAVORITES]->GetToolList();
    EXPECT_EQ(std::count(menu.begin(), menu.end(), ToolNamed("DEFAULT_PT_DUST")), 1);
    EXPECT_EQ(Slots(), before);
}

TEST_F(ElementSearchTest, CtrlAltClickMakesAnElementTheReplaceElementButSelectsAToolAsUsual)
{
    const std::vector<Tool *> before = Slots();
    Hold(KeyLeftCtrl);
    Hold(KeyLeftAlt);
    Type("dust");
    ClickTool("DEFAULT_PT_DUST", RightButton);
    EXPECT_EQ(Slots()[3], ToolNamed("DEFAULT_PT_DUST"));
    // A plain right click would have filled slot 1. Its old tool being there still shows that the
    // modifiers redirected the click instead of adding to it.
    EXPECT_EQ(Slots()[1], before[1]);
    ExpectClosesOnNextTick();

    controller->OpenElementSearch();
    search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
    ASSERT_NE(search, nullptr);
    Hold(KeyLeftCtrl);
    Hold(KeyLeftAlt);
    // Walls have no name to find; a simulation tool is no element either.
    Type(LowerCaseAscii(ToolNamed("DEFAULT_TOOL_PGRV")->GetName()));
    // The same keys and mouse button as before, but this tool is no element, so it goes to the
    // right button's slot 1 and slot 3 keeps the dust from the first half.
    ClickTool("DEFAULT_TOOL_PGRV", RightButton);
    EXPECT_EQ(Slots()[1], ToolNamed("DEFAULT_TOOL_PGRV"));
    EXPECT_EQ(Slots()[3], ToolNamed("DEFAULT_PT_DUST"));
}

TEST_F(ElementSearchTest, ModifiersReleasedOrHeldBeforeOpeningCountAsNotHeld)
{
    // Pressed and let go: a plain click again.
    Tap(KeyLeftCtrl);
    Hold(KeyLeftAlt);
    Let(KeyLeftAlt);
    Type("dust");
    ClickTool("DEFAULT_PT_DUST", LeftButton);
    EXPECT_EQ(Slots()[0], ToolNamed("DEFAULT_PT_DUST"));
    ExpectClosesOnNextTick();

    // All three held: the clicked slot as usual, no favourite.
    controller->OpenElementSearch();
    search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
    ASSERT_NE(search, nullptr);
    // Makes the final check meaningful: with the favourite removed beforehand, only this click
    // could have put it back.
    Favorite::Ref().RemoveFavorite("DEFAULT_PT_DUST");
    Hold(KeyLeftCtrl);
    Hold(KeyLeftShift);
    Hold(KeyLeftAlt);
    Type("dust");
    ClickTool("DEFAULT_PT_DUST", MiddleButton);
    EXPECT_EQ(Slots()[2], ToolNamed("DEFAULT_PT_DUST"));
    EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_DUST"));
}

TEST_F(ElementSearchTest, ReturnPutsTheFirstResultIntoSlotZeroWhateverTheModifiers)
{
    const std::vector<Tool *> before = Slots();
    // The pair that turns a click into adding a favourite. Return must ignore it, so slot 0
    // changes and no favourite appears.
    Hold(KeyLeftCtrl);
    Hold(KeyLeftShift);
    Type("dust");
    Tap(13);
    EXPECT_EQ(Slots()[0], ToolNamed("DEFAULT_PT_DUST"));
    EXPECT_EQ(Slots()[1], before[1]);
    EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_DUST"));
    ExpectClosesOnNextTick();

    // The keypad's Enter and the "OK" button do the same.
    controller->OpenElementSearch();
    search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
    ASSERT_NE(search, nullptr);
    Type("watr");
    Tap(271);
    EXPECT_EQ(Slots()[0], ToolNamed("DEFAULT_PT_WATR"));
    ExpectClosesOnNextTick();
}

TEST_F(ElementSearchTest, EscapeCloseAndOkCloseOnlyOnTheNextTick)
{
    // The baseline for the whole test: Escape and "Close" must leave this tool in slot 0.
    Tool *before = Slots()[0];
    Type("sand");
    Tap(27);
    ExpectClosesOnNextTick();
    EXPECT_EQ(Slots()[0], before);

    struct Case
    {
        ui::Point button; // inside the window
        bool chooses;
    };
    // The point at x 20 hits "Close" and the one at x 200 hits "OK". "Close" has to come first,
    // because "OK" changes slot 0 and `before` would no longer match afterwards.
    for (Case c : {Case{{20, 295}, false}, Case{{200, 295}, true}})
    {
        controller->OpenElementSearch();
        search = dynamic_cast<ElementSearchActivity *>(Engine().CurrentWindow);
        ASSERT_NE(search, nullptr);
        Type("sand");
        // Read before the click, since the window may no longer be used once the tick has closed
        // it.
        Tool *first = search->firstResult;
        ASSERT_NE(first, nullptr);
        const ui::Point at = search->Position + c.button;
        Engine().ForwardMouseMove(at.X, at.Y);
        Engine().ForwardMouseDown(at.X, at.Y, LeftButton);
        Engine().ForwardMouseUp(at.X, at.Y, LeftButton);
        ExpectClosesOnNextTick();
        EXPECT_EQ(Slots()[0], c.chooses ? first : before) << c.button.X;
    }
}

TEST_F(ElementSearchTest, DrawsTheFramesAndWritesAPicture)
{
    Type("s");
    Engine().Draw();
    const Pixel *frame = canvas->GetFrame();
    const int x0 = search->Position.X;
    const int y0 = search->Position.Y;
    // The frame is stored row by row, WINDOWW pixels to a row. The mask drops the top byte so that
    // only the colour is compared.
    auto at = [&](int x, int y) { return frame[y * WINDOWW + x] & 0xFFFFFF; };
    EXPECT_EQ(at(x0, y0), 0xFFFFFFu);
    // The window is 236 wide, so offset 235 is its last column, the right-hand border.
    EXPECT_EQ(at(x0 + 235, y0 + 150), 0xFFFFFFu);
    EXPECT_EQ(at(x0 - 1, y0 + 150), 0x000000u); // cleared beyond the edge
    // White at alpha 180 over black, as the canvas blends it.
    EXPECT_EQ(at(x0 + 8, y0 + 150), 0xB3B3B3u);
    // The second inner frame, at the right: 227 is as far from the last column, 235, as 8 is from
    // the first. 255 * 180 / 256 rounds down to 179, which is 0xB3.
    EXPECT_EQ(at(x0 + 227, y0 + 278), 0xB3B3B3u);
    // Leaves a margin of 20 pixels on each side: 236 + 40 = 276 wide and 302 + 40 = 342 high.
    WritePng(FramePart(frame, x0 - 20, y0 - 20, 276, 342), "element-search.png");
}
} // namespace
