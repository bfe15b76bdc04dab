// A panel that scrolls its content vertically: the wheel with inertia, a scroll bar
// at the right edge that grows while the pointer is over the panel, dragging of its
// thumb and paging while the track is held. Owners set InnerSize to the height of
// their content; the position is clamped on the next tick.
#pragma once

#include "ui/Panel.h"

namespace ui
{
class ScrollPanel : public Panel
{
public:
    int ScrollBarWidth = 0; // 0 to 6, one more each tick the pointer is over the panel
    int MaxScroll = 0;      // max(0, InnerSize.Y − height), recomputed every tick
    float ScrollPosition = 0; // pixels from the top
    float ScrollVelocity = 0; // wheel inertia, pixels a tick
    bool ThumbHover = false;  // the pointer moved over the thumb inside the bar column
    bool BarHover = false;    // the pointer moved inside the bar column since the last release
    bool Dragging = false;    // the thumb is being dragged
    int DragStartPosition = 0; // scroll position when the drag began
    int ClickY = 0;            // panel-local y of the last press on the panel itself
    int PageState = 0; // 100 after a press on the panel itself; −1 paging up, 1 down, 0 idle

    ScrollPanel(Point position, Point size);

    void Draw(const Point &screenPos) override;
    void PanelTick(float dt) override;
    void PanelMouseMoved(int x, int y, int dx, int dy) override;
    void PanelMouseUp(int x, int y, int button) override;
    void PanelMouseClick(int x, int y, int button) override;
    void PanelMouseWheelInside(int x, int y, int d) override;

    // Without clamping; the next tick clamps.
    void SetScrollPosition(int position);
    // −1 at the top, 1 at the bottom, else 0.
    int GetScrollLimit() const;

private:
    // The thumb's height and top, panel-local.
    float ThumbHeight() const;
    float ThumbTop(float thumbHeight) const;
};
} // namespace ui
