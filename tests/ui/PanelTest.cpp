// Panels: drawing through their buffer and clipping, routing in child coordinates,
// focus, screen positions; scroll panels: inertia, clamping, the bar, paging, dragging.
#include <gtest/gtest.h>

#include "ui/Panel.h"
#include "ui/ScrollPanel.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Fills its rectangle in one colour.
class FillComponent : public ui::Component
{
public:
    FillComponent(ui::Point position, ui::Point size, Pixel colour) : ui::Component(position, size), colour(colour) {}
    void Draw(const ui::Point &at) override
    {
        // Fills the full size without regard to the panel, so any clipping a test sees is the
        // panel's doing.
        GetCanvas()->FillRect(at.X, at.Y, Size.X, Size.Y, PixR(colour), PixG(colour), PixB(colour), 255);
    }

private:
    Pixel colour;
};

// A panel whose own hook paints its whole rectangle grey on the real frame.
class PaintingPanel : public ui::Panel
{
public:
    using ui::Panel::Panel;
    // Runs before the panel's buffer is copied to the frame, so the copy covers this grey even
    // where no child has drawn.
    void PanelDraw(int x, int y) override { GetCanvas()->FillRect(x, y, Size.X, Size.Y, 90, 90, 90, 255); }
};

// Carries no alpha bits, so it can be compared directly with the pixel At returns after an opaque
// fill.
constexpr Pixel Red = 0xFF0000;

class PanelTest : public WidgetTest
{
};

TEST_F(PanelTest, ChildrenAreClippedToThePanelAndItsEmptyAreaIsBlack)
{
    // The panel at (50, 50) of the window: frame columns 150 to 249, rows 150 to 229.
    auto *panel = Add(new PaintingPanel({50, 50}, {100, 80}));
    // The child spans panel columns -20 to 39, so its last visible frame column is 150 + 39 = 189.
    // Its rows run to 179, but the panel's 80 cut them off after frame row 229.
    panel->AddChild(new FillComponent({-20, -20}, {60, 200}, Red));
    Draw();
    EXPECT_EQ(At(150, 150), Red);
    EXPECT_EQ(At(189, 229), Red);
    EXPECT_EQ(At(190, 150), 0u) << "empty area black, PanelDraw overwritten";
    EXPECT_EQ(At(249, 229), 0u);
    EXPECT_EQ(At(149, 150), 0u) << "clipped at the left";
    EXPECT_EQ(At(160, 230), 0u) << "clipped at the bottom";
    EXPECT_EQ(At(160, 149), 0u) << "clipped at the top";
}

TEST_F(PanelTest, AChildOfAPanelScrolledBy40ReportsAScreenPosition40Higher)
{
    auto *panel = Add(new ui::Panel({50, 60}, {100, 80}));
    auto *child = new FillComponent({5, 70}, {10, 10}, Red);
    panel->AddChild(child);
    EXPECT_EQ(child->ParentWindow, window);
    EXPECT_EQ(child->ParentPanel, panel);
    EXPECT_EQ(child->ScreenPosition(), ui::Point(WindowX + 55, WindowY + 130));
    // The offset is added to the child's place: 60 + 70 - 40 = 90 below the window's top. Drawing
    // must agree with ScreenPosition, as the pixel checks below confirm.
    panel->ViewOffset.Y = -40;
    EXPECT_EQ(child->ScreenPosition(), ui::Point(WindowX + 55, WindowY + 90));
    Draw();
    EXPECT_EQ(At(WindowX + 55, WindowY + 90), Red);
    EXPECT_EQ(At(WindowX + 55, WindowY + 89), 0u);
}

TEST_F(PanelTest, RoutesEveryEventInChildCoordinates)
{
    auto *panel = Add(new ui::Panel({50, 60}, {200, 100}));
    panel->ViewOffset = ui::Point(0, -10);
    auto *lower = new RecordingComponent(log, "lower", {10, 20}, {50, 40});
    auto *upper = new RecordingComponent(log, "upper", {30, 20}, {50, 40});
    panel->AddChild(lower);
    panel->AddChild(upper);
    const int px = WindowX + 50, py = WindowY + 60;

    // Panel point (40, 20) is content (40, 30): lower (30, 10), upper (10, 10).
    MoveTo(px + 40, py + 20);
    // Moved goes to both children first, then each child under the pointer gets MovedInside and
    // Enter. The pointer is at frame (190, 180), so the distances are measured from an earlier
    // position of (1600, 935).
    EXPECT_THAT(Take(), ElementsAre("lower.Moved(30,10,-1410,-755)", "upper.Moved(10,10,-1410,-755)",
                                    "lower.MovedInside(30,10,-1410,-755)", "lower.Enter(30,10)",
                                    "upper.MovedInside(10,10,-1410,-755)", "upper.Enter(10,10)"));
    Ticks(1);
    // Where children overlap, only the one added last gets Hover, while Tick reaches both in list
    // order.
    EXPECT_THAT(Take(), ElementsAre("upper.Hover(10,10)", "lower.Tick", "upper.Tick"));

    engine.ForwardMouseDown(px + 40, py + 20, 1);
    EXPECT_EQ(window->FocusedComponent, upper) << "the window focuses the child";
    // Click goes to the topmost child alone and in its own coordinates. Down reaches both children
    // but carries window coordinates: the panel's (50, 60) plus (40, 20) is (90, 80).
    EXPECT_THAT(Take(), ElementsAre("upper.Click(10,10,1)", "lower.Down(90,80,1)", "upper.Down(90,80,1)"));
    engine.ForwardMouseUp(px + 40, py + 20, 1);
    EXPECT_THAT(Take(), ElementsAre("upper.Unclick(10,10,1)", "lower.Up(90,80,1)", "upper.Up(90,80,1)"));
    engine.ForwardMouseWheel(px + 40, py + 20, -1);
    // Unlike Down and Up, Wheel reaches every enabled child in that child's own coordinates.
    EXPECT_THAT(Take(), ElementsAre("upper.WheelInside(10,10,-1)", "lower.Wheel(30,10,-1)", "upper.Wheel(10,10,-1)"));

    // A key reaches the focused child from the window, not through the panel.
    Type('x');
    EXPECT_THAT(Take(), ElementsAre("upper.KeyPress(120,120)", "upper.KeyRelease(120,120)"));

    // Moving off the upper child inside the panel: it leaves; a disabled child gets nothing.
    lower->Enabled = false;
    MoveTo(px + 100, py + 20);
    // The new content point is (100, 30), which is (70, 10) for the upper child. The lower child
    // had been entered too, but being disabled it gets neither Moved nor Leave.
    EXPECT_THAT(Take(), ElementsAre("upper.Moved(70,10,60,0)", "upper.Leave(70,10)"));

    // A press on no child focuses the panel itself.
    engine.ForwardMouseDown(px + 150, py + 90, 1);
    EXPECT_EQ(window->FocusedComponent, panel);
    Take();
    // RemoveChild only detaches the child, so the test has to delete it. RemoveChildAt with true,
    // used in the next test, deletes it as well.
    panel->RemoveChild(upper);
    EXPECT_EQ(panel->GetChildCount(), 1);
    delete upper;
}

TEST_F(PanelTest, RemovingAFocusedChildDropsTheWindowsFocus)
{
    auto *panel = Add(new ui::Panel({0, 0}, {200, 100}));
    panel->AddChild(new RecordingComponent(log, "child", {0, 0}, {50, 50}));
    Click(WindowX + 10, WindowY + 10);
    EXPECT_EQ(window->FocusedComponent, panel->GetChild(0));
    // The window sends keys straight to FocusedComponent, so its pointer has to be cleared along
    // with the child or the next key would reach freed memory.
    panel->RemoveChildAt(0, true);
    EXPECT_EQ(window->FocusedComponent, nullptr);
    Type('x'); // reaches no deleted child
    EXPECT_EQ(panel->GetChildCount(), 0);
}

TEST_F(PanelTest, APanelPastTheRightAndBottomEdgesDrawsOnlyWhatFits)
{
    // A window at the origin makes window and frame coordinates the same, and at full frame size
    // it lets the panel reach the frame's edges.
    ui::Window full({0, 0}, {WINDOWW, WINDOWH});
    engine.ShowWindow(&full);
    auto *panel = new ui::Panel({1550, 900}, {200, 100});
    full.AddComponent(panel);
    panel->AddChild(new FillComponent({0, 0}, {200, 100}, Red));
    Draw();
    EXPECT_EQ(At(1550, 900), Red);
    EXPECT_EQ(At(WINDOWW - 1, WINDOWH - 1), Red);
    EXPECT_EQ(At(1549, 899), 0u);
    // And past the left and top edges.
    panel->Position = ui::Point(-150, -50);
    // A 200 by 100 panel at (-150, -50) leaves 50 by 50 pixels in view, so (49, 49) is the last
    // red one.
    Draw();
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(49, 49), Red);
    EXPECT_EQ(At(50, 50), 0u);
    // The window is a local variable, so it must leave the engine before it goes out of scope.
    engine.CloseWindow();
}

// A 300-high scroll panel at (20, 40) of the window with 1000 pixels of content.
class ScrollPanelTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        // Has to run first, because Add needs the window that the base fixture sets up.
        WidgetTest::SetUp();
        panel = Add(new ui::ScrollPanel({20, 40}, {200, 300}));
        panel->InnerSize = ui::Point(200, 1000);
    }
    // Keeps the pointer over the panel until the bar is at its full width.
    void ShowBar()
    {
        MoveTo(X + 100, Y + 150);
        Ticks(6);
    }
    // The panel's top left corner in frame coordinates, as the forwarded mouse events and At
    // expect them.
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 40;
    ui::ScrollPanel *panel = nullptr;
};

// The thumb's height is 300 * 300 / 1000 = 90, and its top is at position * 300 / 1000, which
// gives 105 for 350. The furthest position is 1000 - 300 = 700.
TEST_F(ScrollPanelTest, TheThumbIsNinetyHighAndAt105HalfWayDown)
{
    ShowBar();
    EXPECT_EQ(panel->MaxScroll, 700);
    EXPECT_EQ(panel->ScrollBarWidth, 6);
    panel->SetScrollPosition(350);
    // The limit is 0 between the ends, -1 at the top and 1 at the bottom.
    EXPECT_EQ(panel->GetScrollLimit(), 0);
    Ticks(1);
    EXPECT_EQ(panel->ViewOffset.Y, -350);
    Draw();
    // The bar sits against the right edge and takes panel columns 194 to 199; column 193 is
    // already outside it.
    const int barX = X + 200 - 6;
    EXPECT_EQ(At(barX, Y + 104), PixRGB(48, 48, 48)) << "the track at alpha 100";
    EXPECT_EQ(At(barX, Y + 105), PixRGB(255, 255, 255));
    EXPECT_EQ(At(barX + 5, Y + 195), PixRGB(255, 255, 255)) << "int(90 + 1) rows";
    EXPECT_EQ(At(barX, Y + 196), PixRGB(48, 48, 48));
    EXPECT_EQ(At(barX - 1, Y + 150), 0u);

    // Away from the panel the bar shrinks a pixel a tick.
    MoveTo(X + 400, Y);
    Ticks(2);
    EXPECT_EQ(panel->ScrollBarWidth, 4);
    panel->SetScrollPosition(0);
    EXPECT_EQ(panel->GetScrollLimit(), -1);
    panel->SetScrollPosition(700);
    Ticks(1);
    EXPECT_EQ(panel->GetScrollLimit(), 1);
}

TEST_F(ScrollPanelTest, ANotchUpAtTheTopIsClampedInTheSameTick)
{
    engine.ForwardMouseWheel(X + 50, Y + 50, 1);
    // A notch changes the velocity at once, but the position moves only with the tick. That tick
    // would reach -2, so it clamps the position to 0 and stops the glide.
    EXPECT_FLOAT_EQ(panel->ScrollVelocity, -2);
    Ticks(1);
    EXPECT_EQ(panel->ScrollPosition, 0);
    EXPECT_EQ(panel->ScrollVelocity, 0);
    EXPECT_EQ(panel->ViewOffset.Y, 0);
}

TEST_F(ScrollPanelTest, ANotchDownGlidesWithTheVelocityDecayingBy098)
{
    engine.ForwardMouseWheel(X + 50, Y + 50, -1);
    std::vector<float> steps;
    float previous = 0;
    for (int tick = 0; tick < 200; tick++)
    {
        Ticks(1);
        // Ticks without movement are left out, so the size of the list is the length of the glide;
        // 200 ticks are well beyond its end.
        if (panel->ScrollPosition != previous)
            steps.push_back(panel->ScrollPosition - previous);
        previous = panel->ScrollPosition;
    }
    ASSERT_GE(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0], 2);
    EXPECT_NEAR(steps[1], 1.96, 1e-4);
    EXPECT_NEAR(steps[2], 1.9208, 1e-4);
    // Until the velocity falls below 0.5: 2·0.98^k ≥ 0.5 for k up to 68.
    EXPECT_EQ(steps.size(), 69u);
    EXPECT_GE(steps.back(), 0.5f);
    EXPECT_EQ(panel->ScrollVelocity, 0);
    EXPECT_EQ(panel->ViewOffset.Y, -int(panel->ScrollPosition));
}

TEST_F(ScrollPanelTest, HoldingTheTrackBelowTheThumbPagesUntilTheThumbCoversThePress)
{
    ShowBar();
    const int barX = X + 197;
    MoveTo(barX, Y + 250);
    EXPECT_TRUE(panel->BarHover);
    EXPECT_FALSE(panel->ThumbHover);
    engine.ForwardMouseDown(barX, Y + 250, 1);
    Ticks(1);
    // One tick of paging moves 9 pixels.
    EXPECT_EQ(panel->ViewOffset.Y, -9);
    EXPECT_FLOAT_EQ(panel->ScrollPosition, 9);
    Ticks(100);
    // The thumb (top 0.3 of the position) reaches the press at y 250 after 540 pixels.
    EXPECT_FLOAT_EQ(panel->ScrollPosition, 540);
    EXPECT_EQ(panel->ViewOffset.Y, -540);
    EXPECT_EQ(panel->PageState, 0);
    // The release clears BarHover although the pointer has not left the bar.
    engine.ForwardMouseUp(barX, Y + 250, 1);
    EXPECT_FALSE(panel->BarHover);
}

TEST_F(ScrollPanelTest, DraggingTheThumbDown30PixelsScrolls100)
{
    ShowBar();
    const int barX = X + 197;
    MoveTo(barX, Y + 45);
    EXPECT_TRUE(panel->ThumbHover);
    engine.ForwardMouseDown(barX, Y + 45, 1);
    EXPECT_TRUE(panel->Dragging);
    // One thumb pixel stands for 1000 / 300 content pixels, so 30 pixels give 100. The list
    // follows the move itself, without waiting for a tick.
    MoveTo(barX, Y + 75);
    EXPECT_EQ(panel->ViewOffset.Y, -100);
    EXPECT_FLOAT_EQ(panel->ScrollPosition, 100);
    // At or beyond the left edge the list goes back to where the drag began.
    MoveTo(X - 5, Y + 75);
    EXPECT_EQ(panel->ViewOffset.Y, 0);
    // The release ends the drag even though the pointer is outside the panel.
    engine.ForwardMouseUp(X - 5, Y + 75, 1);
    EXPECT_FALSE(panel->Dragging);
}

TEST_F(ScrollPanelTest, AChildBelowTheVisibleAreaIsNotDrawn)
{
    auto *below = new RecordingComponent(log, "below", {0, 990}, {10, 10});
    auto *last = new RecordingComponent(log, "last", {0, 989}, {10, 10});
    panel->AddChild(below);
    panel->AddChild(last);
    // The children now start at 990 - 50 = 940 and 989 - 50 = 939. The first is skipped and the
    // second still gets its Draw call, with coordinates counted from the panel's corner and not
    // the frame's.
    panel->ViewOffset.Y = -50;
    Draw();
    EXPECT_THAT(Take(), ElementsAre("last.Draw(0,939)"));
}

TEST_F(ScrollPanelTest, ContentNoTallerThanThePanelShowsNoBarAndIgnoresMoves)
{
    // Content exactly as high as the panel is the boundary case: 300 - 300 leaves nothing to
    // scroll.
    panel->InnerSize = ui::Point(200, 300);
    ShowBar();
    EXPECT_EQ(panel->MaxScroll, 0);
    MoveTo(X + 197, Y + 20);
    // The press lands where the thumb would be if there were one, so the move that follows would
    // scroll the list if a drag had begun.
    engine.ForwardMouseDown(X + 197, Y + 20, 1);
    MoveTo(X + 197, Y + 80);
    EXPECT_FALSE(panel->BarHover);
    EXPECT_FALSE(panel->ThumbHover);
    EXPECT_FALSE(panel->Dragging);
    Ticks(1);
    Draw();
    EXPECT_EQ(At(X + 199, Y + 10), 0u);
    EXPECT_EQ(panel->ViewOffset.Y, 0);
}
} // namespace
