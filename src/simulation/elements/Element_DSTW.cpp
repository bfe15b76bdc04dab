/*
 * Models water that loses its purity on contact. Update looks at the eight neighbours and, mostly
 * by a random roll per neighbour, turns the particle into saltwater, plain water or fire; fire
 * beside it goes to the quenching code shared with WATR. Freezing and boiling are left to the
 * transition temperatures set in the constructor.
 */
#include "simulation/elements/Element_DSTW.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_WATR.h"

Element_DSTW::Element_DSTW()
{
    Identifier = "DEFAULT_PT_DSTW";
    Name = "DSTW";
    Colour = 0x1020C0;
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
    HeatConduct = 23;

    Description = "Distilled water, does not conduct electricity.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;

    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;

    Element::Update = &Element_DSTW::Update;
}

int Element_DSTW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int n = ID(r);
            switch (TYP(r))
            {
            case PT_FIRE:
                // True ends the scan at once, because particle i must not be touched again.
                if (Element_WATR::QuenchFire(sim, i, n))
                    return 1;
                break;
            case PT_SALT:
                // One contact in 50 makes saltwater, and one in three of those also dissolves the
                // grain, so salt is used up about once in 150 contacts.
                if (RandomInt() % 50 == 0)
                {
                    sim->ChangePartType(i, x, y, PT_SLTW);
                    if (RandomInt() % 3 == 0)
                        sim->ChangePartType(n, x + rx, y + ry, PT_SLTW);
                }
                break;
            case PT_SLTW:
                // The second roll happens only when the first fails, so turning into plain water
                // is about twenty times likelier than turning salty.
                if (RandomInt() % 2000 == 0)
                    sim->ChangePartType(i, x, y, PT_SLTW);
                else if (RandomInt() % 100 == 0)
                    sim->ChangePartType(i, x, y, PT_WATR);
                break;
            case PT_WATR:
                if (RandomInt() % 100 == 0)
                    sim->ChangePartType(i, x, y, PT_WATR);
                break;
            case PT_RBDM:
            case PT_LRBD:
                // Distilled water reacts down to 12 K, far colder than the other waters.
                if ((sim->legacyEnable || self.temp > 12.0f) && RandomInt() % 100 == 0)
                {
                    // A failed change leaves no particle to work on, so life may be set only after
                    // success.
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                    self.life = 4;
                }
                break;
            default:
                break;
            }
        }
    return 0;
}
