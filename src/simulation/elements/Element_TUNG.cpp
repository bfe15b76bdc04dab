/*
 * A brittle metal that heat can melt, ignite or make burst, and that a pressure jump shatters.
 * Update handles heat first and looks at pressure only if no heat reaction took place. When it
 * turns into LAVA or BRMT, ctype keeps TUNG as the origin. Graphics draws the glow from the same
 * HighTemperature that Update uses as melting point.
 */
#include "simulation/elements/Element_TUNG.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "graphics/Renderer.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_TUNG::Element_TUNG()
{
    Identifier = "DEFAULT_PT_TUNG";
    Name = "TUNG";
    Colour = 0x505050;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Tungsten. Brittle metal with a very high melting point.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 3695.0f;
    // NT because Update does the melting itself; HighTemperature above only supplies the melting
    // point.
    HighTemperatureTransition = NT;

    Element::Update = &Element_TUNG::Update;
    Element::Graphics = &Element_TUNG::Graphics;
}

int Element_TUNG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const float meltingPoint = sim->elements[PT_TUNG].HighTemperature;
    float &pressure = sim->pressure[y / CELL][x / CELL];
    bool burst = false;
    // Oxygen counts only above 2400 K, far below the melting point. The first O2 found ends both
    // loops, the inner by break and the outer by its condition.
    if (self.temp > 2400.0f)
        for (int rx = -1; rx <= 1 && !burst; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if ((rx || ry) && TYP(pmap[y + ry][x + rx]) == PT_O2)
                {
                    burst = true;
                    break;
                }
    // Beside oxygen the reaction is certain; heat alone has a chance of 1 in 20 per step, so a hot
    // piece melts gradually.
    if (burst || (self.temp > meltingPoint && RandomInt() % 20 == 0))
    {
        // About 49 in 50 reactions consume the particle, nearly all into lava and 1 in 100 of them
        // into fire. The rest keep the type and push up the pressure instead.
        if (RandomInt() % 50)
        {
            if (RandomInt() % 100)
            {
                if (Becomes(sim, i, x, y, PT_LAVA))
                    self.ctype = PT_TUNG;
            }
            else
            {
                if (Becomes(sim, i, x, y, PT_FIRE))
                    self.life = RandomInt() % 500;
            }
            return 1;
        }
        pressure += 50.0f;
        // With the melting point at 3695 K this gives 3895 to 4494 K, so a burst at 2400 K leaves
        // the particle hot enough to melt without oxygen.
        if (burst)
            self.temp = Clamp(meltingPoint + 200.0f + float(RandomInt() % 600), 0.0f, 9999.0f);
        self.vx += float(RandomInt() % 100 - 50);
        self.vy += float(RandomInt() % 100 - 50);
        return 1;
    }
    // A sudden change of pressure between two steps shatters it.
    self.pavg0 = self.pavg1;
    // pavg0 must take the old reading before this overwrites it. Only the size of one step counts:
    // going from 0 to 0.6 shatters the metal, while rising by 0.4 a step does not.
    self.pavg1 = pressure;
    const float change = self.pavg1 - self.pavg0;
    if (change > 0.5f || change < -0.5f)
    {
        if (Becomes(sim, i, x, y, PT_BRMT))
            self.ctype = PT_TUNG;
        return 1;
    }
    return 0;
}

int Element_TUNG::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    if (!ren->simulation)
        return 0;
    const float meltingPoint = ren->simulation->elements[PT_TUNG].HighTemperature;
    // A quarter turn of the sine over the 1500 K below the melting point.
    const float q = (cpart->temp - (meltingPoint - 1500.0f)) * 0.0020943951f - 1.5707963f;
    // With a melting point of 3695 K, q is minus a quarter turn at 2195 K, 0 at 2945 K and a
    // quarter turn at 3695 K, so s goes from 0 through 1 to 2.
    if (q > -1.5707963f)
    {
        // The cap holds the glow at its peak above the melting point, where the sine would
        // otherwise fall again.
        const float s = std::sin(std::min(q, 1.5707963f)) + 1.0f;
        *fireR = int(s * 258.0f);
        *fireG = int(s * 156.0f);
        *fireB = int(s * 112.0f);
        *fireA = 30;
        *colourR += *fireR;
        *colourG += *fireG;
        *colourB += *fireB;
        *pixelMode |= FIRE_ADD;
    }
    return 0;
}
