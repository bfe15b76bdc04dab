/*
 * Draws a ring of short spokes whose shades run from black to light grey, and turns it by counting
 * ticks. Each turn equals the spacing of the spokes, so the shading moves on by one place.
 */
#include "ui/Spinner.h"

#include <cmath>

#include "graphics/Canvas.h"

namespace ui
{
namespace
{
constexpr int Spokes = 24;
constexpr float SpokeStep = 0.25f;
} // namespace

Spinner::Spinner(Point position, Point size) : Component(position, size)
{
}

Spinner::~Spinner() = default;

void Spinner::Tick(float dt)
{
    if (++tickCount == 4)
    {
        tickCount = 0;
        rotation += SpokeStep;
    }
}

void Spinner::Draw(const Point &screenPos)
{
    ::Canvas *canvas = GetCanvas();
    const int cx = screenPos.X + Size.X / 2;
    const int cy = screenPos.Y + Size.Y / 2;
    const int inner = Size.X / 2;
    const int outer = Size.X / 2 + 3;
    for (int k = 0; k < Spokes; k++)
    {
        // Spoke 1 gets grey 10 and spoke 23 gets 244. The 24 spokes span 5.75 radians, which
        // leaves a wider gap before the first.
        const float s = float(k) * SpokeStep;
        const float angle = rotation + s;
        const int grey = int(s * 42.5f);
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        canvas->DrawLine(int(float(cx) + float(inner) * sine), int(float(cy) + float(inner) * cosine),
                         int(float(cx) + float(outer) * sine), int(float(cy) + float(outer) * cosine), grey, grey,
                         grey, 255);
    }
}
} // namespace ui
