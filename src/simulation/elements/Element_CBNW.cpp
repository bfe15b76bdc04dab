/*
 * Defines a conductive liquid that gives off gas by turning into PT_CO2 itself. Each update tries
 * a release from low pressure, then from the countdown in tmp, then looks at the touching cells,
 * where powders start a countdown and solids may trigger a release directly. Countdowns spread
 * between touching drops so that they fizz together. A separate value, tmp2, wanders around 20 and
 * only drives the shimmer in the drawing function.
 */
#include "simulation/elements/Element_CBNW.h"

#include <algorithm>
#include <climits>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_CBNW::Element_CBNW()
{
    Identifier = "DEFAULT_PT_CBNW";
    Name = "BUBW";
    Colour = 0x2030D0;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Carbonated water. Slowly releases CO2.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;

    Element::Update = &Element_CBNW::Update;
    Element::Graphics = &Element_CBNW::Graphics;
}

namespace
{
// CO2 released by carbonated water carries ctype 5, by which it may turn back into water.
constexpr int RELEASED_CO2 = 5;

// False when a disabled CO2 removed the particle instead.
bool Release(Simulation *sim, int i, int x, int y, float pressureRise)
{
    // On failure the particle is gone, so neither the mark nor the pressure may be written.
    if (!Becomes(sim, i, x, y, PT_CO2))
        return false;
    sim->parts[i].ctype = RELEASED_CO2;
    sim->pressure[y / CELL][x / CELL] += pressureRise;
    return true;
}

// The fizz countdown spreads to touching carbonated water that has none.
void ShareCountdown(int i, int n, Particle *parts)
{
    Particle &self = parts[i];
    Particle &other = parts[n];
    // Keeps two drops in step. Drop i has already counted down in this update, while a higher
    // index n still has its turn to come if particles are updated in index order. With i = 3 at 10
    // and n = 7 at none, n is given 11 and drops to 10 on its own turn.
    const int lower = i < n ? 1 : 0;
    if (!self.tmp && other.tmp)
        self.tmp = other.tmp == INT_MIN ? INT_MIN : other.tmp - lower;
    else if (!other.tmp && self.tmp)
        other.tmp = self.tmp == INT_MAX ? INT_MAX : self.tmp + lower;
}
} // namespace

int Element_CBNW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Held by reference, so the solid test further down sees pressure that a release has added in
    // the meantime.
    const float &pressure = sim->pressure[y / CELL][x / CELL];
    // Above 3.0 no gas escapes here; at -0.5 or below it escapes at once, and in between with a
    // chance of 1 in 4000 per update.
    if (pressure <= 3.0f && (pressure <= -0.5f || RandomInt() % 4000 == 0) && !Release(sim, i, x, y, 0.5f))
        return 1;

    // Drifts back to 20 one step at a time, and from there jumps to a value from 0 to 39 about
    // once in 200 updates.
    if (self.tmp2 != 20)
        self.tmp2 += self.tmp2 < 20 ? 1 : -1;
    else if (RandomInt() % 200 == 0)
        self.tmp2 = RandomInt() % 40;

    if (self.tmp > 0)
    {
        // On the last count the gas comes out three times in four; otherwise the countdown simply
        // ends at zero without a release.
        if (self.tmp == 1 && (RandomInt() & 3) && !Release(sim, i, x, y, 0.2f))
            return 1;
        self.tmp--;
    }

    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int t = TYP(r);
            const int n = ID(r);
            const int properties = sim->elements[t].Properties;
            bool fizzStarted = false;
            if ((properties & TYPE_PART) && !self.tmp && RandomInt() % 83 == 0)
            {
                // A draw of 0 starts no countdown, but the flag still skips the solid test for
                // this neighbour.
                self.tmp = RandomInt() % 25;
                fizzStarted = true;
            }
            // Lower pressure raises the odds: at 0 the draws 0 and 1 pass, so 2 in 6667, and from
            // pressure 2 upward none do.
            if (!fizzStarted && (properties & TYPE_SOLID) && t != PT_DMND && t != PT_GLAS && !self.tmp &&
                float(RandomInt() % 6667) < 2.0f - pressure && !Release(sim, i, x, y, 0.2f))
                return 1;

            if (t == PT_CBNW)
                ShareCountdown(i, n, parts);
            else if (t == PT_RBDM || t == PT_LRBD)
            {
                // Outside legacy mode the reaction needs more than 285.15 K (12 °C).
                if ((sim->legacyEnable || self.temp > 285.15f) && RandomInt() % 166 == 0)
                {
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                    self.life = 4;
                    // Marks the flame as coming from water, so the branch below does not let other
                    // carbonated water put it out.
                    self.ctype = PT_WATR;
                }
            }
            else if (t == PT_FIRE && parts[n].ctype != PT_WATR)
            {
                sim->KillPart(n);
                // Dousing a flame uses up the water itself once in 50 times.
                if (RandomInt() % 50 == 0)
                {
                    sim->KillPart(i);
                    return 1;
                }
            }
        }
    return 0;
}

// The rest value of 20 shows the plain colour. Blue swings the most: a tmp2 of 30 adds 10 to red,
// 20 to green and 80 to blue.
int Element_CBNW::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Beyond a few hundred the renderer's clamp shows the same; the bound keeps 8 × it an int.
    const int shimmer = std::clamp(cpart->tmp2, -1000, 1000) - 20;
    *colourR += shimmer;
    *colourG += 2 * shimmer;
    *colourB += 8 * shimmer;
    return 0;
}
