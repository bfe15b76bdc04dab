// The game window's mouse strokes, selections and save placing, the modifier keys'
// behaviours, the loss of focus and the per-frame tick. Points kept by the view are in
// simulation coordinates; the controller translates window points.
#include <algorithm>
#include <cstdlib>

#include "FrontEnd.h"
#include "graphics/ImageBuffer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "simulation/Sign.h"
#include "simulation/SimulationConfig.h"

namespace
{
// A press picks the tool slot and drawing mode, moves extend the stroke, OnTick repeats it while
// the button is held, and the release finishes it. While selectMode is set, the same events set
// corners or place a save instead, and while a zoom window is being placed a release fixes it. The
// modifier methods change drawMode between strokes and the tool strength at any time. These paths
// share isMouseDown, drawMode and the stored points, so each way of ending a stroke must leave
// them ready for the next press.
constexpr float StrengthShift = 10.0f;
constexpr float StrengthCtrl = 0.1f;
constexpr float StrengthNormal = 1.0f;
// Releases on the bottom button row place no save.
constexpr int LastPlacingRow = 923;
constexpr std::size_t MaxLinkTarget = 255;
} // namespace

// Makes a line level, upright or diagonal, whichever is near. From (0, 0), a drag to (100, 20)
// gives (100, 0), because 20 is less than half of 100; a drag to (100, 60) goes to the diagonal
// and gives (80, 80).
ui::Point GameView::lineSnapCoords(ui::Point point1, ui::Point point2)
{
    const int dx = point2.X - point1.X;
    const int dy = point2.Y - point1.Y;
    if (std::abs(dy) < std::abs(dx / 2))
        return ui::Point(point2.X, point1.Y);
    if (std::abs(dx) < std::abs(dy / 2))
        return ui::Point(point1.X, point2.Y);
    return rectSnapCoords(point1, point2);
}

// Returns an end point with equal spans on both axes, using the mean of the two lengths and
// keeping the drag's direction. From (0, 0), a drag to (10, -20) gives (15, -15) and one to (10,
// 20) gives (15, 15).
ui::Point GameView::rectSnapCoords(ui::Point point1, ui::Point point2)
{
    const int dx = point2.X - point1.X;
    const int dy = point2.Y - point1.Y;
    // 64 bits: the product of two window-sized spans fits, but not of arbitrary points.
    if (std::int64_t(dx) * dy < 1)
        return ui::Point(point1.X + (dx - dy) / 2, point1.Y + (dy - dx) / 2);
    const int t = (dx + dy) / 2;
    return ui::Point(point1.X + t, point1.Y + t);
}

// The four modifier methods below spell out the same choices for a key change between strokes, so
// a new rule has to go into them as well.
int GameView::DrawModeFromModifiers() const
{
    if (ctrlBehaviour && shiftBehaviour)
        return lastToolIsSimTool ? DrawPoints : DrawFill;
    if (ctrlBehaviour)
        return DrawRect;
    if (shiftBehaviour)
        return DrawLine;
    return DrawPoints;
}

void GameView::OnMouseDown(int x, int y, int button)
{
    currentMouse = ui::Point(x, y);
    // Alt-click samples like the middle button.
    if (altBehaviour && !shiftBehaviour && !ctrlBehaviour)
        button = 2;
    // The press does nothing here and leaves isMouseDown unset; OnMouseUp fixes the zoom window.
    if (IsPlacingZoom())
        return;
    if (selectMode != SelectNone)
    {
        // Set for any button, so that the release reaches EndSelection, which acts on the left
        // button and ignores the others.
        isMouseDown = true;
        if (button == 1 && selectPoint1.X == -1)
            selectPoint1 = selectPoint2 = controller->PointTranslate(currentMouse);
        return;
    }
    if (x > XRES - 1 || y < 0 || y > YRES - 1)
        return;

    // The slot is kept for the whole stroke; moves, ticks and the release use it without looking
    // at the button again.
    if (button == 1)
        toolIndex = 0;
    else if (button == 3)
        toolIndex = 1;
    else if (button == 2)
        toolIndex = 2;
    controller->SetLastTool(controller->GetActiveTool(toolIndex));
    drawMode = DrawModeFromModifiers();
    isMouseDown = true;
    // Must come before the first drawing call, so the snapshot holds the field as it was before
    // the stroke.
    controller->HistorySnapshot();

    const ui::Point point = controller->PointTranslate(currentMouse);
    switch (drawMode)
    {
    case DrawLine:
    case DrawRect:
        // Lines and rectangles draw nothing yet: the start is kept until FinishStroke uses it.
        drawPoint1 = point;
        break;
    case DrawPoints:
        // Both points start here, so the first move draws a segment from the press.
        currentPoint = lastPoint = point;
        controller->DrawPoints(toolIndex, point, point, false);
        break;
    case DrawFill:
        controller->DrawFill(toolIndex, point);
        break;
    }
}

void GameView::OnMouseMove(int x, int y, int dx, int dy)
{
    const bool inZoom = controller->MouseInZoom(ui::Point(x, y));
    currentMouse = ui::Point(x, y);
    mousePosition = controller->PointTranslate(currentMouse);
    if (selectMode != SelectNone)
    {
        // A save being placed has no fixed corner: both points follow the pointer.
        if (selectMode == PlaceSave)
            selectPoint1 = mousePosition;
        if (selectPoint1.X != -1)
            selectPoint2 = mousePosition;
    }
    else if (isMouseDown)
    {
        // wasInZoom holds the answer from the previous move, so a difference means the pointer
        // crossed the zoom window's edge, where neighbouring window points translate to distant
        // simulation points.
        if (inZoom == wasInZoom)
        {
            if (drawMode == DrawFill)
            {
                controller->DrawFill(toolIndex, mousePosition);
                // Tells the next tick that this stretch is already drawn.
                skipHeldDraw = true;
            }
            else if (drawMode == DrawPoints)
            {
                currentPoint = mousePosition;
                controller->DrawPoints(toolIndex, lastPoint, currentPoint, true);
                // The next segment starts where this one ended, which keeps the stroke unbroken.
                lastPoint = currentPoint;
                skipHeldDraw = true;
            }
        }
        else if (drawMode == DrawPoints || drawMode == DrawFill)
        {
            // A free-hand stroke ends where the pointer crosses the zoom window's edge.
            isMouseDown = false;
            drawMode = DrawPoints;
            // The button is still down, so the controller is told of an end it would not otherwise
            // hear of. The last argument, 2, sets this apart from a real release, which passes 0,
            // and from a loss of focus, which passes 1.
            controller->MouseUp(x, y, 0, 2);
        }
    }
    wasInZoom = inZoom;
    if (delayedActiveMenu != -1)
    {
        // A menu change put off earlier happens on this move; -1 means none is waiting.
        controller->SetActiveMenu(delayedActiveMenu);
        delayedActiveMenu = -1;
    }
    if (!toolButtons.empty())
        UpdateToolButtonScroll();
}

// Acts on a left release with both corners known and otherwise does nothing. OnMouseUp resets
// selectMode afterwards in either case.
void GameView::EndSelection(int button)
{
    const bool cornersSet =
        selectPoint1.X != -1 && selectPoint1.Y != -1 && selectPoint2.X != -1 && selectPoint2.Y != -1;
    if (button != 1 || !cornersSet)
        return;
    if (selectMode == PlaceSave)
    {
        if (currentMouse.Y > LastPlacingRow || !placeSaveThumb)
            return;
        const int w = placeSaveThumb->Width;
        const int h = placeSaveThumb->Height;
        // Centres the save on the pointer and then keeps it inside the field: a pointer at 50 with
        // a width of 120 gives -10, which becomes 0.
        int x0 = std::max(0, selectPoint2.X - w / 2);
        int y0 = std::max(0, selectPoint2.Y - h / 2);
        if (x0 + w >= XRES)
            x0 = XRES - w;
        if (y0 + h >= YRES)
            y0 = YRES - h;
        controller->PlaceSave(ui::Point(x0, y0), !shiftBehaviour);
        return;
    }
    // The drag may go in any direction, while the calls below take a top-left and a bottom-right
    // corner.
    const ui::Point topLeft(std::min(selectPoint1.X, selectPoint2.X), std::min(selectPoint1.Y, selectPoint2.Y));
    const ui::Point bottomRight(std::max(selectPoint1.X, selectPoint2.X), std::max(selectPoint1.Y, selectPoint2.Y));
    if (selectMode == SelectStamp)
        controller->StampRegion(topLeft, bottomRight, !shiftBehaviour);
    else if (selectMode == SelectCopy)
        controller->CopyRegion(topLeft, bottomRight, !shiftBehaviour);
    else if (selectMode == SelectCut)
        controller->CutRegion(topLeft, bottomRight, !shiftBehaviour);
}

// Called for a held stroke with no selection active. Lines and rectangles are drawn here for the
// first time, except for the wind tool's lines, which OnTick also draws; points and fills just get
// their last piece.
void GameView::FinishStroke(int x, int y)
{
    const ui::Point point = controller->PointTranslate(ui::Point(x, y));
    switch (drawMode)
    {
    case DrawLine:
    case DrawRect:
    {
        drawPoint2 = point;
        ui::Point end = point;
        if (drawMode == DrawLine)
        {
            if (drawSnap)
                end = lineSnapCoords(drawPoint1, point);
            controller->DrawLine(toolIndex, drawPoint1, end);
        }
        else
        {
            if (drawSnap)
                end = rectSnapCoords(drawPoint1, point);
            controller->DrawRect(toolIndex, drawPoint1, end);
        }
        break;
    }
    case DrawPoints:
        // Covers the stretch since the last move, so the stroke reaches the point of release
        // before the click is reported.
        controller->DrawPoints(toolIndex, lastPoint, point, true);
        controller->ToolClick(toolIndex, point);
        break;
    case DrawFill:
        controller->DrawFill(toolIndex, point);
        break;
    }
}

void GameView::OnMouseUp(int x, int y, int button)
{
    currentMouse = ui::Point(x, y);
    if (IsPlacingZoom())
    {
        // The click fixes the zoom scope where it is.
        zoomCursorFixed = true;
        drawMode = DrawPoints;
        isMouseDown = false;
    }
    else if (isMouseDown)
    {
        isMouseDown = false;
        if (selectMode != SelectNone)
        {
            EndSelection(button);
            selectMode = SelectNone;
            // Leaves drawMode untouched, as a selection has not used it.
            return;
        }
        FinishStroke(x, y);
    }
    else if (button != 1 && selectMode != SelectNone)
        selectMode = SelectNone; // a right click cancels a selection or a placement
    // Modifier changes during a stroke leave drawMode alone, so it is brought up to date here.
    drawMode = DrawModeFromModifiers();
}

void GameView::OnMouseWheel(int x, int y, int d)
{
    if (d == 0 || selectMode != SelectNone)
        return;
    if (IsPlacingZoom())
        controller->AdjustZoomSize(d, false);
    else
        controller->AdjustBrushSize(d, false, shiftBehaviour, ctrlBehaviour);
}

void GameView::ShowSignLinkTip()
{
    const int index = controller->GetSignAt(mousePosition.X, mousePosition.Y);
    if (index == -1)
        return;
    const std::string text = controller->GetSignText(index);
    char kind = 0;
    const int bar = Sign::ParseLink(text, &kind);
    // Rejects texts that are no link, and keeps bar - 3 from going negative before it becomes an
    // unsigned length. In "{c:123|name}" the bar is at 6, so the target is the 3 characters from
    // index 3.
    if (bar < 3)
        return;
    // The target stands after "{k:" and before the bar; signs from saves can be long.
    const std::string target = text.substr(3, std::min<std::size_t>(std::size_t(bar - 3), MaxLinkTarget));
    std::string tip;
    if (kind == 'c')
        tip = "Go to save ID:" + target;
    else if (kind == 't')
        tip = "Open forum thread " + target + " in browser";
    else if (kind == 's')
        tip = "Search for " + target;
    else
        return;
    // A Y of Size.Y falls in the bottom rows, which makes ToolTip use the bottom tip.
    ToolTip(ui::Point(0, Size.Y), tip);
}

void GameView::OnTick(float dt)
{
    if (selectMode == PlaceSave && !placeSaveThumb)
        selectMode = SelectNone;
    if (IsPlacingZoom())
        controller->SetZoomPosition(currentMouse);

    // A move has already drawn since the last tick, so this tick is skipped to avoid applying the
    // tool twice.
    if (skipHeldDraw)
        skipHeldDraw = false;
    else if (selectMode == SelectNone && isMouseDown)
    {
        if (drawMode == DrawFill)
            controller->DrawFill(toolIndex, controller->PointTranslate(currentMouse));
        else if (drawMode == DrawLine && windToolActive)
        {
            // The wind tool blows along its line every frame while held.
            ui::Point end = controller->PointTranslate(currentMouse);
            if (altBehaviour)
                end = lineSnapCoords(drawPoint1, end);
            controller->DrawLine(toolIndex, drawPoint1, end);
        }
        else if (drawMode == DrawPoints)
        {
            // With the pointer at rest both points are equal, so the tool keeps working on one
            // spot.
            controller->DrawPoints(toolIndex, lastPoint, currentPoint, true);
            lastPoint = currentPoint;
        }
    }

    // Goes before TipTimers, which uses up the fade-in flag this may raise.
    ShowSignLinkTip();
    TipTimers(dt);
    controller->Update();
}

void GameView::EnableShiftBehaviour()
{
    // Repeated calls while the key is held change nothing.
    if (shiftBehaviour)
        return;
    shiftBehaviour = true;
    if (!StrokeInProgress())
        drawMode = ctrlBehaviour ? (lastToolIsSimTool ? DrawPoints : DrawFill) : DrawLine;
    // Shift outranks ctrl: with both held the strength is 10, and letting go of shift drops it to
    // ctrl's 0.1.
    controller->SetToolStrength(StrengthShift);
}

void GameView::DisableShiftBehaviour()
{
    if (!shiftBehaviour)
        return;
    shiftBehaviour = false;
    if (!StrokeInProgress())
        drawMode = ctrlBehaviour ? DrawRect : DrawPoints;
    controller->SetToolStrength(ctrlBehaviour ? StrengthCtrl : StrengthNormal);
}

void GameView::EnableCtrlBehaviour()
{
    if (ctrlBehaviour)
        return;
    ctrlBehaviour = true;
    if (!StrokeInProgress())
        drawMode = shiftBehaviour ? (lastToolIsSimTool ? DrawPoints : DrawFill) : DrawRect;
    controller->SetToolStrength(shiftBehaviour ? StrengthShift : StrengthCtrl);
    SetCtrlButtonLook(true);
}

void GameView::DisableCtrlBehaviour()
{
    if (!ctrlBehaviour)
        return;
    ctrlBehaviour = false;
    // Falls back to what the remaining key asks for: a line with shift, else points.
    if (!StrokeInProgress())
        drawMode = shiftBehaviour ? DrawLine : DrawPoints;
    controller->SetToolStrength(shiftBehaviour ? StrengthShift : StrengthNormal);
    SetCtrlButtonLook(false);
}

void GameView::EnableAltBehaviour()
{
    if (altBehaviour)
        return;
    altBehaviour = true;
    // From now on previews and releases snap lines to an axis or diagonal and rectangles to
    // squares.
    drawSnap = true;
}

void GameView::DisableAltBehaviour()
{
    if (!altBehaviour)
        return;
    altBehaviour = false;
    drawSnap = false;
}

void GameView::OnBlur()
{
    // Key and button releases may go to another window once focus is lost, so all held state is
    // dropped here.
    DisableAltBehaviour();
    DisableCtrlBehaviour();
    DisableShiftBehaviour();
    isMouseDown = false;
    // Needed after the three calls above, which leave drawMode alone when a stroke is in progress.
    drawMode = DrawPoints;
    controller->MouseUp(0, 0, 0, 1);
    // A modifier still down would otherwise stay down for the scripts and figures.
    if (GetModifierState())
        controller->KeyRelease(0, 0, false, false, false);
}
