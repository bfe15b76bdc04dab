/*
 * Freeze water that converts neighbouring WATR into itself and at length becomes ICEI carrying
 * ctype FRZW. Update spreads before it tests its own freezing, so it can still convert water in
 * the step in which it freezes.
 */
#include "simulation/elements/Element_FRZW.h"

#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_FRZW::Element_FRZW()
{
    Identifier = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    Colour = 0x1020C0;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 30;
    Temperature = 120.0f;
    HeatConduct = 29;

    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;

    LowTemperature = 53.0f;
    LowTemperatureTransition = PT_ICEI;

    Element::Update = &Element_FRZW::Update;
}

int Element_FRZW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (TYP(r) == PT_WATR && (rx || ry) && RandomInt() % 14 == 0)
                sim->ChangePartType(ID(r), x + rx, y + ry, PT_FRZW);
        }

    // The older the freeze water, the likelier it freezes; spent, it also takes 1 in 192.
    Particle &self = parts[i];
    // At life 100 or more the second chance is nil; at 60 it is 40 in 50000, and at 0 it is 100 in
    // 50000 on top of the 1 in 192. The LL keeps the subtraction from overflowing for a hugely
    // negative life.
    if ((self.life == 0 && RandomInt() % 192 == 0) || RandomInt() % 50000 < 100LL - self.life)
    {
        if (!Becomes(sim, i, x, y, PT_ICEI))
            return 1;
        // Done only after Becomes returned true. Cooling by 200 from the default 120 would give
        // -80, hence the clamp.
        self.ctype = PT_FRZW;
        self.temp = Clamp(self.temp - 200.0f, MIN_TEMP, MAX_TEMP);
    }
    return 0;
}
