#include "simulation/elements/Element_GOLD.h"

#include "graphics/Renderer.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GOLD::Element_GOLD()
{
    Identifier = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    Colour = 0xDCAD2C;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3C038100;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 1337.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_GOLD::Update;
    Element::Graphics = &Element_GOLD::Graphics;
    GraphicsUseRendererState = true; // the sparkle draws from the renderer's stream
}

int Element_GOLD::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Restores corroded metal on the two axes, up to 4 pixels away.
    for (int k = 0; k < 8; k++)
    {
        const int r = RandomInt();
        const int ry = ((r >> 4) % 9) - 4;
        const int rx = (r % 9) - 4;
        if (!rx == !ry)
            continue;
        const int n = pmap[y + ry][x + rx];
        if (TYP(n) == PT_BMTL && parts[ID(n)].tmp)
        {
            parts[ID(n)].tmp = 0;
            sim->ChangePartType(ID(n), x + rx, y + ry, PT_IRON);
        }
    }

    // A spark 4 pixels away on an axis jumps to the gold.
    if (!parts[i].life)
    {
        static constexpr int offsets[4][2] = {{-4, 0}, {4, 0}, {0, -4}, {0, 4}};
        for (const auto &offset : offsets)
        {
            const int n = pmap[y + offset[1]][x + offset[0]];
            if (TYP(n) == PT_SPRK && parts[ID(n)].life && parts[ID(n)].life < 4)
            {
                if (!Becomes(sim, i, x, y, PT_SPRK))
                    return 1;
                parts[i].life = 4;
                parts[i].ctype = PT_GOLD;
                break;
            }
        }
    }

    const int photon = sim->photons[y][x];
    if (TYP(photon) == PT_NEUT && RandomInt() % 7 == 0)
        sim->KillPart(ID(photon));
    return 0;
}

int Element_GOLD::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // The sparkle draws from the renderer's own stream, so drawing a frame leaves the
    // simulation's random sequence untouched; a call without a renderer uses a
    // generator of its own.
    thread_local RandomGenerator ownStream(0x60D5EEDu);
    const int r = ren ? ren->randomStream.Next() : ownStream.Next();
    *colourR += (r % 10) - 5;
    *colourG += ((r >> 4) % 10) - 5;
    *colourB += ((r >> 8) % 10) - 5;
    return 0;
}
