/*
 * A rocket whose whole flight is told by life: 0 waits, a launch sets 18 to 27, and 1 or 2 bursts
 * through the code shared with FIRW. Update launches only if WantsLaunch agrees and TryLaunch
 * finds room. A launch clears ctype; a failed one leaves it, so a PT_DUST signal is tried again on
 * the next step.
 */
#include "simulation/elements/Element_FWRK.h"

#include <algorithm>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FIRW.h"

Element_FWRK::Element_FWRK()
{
    Identifier = "DEFAULT_PT_FWRK";
    Name = "FWRK";
    Colour = 0x666666;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Gravity = 0.4f;

    Falldown = 1;
    Hardness = 1;
    Weight = 97;
    Temperature = 295.15f;
    HeatConduct = 100;

    Description = "Original version of fireworks, activated by heat/neutrons.";
    Properties = TYPE_PART | PROP_LIFE_DEC;

    Element::Update = &Element_FWRK::Update;
}

namespace
{
// Heat needs an empty neighbour and luck: at 440 the limit is 9 + 11 = 20, so 20 draws in 100000
// succeed. The ctype signal needs neither.
bool WantsLaunch(const Particle &self, int emptyNeighbourCount)
{
    if (self.life != 0)
        return false;
    // Heat first (it draws), then the neutrons' launch signal.
    const bool heated =
        emptyNeighbourCount && self.temp > 400.0f && 9.0f + 0.025f * self.temp > float(RandomInt() % 100000);
    return heated || self.ctype == PT_DUST;
}

// Launches against gravity when the pixel one step that way admits it; false when
// the rocket stays waiting.
bool TryLaunch(Simulation *sim, Particle &self, int x, int y)
{
    const float gravity = sim->elements[PT_FWRK].Gravity;
    float gx, gy;
    sim->GravityAt(x, y, gravity, 1.0f, &gx, &gy);
    if (gx * gx + gy * gy < 0.001f)
    {
        const float angle = float(RandomInt() % 6284) * 0.001f;
        gx += std::sin(angle) * 0.5f * gravity;
        gy += std::cos(angle) * 0.5f * gravity;
    }
    // Dividing by the larger component makes the step one pixel on the main axis. With gravity
    // (0.2, 0.4) at (100, 50), the target is (100.0, 49.5), truncated to (100, 49).
    const float m = std::max(std::fabs(gx), std::fabs(gy));
    if (!(m > 0.0f))
        return false; // no direction at all (a Gravity of 0 and no field)
    const int nx = TruncateToInt(self.x + 0.5f - gx / m);
    const int ny = TruncateToInt(self.y + 0.5f - gy / m);
    if (!sim->EvaluateMoveChecked(PT_FWRK, nx, ny))
        return false;
    // Taken before the spread, so the factor from d really varies the speed, by up to a fifth.
    const float s = std::sqrt(gx * gx + gy * gy);
    // A small random spread of speed and direction.
    const int d = RandomInt() % 200 - 100;
    gx *= 1.0f + 0.002f * float(d);
    gy *= 1.0f + 0.002f * float(d);
    const int e = RandomInt() % 200 - 100;
    gx -= 0.005f * float(e) * gy;
    // Uses the gx just changed above, so the order counts: (0, 1) with e = -100 becomes (0.5,
    // 0.75).
    gy += 0.005f * float(e) * gx;
    self.ctype = 0;
    self.vx -= (15.0f / s) * gx;
    self.life = 18 + RandomInt() % 10;
    self.vy -= (15.0f / s) * gy;
    return true;
}
} // namespace

int Element_FWRK::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (WantsLaunch(self, emptyNeighbourCount) && TryLaunch(sim, self, x, y))
        return 0;
    // Accepting 2 as well as 1 catches the rocket before life reaches 0, which would make it a
    // waiting one again.
    if (self.life == 1 || self.life == 2)
    {
        const int r = 11 + RandomInt() % 245;
        const int g = 11 + RandomInt() % 245;
        const int b = 11 + RandomInt() % 245;
        return Element_FIRW::Burst(sim, i, x, y, (r << 16) | (g << 8) | b);
    }
    // A launch gives at most 27, so a life above 44 was set some other way and is returned to
    // waiting.
    if (self.life > 44)
        self.life = 0;
    return 0;
}
