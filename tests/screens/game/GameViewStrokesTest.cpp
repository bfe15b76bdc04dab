// Mouse strokes on the game window: draw modes from the modifiers, snapping, the tool
// slots, the zoom window's edge, the wheel, selections and their cancelling.
#include "GamePaintFixture.h"

#include <cstdlib>

#include "common/TextEscapes.h"
#include "graphics/PictureFiles.h"

namespace
{
// One end point for a drag that starts at the fixed (100, 100), with the points that the line snap
// and the rectangle snap must turn it into.
struct SnapCase
{
    ui::Point to;
    ui::Point line, rect;
};

// The expected points follow from the offset (dx, dy). A line keeps the dominant axis or goes to
// the diagonal, whose length is the mean of |dx| and |dy|. A rectangle takes that mean in every
// case: (10, 3) gives 6.5, cut to 6, so the corner is (106, 106).
TEST(GameViewSnapTest, LinesSnapToEightDirectionsAndRectanglesToSquares)
{
    const ui::Point from(100, 100);
    const std::vector<SnapCase> cases = {
        {{110, 103}, {110, 100}, {106, 106}}, // 10 right, 3 down: horizontal
        {{110, 106}, {108, 108}, {108, 108}}, // 10 right, 6 down: the diagonal
        {{103, 110}, {100, 110}, {106, 106}}, // vertical
        {{90, 106}, {92, 108}, {92, 108}},    // up-right / down-left diagonal
        {{110, 94}, {108, 92}, {108, 92}},
        {{91, 91}, {91, 91}, {91, 91}},
        // Halves round toward zero.
        {{107, 104}, {105, 105}, {105, 105}},
        {{93, 96}, {95, 95}, {95, 95}},
        {{93, 98}, {93, 100}, {96, 96}},
    };
    for (const SnapCase &c : cases)
    {
        EXPECT_EQ(GameView::lineSnapCoords(from, c.to), c.line) << c.to.X << "," << c.to.Y;
        const ui::Point corner = GameView::rectSnapCoords(from, c.to);
        EXPECT_EQ(corner, c.rect) << c.to.X << "," << c.to.Y;
        EXPECT_EQ(std::abs(corner.X - from.X), std::abs(corner.Y - from.Y));
    }
}

TEST_F(GamePaintTest, ModifiersPickTheDrawMode)
{
    EXPECT_EQ(view->GetDrawMode(), 0);
    Press(KeyLeftShift, true);
    EXPECT_EQ(view->GetDrawMode(), 1);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 10.0f);
    Press(KeyLeftCtrl, true, true);
    EXPECT_EQ(view->GetDrawMode(), 3);
    // The modifier flags give the state after the event, so letting go of shift still passes ctrl
    // as held and the mode falls from 3 to 2, not to 0.
    Release(KeyLeftShift, false, true);
    EXPECT_EQ(view->GetDrawMode(), 2);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 0.1f);
    Release(KeyLeftCtrl);
    EXPECT_EQ(view->GetDrawMode(), 0);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 1.0f);

    // After a simulation tool, ctrl+shift draws points.
    SelectTool(0, "DEFAULT_TOOL_HEAT");
    Press(KeyLeftCtrl, false, true);
    Press(KeyLeftShift, true, true);
    EXPECT_EQ(view->GetDrawMode(), 0);
}

TEST_F(GamePaintTest, LinesAndRectanglesSnapWithAlt)
{
    // Radius 0 makes the brush a single pixel, so the lines are one pixel wide and the later
    // particle count equals the rectangle's area.
    controller->SetBrushSize(ui::Point(0, 0));
    Press(KeyLeftShift, true);
    Press(KeyLeftAlt, true, false, true);
    Drag({100, 100}, {110, 103});
    for (int x = 100; x <= 110; x++)
        EXPECT_EQ(TypeAt(x, 100), PT_DUST) << x;
    EXPECT_EQ(TypeAt(110, 103), PT_NONE);
    Drag({100, 200}, {110, 206});
    for (int k = 0; k <= 8; k++)
        EXPECT_EQ(TypeAt(100 + k, 200 + k), PT_DUST) << k;
    EXPECT_EQ(TypeAt(110, 206), PT_NONE);
    Release(KeyLeftShift, false, false, true);

    // A snapped rectangle is the square on the diagonal through the start.
    const int before = Count(PT_DUST);
    // Alt is still down, so ctrl now gives a snapped rectangle. Offset (10, 3) becomes 6 each way,
    // and as both corners are included, 300..306 is 7 pixels a side. Subtracting the earlier count
    // leaves out the dust of the two lines.
    Press(KeyLeftCtrl, false, true, true);
    Drag({300, 300}, {310, 303});
    EXPECT_EQ(Count(PT_DUST) - before, 7 * 7);
    EXPECT_EQ(TypeAt(306, 306), PT_DUST);
    EXPECT_EQ(TypeAt(307, 303), PT_NONE);
}

TEST_F(GamePaintTest, ShiftDuringAFreeHandStrokeChangesOnlyTheStrength)
{
    Engine().ForwardMouseMove(200, 200);
    Engine().ForwardMouseDown(200, 200, 1);
    // The stroke keeps the mode it had at the mouse press, so shift arriving now must not turn it
    // into a line, while the tool strength still follows the key.
    Press(KeyLeftShift, true);
    EXPECT_EQ(view->GetDrawMode(), 0);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 10.0f);
    Engine().ForwardMouseMove(230, 200);
    Engine().ForwardMouseUp(230, 200, 1);
    EXPECT_EQ(TypeAt(215, 200), PT_DUST) << "still a free-hand stroke";
    // After the release the held shift gives lines again.
    EXPECT_EQ(view->GetDrawMode(), 1);
}

TEST_F(GamePaintTest, ButtonsAndAltPickTheToolSlot)
{
    struct SlotCase
    {
        int button;
        bool ctrl, alt;
        int slot;
    };
    const std::vector<SlotCase> cases = {
        {1, false, false, 0}, {3, false, false, 1}, {2, false, false, 2}, {1, false, true, 2}, {1, true, true, 0},
    };
    for (const SlotCase &c : cases)
    {
        if (c.ctrl)
            Press(KeyLeftCtrl, false, true, c.alt);
        if (c.alt)
            Press(KeyLeftAlt, false, c.ctrl, true);
        // The click sets the last used tool, through which the slot is checked. Alt moves the left
        // button from slot 0 to slot 2, unless ctrl is held too.
        Click({400, 400}, c.button);
        EXPECT_EQ(model->GetLastTool(), model->GetActiveTool(c.slot)) << c.button << c.ctrl << c.alt;
        if (c.alt)
            Release(KeyLeftAlt);
        if (c.ctrl)
            Release(KeyLeftCtrl);
    }
}

TEST_F(GamePaintTest, CrossingTheZoomWindowsEdgeEndsAFreeHandStroke)
{
    Engine().ForwardMouseMove(100, 100);
    Press('z');
    Frame();
    Click({100, 100}); // fixes the scope
    Release('z');
    ASSERT_TRUE(model->GetZoomEnabled());
    const ui::Point window = model->GetZoomWindowPosition();
    interface->releases.clear();

    Engine().ForwardMouseMove(600, 300);
    Engine().ForwardMouseDown(600, 300, 1);
    // No mouse-up is sent: the move into the zoom window must end the stroke by itself, with a
    // release of kind 2, where losing the focus gives kind 1.
    Engine().ForwardMouseMove(window.X + 20, 20);
    ASSERT_EQ(interface->releases.size(), 1u);
    EXPECT_EQ(interface->releases[0].kind, 2);
    EXPECT_EQ(interface->releases[0].button, 0);
    // The stroke is over: further moves paint nothing.
    const int painted = Count(PT_DUST);
    Engine().ForwardMouseMove(700, 500);
    EXPECT_EQ(Count(PT_DUST), painted);
}

TEST_F(GamePaintTest, LosingTheFocusEndsTheStrokeAndTheModifiers)
{
    Press(KeyLeftShift, true);
    Engine().ForwardMouseDown(100, 100, 1);
    interface->releases.clear();
    // No key or button release is sent here, so OnBlur itself must end the stroke and forget the
    // held shift, which brings mode and strength back to 0 and 1.
    view->OnBlur();
    ASSERT_EQ(interface->releases.size(), 1u);
    EXPECT_EQ(interface->releases[0].kind, 1);
    EXPECT_EQ(view->GetDrawMode(), 0);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 1.0f);
}

TEST_F(GamePaintTest, TheWheelResizesTheBrushOnTheAxisShiftOrCtrlPicks)
{
    Brush *brush = model->GetBrush();
    Engine().ForwardMouseWheel(100, 100, 1);
    EXPECT_EQ(brush->GetRadius(), ui::Point(5, 5));
    Press(KeyLeftShift, true);
    Engine().ForwardMouseWheel(100, 100, 1);
    EXPECT_EQ(brush->GetRadius(), ui::Point(6, 5));
    // Shift goes up before ctrl goes down, so one axis modifier is held at a time; the -2 then
    // takes Y from 5 to 3 and leaves X at 6.
    Release(KeyLeftShift);
    Press(KeyLeftCtrl, false, true);
    Engine().ForwardMouseWheel(100, 100, -2);
    EXPECT_EQ(brush->GetRadius(), ui::Point(6, 3));
}

TEST_F(GamePaintTest, CopySelectionDarkensOutsideAndARightClickCancels)
{
    HideHelp();
    // Dust inside and outside the coming selection.
    sim->CreatePartBox(497, 497, 503, 503, PT_DUST, 0);
    sim->CreatePartBox(97, 97, 103, 103, PT_DUST, 0);
    Draw();
    const Pixel dust = At(500, 500);
    ASSERT_NE(dust, 0u);

    Key('c', false, true);
    EXPECT_EQ(view->GetSelectMode(), 2);
    // Four separate bytes, the colour escape and its red, green and blue values, which stand in
    // front of the tip's text.
    const std::string escape{TEXT_RGB, '\xEF', '\xEF', '\x10'};
    EXPECT_EQ(view->GetButtonTip(), escape + "Click-and-drag to specify an area to copy (right click = cancel)");
    EXPECT_EQ(view->GetButtonTipShow(), 120);
    Draw();
    // Before the first corner the whole area is darkened.
    EXPECT_LT(PixR(At(500, 500)), PixR(dust));

    Engine().ForwardMouseMove(400, 400);
    Engine().ForwardMouseDown(400, 400, 1);
    Engine().ForwardMouseMove(600, 600);
    // The button is still down, so this frame shows the selection in progress: (500, 500) lies
    // inside and keeps its exact colour, while (100, 100) lies outside and is darkened.
    Draw();
    EXPECT_EQ(At(500, 500), dust);
    EXPECT_LT(PixR(At(100, 100)), PixR(dust));
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "game-selection.png");
    Engine().ForwardMouseUp(600, 600, 1);
    EXPECT_EQ(view->GetSelectMode(), 0);

    Key('x', false, true);
    EXPECT_EQ(view->GetSelectMode(), 3);
    Click({300, 300}, 3);
    EXPECT_EQ(view->GetSelectMode(), 0);
    Key('s');
    EXPECT_EQ(view->GetSelectMode(), 1);
    Click({300, 300}, 3);
    EXPECT_EQ(view->GetSelectMode(), 0);
}
} // namespace
