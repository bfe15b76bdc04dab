/*
 * Sets up salt water and lets it act on its eight neighbours, picking a reaction by the
 * neighbour's type. Plants and salt change while the water stays, but quenching fire can end the
 * update early and rubidium can turn the water itself into fire. Fire made that way carries ctype
 * PT_WATR, the mark that the fire case tests.
 */
#include "simulation/elements/Element_SLTW.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_WATR.h"

Element_SLTW::Element_SLTW()
{
    Identifier = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    Colour = 0x4050F0;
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
    Weight = 35;
    Temperature = 295.15f;
    HeatConduct = 75;

    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    // About 21 degrees below the 273.15 at which fresh water freezes.
    LowTemperature = 252.05f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 383.0f;
    HighTemperatureTransition = ST;

    Element::Update = &Element_SLTW::Update;
}

int Element_SLTW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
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
                // Fire that came from water burns on.
                if (parts[n].ctype != PT_WATR && Element_WATR::QuenchFire(sim, i, n))
                    return 1;
                break;
            case PT_PLNT:
                if (RandomInt() % 40 == 0)
                    sim->KillPart(n);
                break;
            case PT_SALT:
                // The salt turns to salt water in its own place, at about one chance in 2000 per
                // scan, and this particle loses nothing.
                if (RandomInt() % 2000 == 0)
                    sim->ChangePartType(n, x + rx, y + ry, PT_SLTW);
                break;
            case PT_RBDM:
            case PT_LRBD:
                // With legacyEnable set the temperature does not matter; otherwise the water must
                // be above 285.15, which is 12 degrees Celsius.
                if ((sim->legacyEnable || self.temp > 285.15f) && RandomInt() % 100 == 0)
                {
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                    self.life = 4;
                    // Marks the flame as water-borne, so that neighbouring salt water does not
                    // quench it.
                    self.ctype = PT_WATR;
                }
                break;
            default:
                break;
            }
        }
    return 0;
}
