/*
 * Makes a liquid that can turn adjacent water into PT_DEUT at the cost of itself, and otherwise
 * shows its surroundings as colour. Update leaves scaled pressure in ctype and motion in tmp, and
 * Graphics turns these and the temperature into channels. Here ctype holds a number, not an
 * element type.
 */
#include "simulation/elements/Element_GLOW.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GLOW::Element_GLOW()
{
    Identifier = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Colour = 0x445464;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Gravity = 0.15f;

    Falldown = 2;
    Hardness = 2;
    Weight = 40;
    Temperature = 315.15f;
    HeatConduct = 44;

    Description = "Glow, Glows under pressure.";
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;

    Element::Update = &Element_GLOW::Update;
    Element::Graphics = &Element_GLOW::Graphics;
}

namespace
{
// |(int)v|, saturated instead of overflowing.
long long TruncatedMagnitude(float v)
{
    // Widened before taking the magnitude, because the magnitude of INT_MIN does not fit an int.
    return std::llabs((long long)TruncateToInt(v));
}
} // namespace

int Element_GLOW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            // The random draw comes last, so only water neighbours use one; each has a 1 in 400
            // chance.
            if (TYP(r) != PT_WATR || (!rx && !ry) || RandomInt() % 400)
                continue;
            // The glow is spent even if the conversion fails, so nothing below may use this
            // particle and the method returns 1.
            sim->KillPart(i);
            if (Becomes(sim, ID(r), x + rx, y + ry, PT_DEUT))
                parts[ID(r)].life = 10;
            return 1;
        }

    Particle &self = parts[i];
    const int cx = x / CELL, cy = y / CELL;
    // Scaling by 16 keeps fractions in the int: pressure 2.5 is stored as 40.
    self.ctype = TruncateToInt(sim->pressure[cy][cx] * 16.0f);
    // Components are added before the magnitude is taken, so vx 1 and vy -1 cancel to 0.
    const long long motion = TruncatedMagnitude((self.vx + self.vy) * 64.0f) +
                             TruncatedMagnitude((sim->velocityX[cy][cx] + sim->velocityY[cy][cx]) * 16.0f);
    // Two saturated magnitudes can exceed an int together, hence the cap.
    self.tmp = int(std::min<long long>(motion, INT_MAX));
    return 0;
}

int Element_GLOW::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const float temp = cpart->temp;
    // Held as long long so that adding 64 to an extreme stored value cannot overflow.
    const long long pressure = cpart->ctype;
    const long long motion = cpart->tmp;
    *colourR = TruncateToInt(Clamp(temp - 243.13f, 0.0f, 255.0f));
    *colourG = int(std::clamp(pressure + 64, 0LL, 255LL));
    *colourB = int(std::clamp(motion + 64, 0LL, 255LL));
    *fireR = TruncateToInt(Clamp(temp - 307.13f, 0.0f, 128.0f) * 0.02f);
    *fireG = TruncateToInt(float(std::clamp(pressure, 0LL, 128LL)) * 0.02f);
    *fireB = TruncateToInt(float(std::clamp(motion, 0LL, 128LL)) * 0.02f);
    *pixelMode |= FIRE_ADD;
    return 0;
}
