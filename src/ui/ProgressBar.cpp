/*
 * Draws a percentage bar, or a moving block while the progress is unknown. Tick advances the block
 * position whatever the progress is, and Draw turns that position into pixels, so the block stands
 * still unless Tick keeps being called.
 */
#include "ui/ProgressBar.h"

#include <algorithm>
#include <utility>

#include "graphics/Canvas.h"
#include "ui/ToolkitColours.h"

namespace ui
{
namespace
{
constexpr int BlockWidth = 40;
} // namespace

ProgressBar::ProgressBar(Point position, Point size, int progress, std::string status)
    : Component(position, size), progress(std::min(progress, 100)), statusText(std::move(status))
{
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::SetProgress(int value)
{
    progress = std::min(value, 100);
}

void ProgressBar::Tick(float dt)
{
    blockPosition += dt;
    if (blockPosition > 100)
        blockPosition = 0;
}

void ProgressBar::Draw(const Point &screenPos)
{
    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    const int w = Size.X;
    const int h = Size.Y;
    canvas->DrawRect(x, y, w, h, 255, 255, 255, 255);

    const int barWidth = w - 4;
    const Colour fill = ColourGold;
    auto bar = [&](int left, int width)
    { canvas->FillRect(left, y + 2, width, h - 4, fill.Red, fill.Green, fill.Blue, 255); };
    if (progress == -1)
    {
        // The position is a percentage of the inner width: with Size.X 204 that width is 200, and
        // position 90 gives b = 180. As 39 + 180 exceeds 200, the block splits into 21 pixels here
        // and 19 at the start.
        const double b = blockPosition * barWidth * 0.01;
        const int left = int(b + x + 2);
        if (39 + b > barWidth)
        {
            // Cut at the bar's end; the rest wraps round to its start.
            const int first = int(barWidth + 1 - b);
            bar(left, first);
            bar(x + 2, BlockWidth - first);
        }
        else
            bar(left, BlockWidth);
    }
    else if (progress >= 1)
    {
        // The field is public and can be set without SetProgress, so the upper limit is applied
        // again.
        if (progress > 100)
            progress = 100;
        bar(x + 2, std::clamp(int(progress * 0.01 * barWidth), 0, barWidth));
    }

    // From 50 percent on the fill reaches the middle of the centred text, which then turns from
    // white to black.
    const int shade = progress > 49 ? 0 : 255;
    canvas->DrawText(x + (w - Canvas::TextWidth(statusText)) / 2, y + (h - 8) / 2, statusText, shade, shade, shade,
                     255);
}
} // namespace ui
