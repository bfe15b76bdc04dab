/*
 * Paints the particle array as a picture, slot by slot in rows of XRES pixels, and marks the
 * highest live index on it. Draw lays down the slots first, then the cross-hair and the caption,
 * so that the later marks stay visible on top.
 */
#include "debug/DebugParts.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

std::string DebugParts::Text(int highestLiveIndex)
{
    std::ostringstream text;
    // The factor is 100 / 1440000, so 720000 prints as 50.00%; it must change together with NPART.
    text << highestLiveIndex << "/" << NPART << " (" << std::fixed << std::setprecision(2)
         << float(highestLiveIndex) * 0.000069444446f << "%)";
    return text.str();
}

void DebugParts::Draw()
{
    Canvas *canvas = ui::Engine::Instance().Canvas;
    if (!canvas)
        return;
    const std::string text = Text(sim->highestLiveIndex);

    for (int i = 0; i < NPART; i++)
    {
        // Slot 1601 lands at x 1, y 1.
        const int x = i % XRES, y = i / XRES;
        if (sim->parts[i].type)
            canvas->AddPixel(x, y, 255, 255, 255, 180);
        else
            canvas->AddPixel(x, y, 0, 0, 0, 180);
    }

    const int highest = sim->highestLiveIndex;
    // An index outside the array, such as -1, puts the cross-hair at 0, 0.
    const bool inArray = highest >= 0 && highest < NPART;
    const int hx = inArray ? highest % XRES : 0, hy = inArray ? highest / XRES : 0;
    canvas->DrawLine(0, hy, XRES, hy, 0, 255, 120, 255);
    canvas->DrawLine(hx, 0, hx, YRES, 0, 255, 120, 255);
    canvas->AddPixel(hx, hy, 255, 50, 50, 220);
    canvas->AddPixel(hx + 1, hy, 255, 50, 50, 120);
    canvas->AddPixel(hx - 1, hy, 255, 50, 50, 120);
    canvas->AddPixel(hx, hy + 1, 255, 50, 50, 120);
    canvas->AddPixel(hx, hy - 1, 255, 50, 50, 120);

    canvas->FillRect(7, 874, Canvas::TextWidth(text) + 5, 14, 0, 0, 0, 180);
    canvas->DrawText(10, 878, text, 255, 255, 255, 255);
}
