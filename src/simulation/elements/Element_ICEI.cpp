/*
 * Sets up ice, which crushes to SNOW under pressure, and gives it reactions with its eight
 * neighbours. Salt or salt water can dissolve it, while FRZZ can freeze onto it. Ice made from
 * FRZZ is marked in ctype, and that mark makes it cool itself on later updates.
 */
#include "simulation/elements/Element_ICEI.h"

#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_ICEI::Element_ICEI()
{
    Identifier = "DEFAULT_PT_ICEI";
    Name = "ICE";
    Colour = 0xA0C0FF;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = -0.0003f;

    Hardness = 20;
    Weight = 100;
    Temperature = 245.15f;
    HeatConduct = 46;

    Description = "Crushes under pressure. Cools down air.";
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;

    HighPressure = 0.8f;
    HighPressureTransition = PT_SNOW;
    HighTemperature = 252.05f;
    HighTemperatureTransition = ST;

    Element::Update = &Element_ICEI::Update;
}

int Element_ICEI::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Ice frozen from FRZZ keeps cooling itself.
    if (self.ctype == PT_FRZW)
        self.temp = Clamp(self.temp - 1.0f, 0.0f, 9999.0f);
    // The neighbours are read without a bounds test, so (x, y) must lie at least one pixel inside
    // the map.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            const int rt = TYP(r);
            if (rt == PT_SALT || rt == PT_SLTW)
            {
                // Ice colder than the freezing point of SLTW stays intact, since salt water made
                // there would be below its own LowTemperature.
                if (self.temp > sim->elements[PT_SLTW].LowTemperature && RandomInt() % 200 == 0)
                {
                    sim->ChangePartType(i, x, y, PT_SLTW);
                    sim->ChangePartType(ID(r), x + rx, y + ry, PT_SLTW);
                    // This particle is no longer ice, so the remaining neighbours must not react
                    // with it.
                    return 0;
                }
            }
            else if (rt == PT_FRZZ && RandomInt() % 200 == 0)
            {
                // The mark is written only once the change has succeeded, so a refused FRZZ keeps
                // its own ctype.
                if (Becomes(sim, ID(r), x + rx, y + ry, PT_ICEI))
                    parts[ID(r)].ctype = PT_FRZW;
            }
        }
    return 0;
}
