// The tool strip's button: its selection borders, the short caption, the text shade, the
// favourite glyph and which mouse button chose it, driven through the engine.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "graphics/ImageBuffer.h"
#include "screens/game/Favorite.h"
#include "screens/game/ToolButton.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Logs the selection state the button holds when its action runs.
class SelectionLog : public ui::ButtonAction
{
public:
    explicit SelectionLog(EventLog &log) : log(log) {}
    void ActionCallback(ui::Button *sender) override
    {
        // The cast holds because AddTool gives this action only to tool buttons. The state is read
        // while the action runs, so the logged number shows whether the selection was set before
        // the callback.
        log.push_back("action(" + std::to_string(static_cast<ToolButton *>(sender)->GetSelectionState()) + ")");
    }

private:
    EventLog &log;
};

// A 30 by 18 tool button at (20, 30) of the window, (120, 130) on the frame.
class ToolButtonTest : public WidgetTest
{
protected:
    // The button's corner in frame coordinates, for the mouse helpers and the pixel reads.
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;

    // Every button made here takes the same place, so a test that reads pixels of several in turn
    // must remove each before adding the next.
    ToolButton *AddTool(const std::string &caption = "DUST", const std::string &identifier = "DEFAULT_PT_DUST")
    {
        auto *button = Add(new ToolButton({20, 30}, {30, 18}, caption, identifier, "Very light dust."));
        button->SetAction(new SelectionLog(log));
        return button;
    }

    // The distinct colours inside the button's border.
    static std::set<std::tuple<int, int, int>> InsideColours()
    {
        // Columns 2 to 27 and rows 2 to 15 are read, 26 by 14 pixels. That leaves out the border
        // and the ring just inside it.
        std::set<std::tuple<int, int, int>> colours;
        for (int y = Y + 2; y < Y + 16; y++)
            for (int x = X + 2; x < X + 28; x++)
                colours.insert(Rgb(x, y));
        return colours;
    }
};

TEST_F(ToolButtonTest, EachSelectionStateHasItsBorderColour)
{
    ToolButton *button = AddTool();
    // A new button starts at -1, which stands for no selection.
    EXPECT_EQ(button->GetSelectionState(), -1);
    struct Case
    {
        int state;
        std::tuple<int, int, int> border;
    };
    // Both -1 and 7 give a black border, but 7 is still stored and returned as it was set.
    const Case cases[] = {
        {0, {255, 0, 0}}, {1, {0, 0, 255}}, {2, {0, 255, 0}}, {3, {0, 255, 255}}, {-1, {0, 0, 0}}, {7, {0, 0, 0}},
    };
    for (const Case &c : cases)
    {
        button->SetSelectionState(c.state);
        EXPECT_EQ(button->GetSelectionState(), c.state);
        canvas->Clear();
        // The grey patch reaches 2 pixels beyond the button on every side, so a black border can't
        // be mistaken for pixels that were never drawn.
        canvas->FillRect(X - 2, Y - 2, 34, 22, 90, 90, 90, 255);
        Draw();
        // Two opposite corners and a point on the top edge are sampled; (29, 17) is the last pixel
        // of a 30 by 18 button.
        EXPECT_EQ(Rgb(X, Y), c.border) << c.state;
        EXPECT_EQ(Rgb(X + 29, Y + 17), c.border) << c.state;
        EXPECT_EQ(Rgb(X + 15, Y), c.border) << c.state;
    }
}

TEST_F(ToolButtonTest, ShowsTheFirstSevenCharactersWithoutAnEllipsis)
{
    // Eight characters become seven: the "H" is dropped and no dots take its place.
    EXPECT_EQ(AddTool("ABCDEFGH")->DisplayText, "ABCDEFG");
    auto *shortOne = Add(new ToolButton({60, 30}, {30, 18}, "WATR", "DEFAULT_PT_WATR"));
    EXPECT_EQ(shortOne->DisplayText, "WATR");
    // A long caption overflows the button rather than being shortened.
    EXPECT_GT(Canvas::TextWidth(AddTool("ABCDEFGH")->DisplayText), 26);
}

TEST_F(ToolButtonTest, TextIsBlackOnLightAndWhiteOnDarkBackgrounds)
{
    struct Case
    {
        int grey;
        std::tuple<int, int, int> text;
    };
    // The greys 128 and 60 lie on either side of the switch between black and white text; the
    // exact threshold is not pinned down.
    for (const Case &c : {Case{128, {0, 0, 0}}, Case{60, {255, 255, 255}}})
    {
        ToolButton *button = AddTool("WW");
        button->Appearance.BackgroundNormal = ui::Colour(c.grey, c.grey, c.grey, 255);
        canvas->Clear();
        Draw();
        const auto colours = InsideColours();
        // Membership is checked instead of equality, since the edges of the glyphs may add blended
        // shades to the set.
        EXPECT_TRUE(colours.count({c.grey, c.grey, c.grey})) << c.grey;
        EXPECT_TRUE(colours.count(c.text)) << c.grey;
        // The next case puts its button on the same spot, so this one has to go first.
        window->RemoveComponentAt(0);
        Ticks(1); // the removal held the component loops until a tick
    }
}

TEST_F(ToolButtonTest, ATextureIsDrawnInsideTheBorderInPlaceOfTheColour)
{
    ToolButton *button = AddTool("");
    // The icon fills the inside exactly: 30 - 4 by 18 - 4 pixels.
    ImageBuffer icon(26, 14);
    for (int i = 0; i < 26 * 14; i++)
        icon.Buffer[i] = PixRGB(10, 200, 30);
    button->Appearance.SetTexture(&icon);
    // The background is a colour the icon lacks. With an empty caption as well, any second colour
    // in the set would mean that something besides the icon was drawn.
    button->Appearance.BackgroundNormal = ui::Colour(255, 0, 255, 255);
    Draw();
    EXPECT_EQ(InsideColours(), (std::set<std::tuple<int, int, int>>{{10, 200, 30}}));
    EXPECT_EQ(Rgb(X + 1, Y + 1), std::make_tuple(0, 0, 0)); // the ring between border and icon stays
}

TEST_F(ToolButtonTest, ClicksSelectBySlotBeforeTheActionAndAReleaseElsewhereRunsNothing)
{
    ToolButton *button = AddTool();
    struct Case
    {
        int mouseButton;
        int state;
        std::tuple<int, int, int> border;
    };
    // Mouse button 3 selects state 1, button 2 state 2 and button 1 state 0.
    for (const Case &c : {Case{3, 1, {0, 0, 255}}, Case{2, 2, {0, 255, 0}}, Case{1, 0, {255, 0, 0}}})
    {
        Click(X + 5, Y + 5, c.mouseButton);
        EXPECT_THAT(Take(), ElementsAre("action(" + std::to_string(c.state) + ")")) << c.mouseButton;
        // The border is read from the appearance, so no drawing is needed between the click and
        // the check.
        EXPECT_EQ(button->Appearance.BorderNormal, ui::Colour(std::get<0>(c.border), std::get<1>(c.border),
                                                              std::get<2>(c.border), 255));
    }

    // The last case left state 0 behind. Going back to -1 lets the end of the test show that the
    // abandoned press selected nothing.
    button->SetSelectionState(-1);
    Press(X + 5, Y + 5, 3);
    Release(X + 200, Y + 5, 3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(button->GetSelectionState(), -1);
    // The press ended with that release: coming back and releasing again runs nothing.
    Release(X + 5, Y + 5, 3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ToolButtonTest, TheHoverBorderIsRedOnlyWithoutASelection)
{
    ToolButton *button = AddTool();
    MoveTo(X + 10, Y + 8);
    Draw();
    // Hovering gives the same red as state 0, although the state is still -1.
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(255, 0, 0));
    // The pointer has not moved, so the blue shows that a selection's colour wins over the hover
    // colour.
    button->SetSelectionState(1);
    Draw();
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(0, 0, 255));
    button->SetSelectionState(-1);
    MoveTo(X + 100, Y + 8);
    Draw();
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(0, 0, 0));
}

TEST_F(ToolButtonTest, AFavouriteShowsItsGlyphInYellowOverTheIcon)
{
    AddTool("", "DEFAULT_PT_GOLD_TEST");
    // Looks for pure yellow in the button's top left 12 by 12 pixels; one such pixel is enough.
    auto yellowInCorner = [] {
        for (int y = Y; y < Y + 12; y++)
            for (int x = X; x < X + 12; x++)
                if (Rgb(x, y) == std::make_tuple(255, 255, 0))
                    return true;
        return false;
    };
    Draw();
    // Checked before the favourite is added, so the yellow found later can only come from the
    // glyph.
    EXPECT_FALSE(yellowInCorner());
    Favorite::Ref().AddFavorite("DEFAULT_PT_GOLD_TEST");
    Draw();
    EXPECT_TRUE(yellowInCorner());
    // The favourites are reached through a shared object that outlives this test, so the entry is
    // taken out again for the tests that follow.
    Favorite::Ref().RemoveFavorite("DEFAULT_PT_GOLD_TEST");
}
} // namespace
