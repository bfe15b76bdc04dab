/*
 * Draws a one-pixel-wide bar for each enabled element, scaled against a smoothed maximum. A first
 * pass over the elements finds the bar count and the largest population, since the panel, the
 * labels and the scale must be known before the second pass draws.
 */
#include "debug/ElementPopulationDebug.h"

#include <algorithm>
#include <string>

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

void ElementPopulationDebug::Draw()
{
    Canvas *canvas = ui::Engine::Instance().Canvas;
    if (!canvas)
        return;
    int enabled = 0;
    // Starting at 255 keeps the average from sinking below about that value, so small populations
    // are not magnified and the division below never meets zero.
    int peak = 255;
    for (int t = 0; t < PT_NUM; t++)
        if (sim->elements[t].Enabled)
        {
            enabled++;
            peak = std::max(peak, sim->elementCount[t]);
        }

    // Moves 1.5% of the way each frame: from 255, a peak of 10255 gives 405.
    maxAverage = maxAverage * 0.985f + float(peak) * 0.015f;
    const float scale = 255.0f / maxAverage;
    const std::string maxLabel = std::to_string(int(maxAverage));
    const std::string halfLabel = std::to_string(int(maxAverage * 0.5f));

    canvas->FillRect(5, 627, enabled + Canvas::TextWidth(maxLabel) + 20, 268, 0, 0, 0, 180);

    int x = 10;
    for (int t = 0; t < PT_NUM; t++)
    {
        if (!sim->elements[t].Enabled)
            continue;
        const int colour = sim->elements[t].Colour;
        const int r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        canvas->DrawLine(x, 893, x, 892, r, g, b, 255);
        if (sim->elementCount[t])
        {
            const int height = int(float(sim->elementCount[t]) * scale - 0.5f);
            // A population that grows faster than the average overshoots the scale. Its bar is
            // then cut at row 634, the top for height 256, with three separate dots above it.
            if (height <= 256)
            {
                canvas->DrawLine(x, 887 - height, x, 888 - height, 255, 255, 255, 180);
                canvas->DrawLine(x, 890 - height, x, 890, r, g, b, 255);
            }
            else
            {
                canvas->BlendPixel(x, 631, r, g, b, 255);
                canvas->BlendPixel(x, 629, r, g, b, 255);
                canvas->BlendPixel(x, 627, r, g, b, 255);
                canvas->DrawLine(x, 634, x, 890, r, g, b, 255);
            }
        }
        // Advances only for enabled elements, leaving no gaps.
        x++;
    }

    canvas->DrawText(enabled + 15, 885, "0", 255, 255, 255, 255);
    canvas->DrawText(enabled + 15, 758, halfLabel, 255, 255, 255, 255);
    canvas->DrawText(enabled + 15, 630, maxLabel, 255, 255, 255, 255);
}
