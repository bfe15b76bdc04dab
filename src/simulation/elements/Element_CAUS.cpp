/*
 * Defines a corrosive gas that eats neighbouring particles and spends its own life doing so. Each
 * update walks the 5 x 5 block: some types are handled or skipped by name, and the others face a
 * roll against their hardness. A life of about 50 marks the gas as used up, and it is then removed
 * at its next contact with a type not skipped by name.
 */
#include "simulation/elements/Element_CAUS.h"

#include <algorithm>
#include <cstdint>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_CAUS::Element_CAUS()
{
    Identifier = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Colour = 0x80FFA0;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 1.5f;

    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Caustic Gas, acts like ACID.";
    Properties = TYPE_GAS | PROP_DEADLY;

    Element::Update = &Element_CAUS::Update;
}

int Element_CAUS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            const int rt = TYP(r), n = ID(r);
            const int nx = x + rx, ny = y + ry;
            switch (rt)
            {
            case PT_GAS:
                // The pressure is read at the neighbour's cell, not at this gas's own, and both
                // particles turn into PT_RFRG.
                if (sim->pressure[ny / CELL][nx / CELL] > 3.0f)
                {
                    sim->ChangePartType(n, nx, ny, PT_RFRG);
                    if (!Becomes(sim, i, x, y, PT_RFRG))
                        return 1;
                }
                continue;
            case PT_CAUS:
            case PT_ACID:
            case PT_RFRG:
            case PT_RFGL:
                continue;
            case PT_CLNE:
            case PT_PCLN:
                // Touching a clone removes only spent gas; fresh gas is left alone and does not
                // attack the clone.
                if (self.life <= 50)
                {
                    sim->KillPart(i);
                    return 1;
                }
                continue;
            default:
                break;
            }
            const int hardness = sim->elements[rt].Hardness;
            // Hardness is the chance in 1000 per neighbour and update: 20 gives 2%, and 0 can
            // never be dissolved.
            if (RandomInt() % 1000 < hardness)
            {
                if (self.life < 50)
                {
                    sim->KillPart(i);
                    return 1;
                }
                // A PT_GLAS in between shields the neighbour; the hit then costs no life and gives
                // no heat.
                if (sim->TypeBetween(i, n, PT_GLAS) != PT_GLAS)
                {
                    self.life--;
                    // Softer targets release more heat: a hardness of 20 adds 280 degrees, and 60
                    // or more adds none. The 64-bit arithmetic keeps extreme hardness values from
                    // overflowing.
                    self.temp += float(std::max<std::int64_t>((60 - std::int64_t(hardness)) * 7, 0));
                    sim->KillPart(n);
                }
            }
            else if (self.life <= 50)
            {
                sim->KillPart(i);
                return 1;
            }
        }
    return 0;
}
