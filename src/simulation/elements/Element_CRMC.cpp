#include "simulation/elements/Element_CRMC.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_CRMC::Element_CRMC()
{
    Identifier = "DEFAULT_PT_CRMC";
    Name = "CRMC";
    Colour = 0xD6D1D4;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Hardness = 5;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 35;

    Description = "Ceramic. Gets stronger under pressure.";
    Properties = TYPE_SOLID | PROP_NEUTPASS;

    HighTemperature = 2887.15f;
    HighTemperatureTransition = ST;

    Element::Update = &Element_CRMC::Update;
    Element::Graphics = &Element_CRMC::Graphics;
}

int Element_CRMC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The new clay goes on with this particle's step: its after-hook and the rest of
    // the step run in this frame.
    if (sim->pressure[y / CELL][x / CELL] < -30.0f)
        sim->CreatePart(i, x, y, PT_CLST);
    return 0;
}

int Element_CRMC::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // The shade is 0..4 when made; a saved or scripted one is held to that range so the
    // sum stays in int range (the channels are clamped to a byte anyway).
    const int shade = 8 * std::clamp(cpart->tmp2, -100, 100) - 16;
    *colourR += shade;
    *colourG += shade;
    *colourB += shade;
    return 0;
}
