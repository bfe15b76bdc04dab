/*
 * A powder used up grain by grain as it turns water into FRZW. Update stops at the first water
 * neighbour whose draw succeeds, so one grain acts on one water particle at most; melting, deep
 * cold and pressure are left to the transition settings.
 */
#include "simulation/elements/Element_FRZZ.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_FRZZ::Element_FRZZ()
{
    Identifier = "DEFAULT_PT_FRZZ";
    Name = "FRZZ";
    Colour = 0xC0E0FF;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;

    Falldown = 1;
    Hardness = 20;
    Temperature = 253.15f;
    HeatConduct = 46;

    Description = "Freeze powder. When melted, forms ice that always cools. Spreads with regular water.";
    Properties = TYPE_PART;

    HighPressure = 1.8f;
    HighPressureTransition = PT_SNOW;
    LowTemperature = 50.0f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 273.15f;
    HighTemperatureTransition = PT_FRZW;

    Element::Update = &Element_FRZZ::Update;
}

int Element_FRZZ::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (TYP(r) != PT_WATR || (!rx && !ry) || RandomInt() % 20)
                continue;
            // A life of 100 matters to FRZW, whose freezing chance grows with 100 - life: the new
            // freeze water starts at nil.
            if (Becomes(sim, ID(r), x + rx, y + ry, PT_FRZW))
                parts[ID(r)].life = 100;
            // The grain goes whether or not Becomes succeeded. Returning at once keeps the loop
            // from converting more water on behalf of a removed particle.
            sim->KillPart(i);
            return 1;
        }
    return 0;
}
