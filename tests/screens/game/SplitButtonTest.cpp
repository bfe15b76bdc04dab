// The bottom row's two-part button: the side a press began on picks the action, each
// side has its tip, the split line and the text moved right.
#include <gtest/gtest.h>

#include "screens/game/SplitButton.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Writes each side's callback as one word into the test's log, so a test sees which side ran and
// how often. The log is held by reference and must outlive the action.
class SideLog : public SplitButtonAction
{
public:
    explicit SideLog(EventLog &log) : log(log) {}
    void LeftActionCallback(SplitButton *) override { log.push_back("left"); }
    void RightActionCallback(SplitButton *) override { log.push_back("right"); }

private:
    EventLog &log;
};

// Catches the tips the button sends to its window, so they can be compared as text.
class TipWindow : public ui::Window
{
public:
    using ui::Window::Window;
    void ToolTip(ui::Point position, std::string text) override
    {
        // One entry joins place and text, as in "37,20:left tip". The place is the button's
        // position within the window, not on the frame.
        tips.push_back(std::to_string(position.X) + "," + std::to_string(position.Y) + ":" + text);
    }
    EventLog tips;
};

// A 150 by 15 split button at (37, 20) of a tip-recording window at (100, 100).
class SplitButtonTest : public ToolkitTest
{
protected:
    // Frame coordinates of the button's corner, 100 + 37 and 100 + 20; mouse events and pixel
    // reads use these.
    static constexpr int X = 137;
    static constexpr int Y = 120;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        window = new TipWindow({100, 100}, {600, 400});
        engine.ShowWindow(window);
        // The pointer starts beyond the window, which ends at (700, 500), so the first move onto
        // the button counts as entering it.
        engine.ForwardMouseMove(1600, 935);
        // The last argument, 19, is the split's offset from the left edge: offset 18 is still
        // left, 19 already right.
        button = new SplitButton({37, 20}, {150, 15}, "[untitled simulation]", "left tip", "right tip", 19);
        button->SetSplitActionCallback(new SideLog(log));
        window->AddComponent(button);
    }
    void TearDown() override
    {
        delete window;
        ToolkitTest::TearDown();
    }
    void Press(int x, int button = 1)
    {
        // The move comes first, so that the press finds the pointer already over its target. Y + 7
        // is the middle row of the 15.
        engine.ForwardMouseMove(x, Y + 7);
        engine.ForwardMouseDown(x, Y + 7, button);
    }
    void Release(int x, int button = 1)
    {
        engine.ForwardMouseMove(x, Y + 7);
        engine.ForwardMouseUp(x, Y + 7, button);
    }
    EventLog Tips()
    {
        EventLog taken;
        // The swap empties the window's log, so each call returns just the tips since the previous
        // one.
        taken.swap(window->tips);
        return taken;
    }

    TipWindow *window = nullptr;
    SplitButton *button = nullptr;
};

TEST_F(SplitButtonTest, TheSideIsWhereThePressBeganWhetherOrNotTheSplitShows)
{
    EXPECT_TRUE(button->GetShowSplit());
    struct Case
    {
        bool split;
        int pressX;
        int releaseX;
        const char *side;
    };
    // Offsets 18 and 19 test the boundary itself. A press at 5 released at 100 stays "left", and
    // the reverse stays "right". With the split hidden, the same two sides still apply.
    const Case cases[] = {
        {true, X + 18, X + 18, "left"},   {true, X + 19, X + 19, "right"}, {true, X + 5, X + 100, "left"},
        {true, X + 100, X + 5, "right"},  {false, X + 5, X + 5, "left"},   {false, X + 60, X + 60, "right"},
    };
    for (const Case &c : cases)
    {
        button->SetShowSplit(c.split);
        Press(c.pressX);
        Release(c.releaseX);
        EXPECT_THAT(Take(), ElementsAre(c.side)) << c.pressX << " " << c.releaseX;
    }
    // Right clicks, releases elsewhere and a disabled button run no side.
    Press(X + 5, 3);
    Release(X + 5, 3);
    Press(X + 5);
    // X + 300 is frame column 437, past the button's right edge at 287 but still inside the
    // window.
    Release(X + 300);
    button->Enabled = false;
    Press(X + 5);
    Release(X + 5);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SplitButtonTest, TipsFollowTheSideAndTheRightTipCoversAHiddenSplit)
{
    engine.ForwardMouseMove(X + 5, Y + 7);
    EXPECT_THAT(Tips(), ElementsAre("37,20:left tip"));
    // This move crosses the split without leaving the button; the move and the tick together must
    // give exactly one new tip.
    engine.ForwardMouseMove(X + 30, Y + 7);
    engine.Tick();
    EXPECT_THAT(Tips(), ElementsAre("37,20:right tip"));
    EXPECT_TRUE(button->MouseInside);

    button->SetShowSplit(false);
    // Offset 5 would be the left side, yet with the split hidden the right tip is expected here.
    engine.ForwardMouseMove(X + 5, Y + 7);
    engine.Tick();
    EXPECT_THAT(Tips(), ElementsAre("37,20:right tip"));

    // An empty tip shows nothing.
    button->SetToolTips("left tip", "");
    engine.Tick();
    EXPECT_THAT(Tips(), IsEmpty());
    EXPECT_EQ(button->GetLeftToolTip(), "left tip");
}

TEST_F(SplitButtonTest, DrawsTheSplitLineOnlyWhileShownAndMovesTheText)
{
    // An ordinary button of the same size and caption is the yardstick, so the 3 pixel shift is
    // checked without knowing any font widths.
    ui::Button plain({37, 40}, {150, 15}, "[untitled simulation]");
    EXPECT_EQ(button->TextPosition.X, plain.TextPosition.X + 3);
    EXPECT_EQ(button->TextPosition.Y, plain.TextPosition.Y);
    button->SetText("abc");
    plain.SetText("abc");
    EXPECT_EQ(button->TextPosition.X, plain.TextPosition.X + 3);

    auto line = [](int y) { return PixRGB(180, 180, 180) == At(X + 19, y); };
    engine.Draw();
    EXPECT_FALSE(line(Y));
    // Of the 15 rows, 1 to 13 carry the line; rows 0 and 14 do not.
    for (int y = Y + 1; y <= Y + 13; y++)
        EXPECT_TRUE(line(y)) << y;
    EXPECT_FALSE(line(Y + 14));

    button->SetShowSplit(false);
    // Without clearing, the line from the first drawing could still be on the canvas.
    canvas->Clear();
    engine.Draw();
    EXPECT_FALSE(line(Y + 7));
}
} // namespace
