/*
 * Carbon dioxide: a gas that carbonates water, puts out fire and fuses when very hot and
 * compressed. Update first decides whether a neighbour scan is worth doing, then runs the fusion
 * check on the pressure cell under the particle. A ctype of 5 marks gas that came out of
 * carbonated water and still carries that water with it. Update returns 1 where the particle has
 * been killed, and 0 where slot i still holds one.
 */
#include "simulation/elements/Element_CO2.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/BlockHoldsAnyOf.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_H2.h"

Element_CO2::Element_CO2()
{
    Identifier = "DEFAULT_PT_CO2";
    Name = "CO2";
    Colour = 0x666666;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1.0f;

    Falldown = 1;
    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description =
        "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Properties = TYPE_GAS;

    LowTemperature = 194.65f;
    LowTemperatureTransition = PT_DRIC;

    Element::Update = &Element_CO2::Update;
}

int Element_CO2::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                        Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Plain CO2 reacts only with water and fire; without them it skips the scan.
    const bool reactive = self.ctype == 5 || BlockHoldsAnyOf(pmap, x, y, PT_WATR, PT_DSTW, PT_FIRE, PT_FIRE);
    // The flag sits in the outer loop's condition, so a particle with nothing to react with goes
    // straight to the fusion check.
    for (int rx = -1; rx <= 1 && reactive; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            const int rt = TYP(r);
            if (!r)
            {
                // CO2 out of carbonated water may turn back into water.
                if (self.ctype == 5 && RandomInt() % 2000 == 0 && sim->CreatePart(-1, x + rx, y + ry, PT_WATR) >= 0)
                    self.ctype = 0;
            }
            else if (rt == PT_WATR || rt == PT_DSTW)
            {
                // Each touching water pixel gets its own 1 in 50 draw.
                if (RandomInt() % 50 == 0)
                {
                    sim->ChangePartType(ID(r), x + rx, y + ry, PT_CBNW);
                    if (self.ctype == 5)
                    {
                        // Marked gas becomes the water it carried instead of vanishing, so no
                        // water is lost. Slot i stays in use, hence the 0.
                        sim->CreatePart(i, x, y, PT_WATR);
                        return 0;
                    }
                    sim->KillPart(i);
                    return 1;
                }
            }
            else if (rt == PT_FIRE)
            {
                // The flame goes at once while the gas is used up with a chance of 1 in 30, so one
                // particle puts out about thirty flames on average.
                sim->KillPart(ID(r));
                if (RandomInt() % 30 == 0)
                {
                    sim->KillPart(i);
                    return 1;
                }
            }
        }
    // A reference into the coarse pressure grid, so the addition below changes the cell itself.
    float &pressure = sim->pressure[y / CELL][x / CELL];
    // The random draw comes last and is made only once both limits are passed.
    if (self.temp > 9773.15f && pressure > 200.0f && RandomInt() % 5 == 0)
    {
        sim->CreatePart(i, x, y, PT_O2);
        Element_H2::FusionProduct(sim, x, y, PT_NEUT, MAX_TEMP);
        if (RandomInt() % 50 == 0)
            Element_H2::FusionProduct(sim, x, y, PT_ELEC, MAX_TEMP);
        // Set after the change to O2, so that the new particle in slot i carries the heat.
        parts[i].temp = MAX_TEMP;
        pressure += 100.0f;
    }
    return 0;
}
