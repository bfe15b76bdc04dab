/*
 * Defines a conductive metal powder that reacts with PT_BREC to form PT_THRM once it is hot. The
 * update leaves early below the threshold, works out one set of odds from the temperature, and
 * rolls them separately for each touching PT_BREC.
 */
#include "simulation/elements/Element_BRMT.h"

#include <climits>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BRMT::Element_BRMT()
{
    Identifier = "DEFAULT_PT_BRMT";
    Name = "BRMT";
    Colour = 0x705060;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;

    Falldown = 1;
    Meltable = 2;
    Hardness = 2;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 211;

    Description = "Broken metal. Created when iron rusts or when metals break from pressure.";
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 1273.0f;
    HighTemperatureTransition = ST;

    Element::Update = &Element_BRMT::Update;
}

int Element_BRMT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const float temp = parts[i].temp;
    // The reaction needs more than 523.15 K (250 °C); a NaN temperature fails the comparison and
    // is turned away as well.
    if (!(temp > 523.15f))
        return 0;
    // At least 1000 here; saturated for a runaway temperature.
    const float odds = 1000.0f + 2.0f * (temp - 523.15f);
    // The odds are 1 in k, so more heat makes a hit rarer: at 773.15 K, k is 1500. The limit is
    // checked as a float because converting a value beyond the int range is undefined. As k is
    // never below 1000, the modulo below cannot divide by zero.
    const int k = odds < 2147483520.0f ? int(odds) : INT_MAX;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (TYP(r) != PT_BREC || (!rx && !ry) || RandomInt() % k)
                continue;
            // An even coin flip decides which of the pair turns to PT_THRM, so one hit uses up one
            // partner, not both.
            if (RandomInt() & 1)
                sim->CreatePart(ID(r), x + rx, y + ry, PT_THRM);
            else
                sim->CreatePart(i, x, y, PT_THRM);
        }
    return 0;
}
