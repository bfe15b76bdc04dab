/*
 * Grows and strengthens shields that are sparked. Update handles the thinnest stage, SHLD1, and
 * ThickShieldUpdate the thicker ones, with their differences passed in as a ThickShield; both use
 * SparkFill to put new SHLD1 around a spark. Life works as a cooldown: a shield answers sparks
 * only at life 0, and a change of stage sets it to 7.
 */
#include "simulation/elements/Element_SHLD1.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_SHLD1::Element_SHLD1()
{
    Identifier = "DEFAULT_PT_SHLD1";
    Name = "SHLD";
    Colour = 0xAAAAAA;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Shield, spark it to grow.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 7.0f;
    HighPressureTransition = PT_NONE;

    Element::Update = &Element_SHLD1::Update;
}

int Element_SHLD1::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            if (TYP(r) == PT_SPRK && parts[i].life == 0)
            {
                // An 11 in 40 chance to thicken. The life of 7 then makes the rest of this scan
                // ignore further sparks.
                if (RandomInt() % 40 < 11)
                {
                    if (!Becomes(sim, i, x, y, PT_SHLD2))
                        return 1;
                    parts[i].life = 7;
                }
                // Runs whether or not the shield thickened. Life 0 lets the new shields answer a
                // spark at once.
                SparkFill(sim, x + rx, y + ry, 0);
            }
            else if (TYP(r) == PT_SHLD3 && RandomInt() % 5 < 2)
            {
                if (!Becomes(sim, i, x, y, PT_SHLD2))
                    return 1;
                parts[i].life = 7;
            }
        }
    return 0;
}

int Element_SHLD1::ThickShieldUpdate(Simulation *sim, int i, int x, int y, const ThickShield &shield)
{
    Particle *parts = sim->parts;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = sim->pmap[y + ry][x + rx];
            if (!r)
            {
                // regrowOneIn is a divisor and must not be 0.
                if (RandomInt() % shield.regrowOneIn == 0)
                {
                    const int n = sim->CreatePart(-1, x + rx, y + ry, PT_SHLD1);
                    // The shield thins only after the new particle exists; if creation fails it
                    // keeps its stage.
                    if (n >= 0)
                    {
                        parts[n].life = 7;
                        if (!Becomes(sim, i, x, y, PT_SHLD2))
                            return 1;
                    }
                }
                continue;
            }
            // A life of 7 thus leaves a short window, 7 down to 4, for raising neighbours, and
            // each raised neighbour gets a window of its own.
            if (TYP(r) == shield.thinnerType && parts[i].life > 3)
            {
                // If this fails it is the neighbour that is gone, not this shield, so the scan
                // goes on.
                if (Becomes(sim, ID(r), x + rx, y + ry, shield.raisedType))
                    parts[ID(r)].life = 7;
            }
            else if (TYP(r) == PT_SPRK && parts[i].life == 0)
            {
                if (shield.sparkRaiseType != PT_NONE && RandomInt() % 500 < 3)
                {
                    if (!Becomes(sim, i, x, y, shield.sparkRaiseType))
                        return 1;
                    parts[i].life = 7;
                }
                // Unlike the fill from SHLD1, the new shields start at life 7 and must count down
                // before a spark affects them.
                SparkFill(sim, x + rx, y + ry, 7);
            }
        }
    return 0;
}

void Element_SHLD1::SparkFill(Simulation *sim, int x, int y, int life)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
        {
            // Occupied pixels are left alone, which also covers the spark in the middle and the
            // shield that called.
            if (sim->pmap[y + dy][x + dx])
                continue;
            const int n = sim->CreatePart(-1, x + dx, y + dy, PT_SHLD1);
            // A negative index means no particle was made, so there is no life to set.
            if (n >= 0)
                sim->parts[n].life = life;
        }
}
