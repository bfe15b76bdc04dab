/*
 * Runs a wire-world automaton in which state 0 is wire, 1 a head and 2 a tail. Update reads the
 * present states from tmp and writes the next one to ctype, so the order in which particles are
 * updated does not affect the wires. Sparks on PT_PSCN feed heads in, and heads beside PT_NSCN
 * send sparks out.
 */
#include "simulation/elements/Element_WIRE.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_WIRE::Element_WIRE()
{
    Identifier = "DEFAULT_PT_WIRE";
    Name = "WWLD";
    Colour = 0xFFCC00;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 250;

    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_WIRE::Update;
    Element::Graphics = &Element_WIRE::Graphics;
}

int Element_WIRE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // tmp is this frame's state (copied from ctype as the frame began), ctype the next.
    Particle &self = parts[i];
    // Sets the default result: a head becomes a tail, and a tail or plain wire becomes wire. The
    // scan below may still replace it with a head.
    self.ctype = self.tmp == 1 ? 2 : 0;
    int heads = 0;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const Particle &other = parts[ID(r)];
            switch (TYP(r))
            {
            case PT_SPRK:
                // Testing for exactly 3 picks one moment of the spark's countdown, so a lasting
                // spark does not feed in a head at every step.
                if (other.life == 3 && other.ctype == PT_PSCN)
                {
                    // This input wins over any state, even head or tail, and ends the scan at
                    // once.
                    self.ctype = 1;
                    return 0;
                }
                break;
            case PT_NSCN:
                if (self.tmp == 1)
                    sim->CreatePart(-1, x + rx, y + ry, PT_SPRK);
                break;
            case PT_WIRE:
                // Heads are counted just for plain wire, so for a head or tail the count stays 0
                // and the default stands.
                if (other.tmp == 1 && !self.tmp)
                    heads++;
                break;
            default:
                break;
            }
        }
    // Two neighbouring heads make a head; with three the wire stays wire.
    if (heads == 1 || heads == 2)
        self.ctype = 1;
    return 0;
}

int Element_WIRE::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Row 0 equals the element's own colour, 0xFFCC00.
    static constexpr int stateColours[3][3] = {{255, 204, 0}, {50, 100, 255}, {255, 100, 50}};
    // Guards the table index; a ctype outside 0 to 2 keeps the colour passed in.
    if (cpart->ctype >= 0 && cpart->ctype <= 2)
    {
        *colourR = stateColours[cpart->ctype][0];
        *colourG = stateColours[cpart->ctype][1];
        *colourB = stateColours[cpart->ctype][2];
    }
    return 0;
}
