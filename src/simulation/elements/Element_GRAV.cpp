/*
 * Makes a light powder whose colour follows its velocity and the frame counter. Update only starts
 * an occasional flash by setting life, while Graphics mixes phase-shifted waves by direction of
 * motion and adds a flare as long as life is non-zero.
 */
#include "simulation/elements/Element_GRAV.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "common/FloatConversion.h"
#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GRAV::Element_GRAV()
{
    Identifier = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    Colour = 0x202020;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.0f;

    Falldown = 1;
    Flammable = 10;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Very light dust. Changes colour based on velocity.";
    Properties = TYPE_PART | PROP_LIFE_DEC;

    Element::Update = &Element_GRAV::Update;
    Element::Graphics = &Element_GRAV::Graphics;
}

int Element_GRAV::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Needs a speed of about 0.32 or more, since the square is compared. The 1 in 512 draw is made
    // only when fast enough, and a running flash is not renewed.
    if (self.vx * self.vx + self.vy * self.vy >= 0.1f && !(RandomInt() & 511) && !self.life)
        self.life = 48;
    return 0;
}

namespace
{
// |a mod m - m / 2|: a triangle wave over the frame counter.
int Triangle(long long a, int m)
{
    // For m = 120 it falls from 60 at a = 0 to 0 at a = 60, then climbs back.
    return int(std::llabs(a % m - m / 2));
}

// v as an int, saturated at the int range.
int Saturate(long long v)
{
    // Clamping has to come before the cast, while the value still fits its wider type.
    return int(std::clamp(v, (long long)INT_MIN, (long long)INT_MAX));
}

// channel + wave × v, truncated through single precision.
int AddWave(int channel, int wave, float v)
{
    return TruncateToInt(float(channel) + float(wave) * v);
}
} // namespace

int Element_GRAV::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Needs a renderer with a simulation attached, as both are dereferenced unchecked by this
    // line.
    const long long t = ren->simulation->currentTick;
    // u and v run half a period apart; w is shifted by a whole period and so equals u. At tick 0
    // they are 60, 0 and 60.
    const int u = Triangle(t, 120), v = Triangle(t + 60, 120), w = Triangle(t + 120, 120);
    const float vx = cpart->vx, vy = cpart->vy;
    int r = 20, g = 20, b = 20;
    // Each direction assigns the waves to the channels differently, and diagonal motion adds both
    // contributions. At tick 0, vx = 1 alone gives 80, 20, 80.
    if (vx > 0.0f)
    {
        r = AddWave(r, u, vx);
        g = AddWave(g, v, vx);
        b = AddWave(b, w, vx);
    }
    if (vy > 0.0f)
    {
        r = AddWave(r, v, vy);
        g = AddWave(g, w, vy);
        b = AddWave(b, u, vy);
    }
    if (vx < 0.0f)
    {
        r = AddWave(r, w, -vx);
        g = AddWave(g, u, -vx);
        b = AddWave(b, v, -vx);
    }
    // Upward motion uses waves of half the period and height, from 0 to 30.
    if (vy < 0.0f)
    {
        r = AddWave(r, Triangle(t, 60), -vy);
        g = AddWave(g, Triangle(t + 30, 60), -vy);
        b = AddWave(b, Triangle(t + 60, 60), -vy);
    }
    *colourR = r;
    *colourG = g;
    *colourB = b;
    // Both branches replace the pixel mode instead of adding to it. A fresh flash with life 48 has
    // alpha 4 * 48 + 60 = 252, fading as life falls.
    if (cpart->life)
    {
        *pixelMode = FIRE_ADD | PMODE_ADD | PMODE_FLARE | PMODE_GLOW;
        *fireR = Saturate(std::min(3LL * r, 255LL));
        *fireG = Saturate(std::min(3LL * g, 255LL));
        *fireB = Saturate(std::min(3LL * b, 255LL));
        *colourA = *fireA = Saturate(4LL * cpart->life + 60);
    }
    else
        *pixelMode = PMODE_ADD;
    return 0;
}
