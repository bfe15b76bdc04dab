/*
 * Moves a scroll position over time and turns it into a view offset and a scroll bar. The mouse
 * handlers record wheel speed, presses and hover, and a drag also sets the position directly;
 * PanelTick then applies the speed, clamps to the content and pages towards a held press.
 * ScrollPosition keeps fractions of a pixel, while ViewOffset.Y carries it negated in whole
 * pixels. PanelTick also refreshes MaxScroll, so the other methods work with the value of the last
 * tick.
 */
#include "ui/ScrollPanel.h"

#include <algorithm>

#include "graphics/Canvas.h"

namespace ui
{
namespace
{
constexpr float VelocityDecay = 0.98f;   // inertia kept each tick
constexpr float VelocityCutOff = 0.5f;   // slower than this stops
constexpr float PixelsPerNotch = 2;      // wheel speed added by one notch
constexpr int MaxScrollBarWidth = 6;
constexpr float PageFraction = 0.1f;     // of the thumb's height, paged each tick
} // namespace

ScrollPanel::ScrollPanel(Point position, Point size) : Panel(position, size) {}

float ScrollPanel::ThumbHeight() const
{
    // A height of 100 over content of 400 gives a thumb of 100 * 0.25 = 25. InnerSize.Y must not
    // be 0 here.
    return float(Size.Y) * (float(Size.Y) / float(InnerSize.Y));
}

float ScrollPanel::ThumbTop(float thumbHeight) const
{
    // Leaving early at the top also avoids dividing by a MaxScroll of 0 when the content fits.
    if (ViewOffset.Y >= 0)
        return 0;
    return (float(Size.Y) - thumbHeight) * (ScrollPosition / float(MaxScroll));
}

void ScrollPanel::SetScrollPosition(int position)
{
    ScrollPosition = float(position);
    ViewOffset.Y = -position;
}

int ScrollPanel::GetScrollLimit() const
{
    // Tested first, so content that fits, where both ends are 0, counts as the top.
    if (ViewOffset.Y == 0)
        return -1;
    if (ViewOffset.Y == -MaxScroll)
        return 1;
    return 0;
}

void ScrollPanel::PanelTick(float dt)
{
    if (ScrollVelocity > -VelocityCutOff && ScrollVelocity < VelocityCutOff)
        ScrollVelocity = 0;
    MaxScroll = std::max(0, InnerSize.Y - Size.Y);

    const float old = ScrollPosition;
    const float p = ScrollPosition + ScrollVelocity;
    // The speed is per tick and ignores dt. One notch from rest starts at 2 and, unhindered,
    // travels about 75 pixels in 69 ticks before the cut-off.
    ScrollVelocity *= VelocityDecay;
    if (p < 0)
    {
        ScrollPosition = 0;
        ScrollVelocity = 0;
        ViewOffset.Y = 0;
    }
    else if (p > float(MaxScroll))
    {
        ScrollPosition = float(MaxScroll);
        ViewOffset.Y = -MaxScroll;
        if (int(p) != int(old))
            ScrollVelocity = 0;
    }
    else
    {
        ScrollPosition = p;
        // Slow movement gathers in the fraction: 10.4 to 10.9 leaves the view at -10, and passing
        // 11 moves it to -11.
        if (int(p) != int(old))
            ViewOffset.Y = -int(p);
    }

    if (MouseInside)
    {
        if (ScrollBarWidth < MaxScrollBarWidth)
            ScrollBarWidth++;
    }
    else if (!Dragging && ScrollBarWidth > 0)
        ScrollBarWidth--;

    if (!BarHover || PageState == 0 || Dragging)
        return;
    const float thumbHeight = ThumbHeight();
    const float thumbTop = ThumbTop(thumbHeight);
    float step = 0;
    if (thumbTop >= float(ClickY))
    {
        PageState = -1;
        step = -PageFraction * thumbHeight;
    }
    else if (float(ClickY) >= thumbTop + thumbHeight)
    {
        PageState = 1;
        step = PageFraction * thumbHeight;
    }
    else
        PageState = 0; // the thumb reached the press: paging waits for the next press
    // This comes after the clamping above, so a step past either end lasts until the next tick.
    ScrollPosition += step;
    ViewOffset.Y = int(float(ViewOffset.Y) - step);
}

void ScrollPanel::PanelMouseWheelInside(int x, int y, int d)
{
    if (d != 0)
        ScrollVelocity -= PixelsPerNotch * float(d);
}

void ScrollPanel::PanelMouseClick(int x, int y, int button)
{
    if (ThumbHover)
    {
        Dragging = true;
        DragStartPosition = int(ScrollPosition);
    }
    PageState = 100;
    ClickY = y;
}

void ScrollPanel::PanelMouseMoved(int x, int y, int dx, int dy)
{
    if (MaxScroll <= 0 || InnerSize.Y <= 0)
        return;
    const float thumbHeight = ThumbHeight();
    const float thumbTop = ThumbTop(thumbHeight);

    // Pointer travel is scaled by content over height: with 400 over 100, moving 10 pixels scrolls
    // 40.
    if (Dragging)
    {
        // At or beyond the left edge the list goes back to where the drag began.
        const int q = x <= 0 ? DragStartPosition
                             : int(float(InnerSize.Y) * (float(y - ClickY) / float(Size.Y)) + float(DragStartPosition));
        ViewOffset.Y = -q;
        ScrollPosition = float(q);
    }

    // While ScrollBarWidth is 0 this column is empty, so a hidden bar cannot be hovered.
    if (x > Size.X - ScrollBarWidth && x < Size.X)
    {
        if (float(y) > thumbTop && float(y) < thumbTop + thumbHeight)
            ThumbHover = true;
        BarHover = true;
    }
    else
        ThumbHover = false;
}

void ScrollPanel::PanelMouseUp(int x, int y, int button)
{
    Dragging = false;
    BarHover = false;
    PageState = 0;
}

void ScrollPanel::Draw(const Point &screenPos)
{
    Panel::Draw(screenPos);
    if (MaxScroll < 1 || InnerSize.Y < 1)
        return;
    const float thumbHeight = ThumbHeight();
    const float thumbTop = ThumbTop(thumbHeight);
    ::Canvas *canvas = GetCanvas();
    const int barX = screenPos.X + Size.X - ScrollBarWidth;
    canvas->FillRect(barX, screenPos.Y, ScrollBarWidth, Size.Y, 125, 125, 125, 100);
    canvas->FillRect(barX, int(float(screenPos.Y) + thumbTop), ScrollBarWidth, int(thumbHeight + 1), 255, 255, 255,
                     255);
}
} // namespace ui
