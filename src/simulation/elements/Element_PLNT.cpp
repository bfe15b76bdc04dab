/*
 * Lets a plant react to its eight neighbours, breathe out and remember how hot it has been. Water
 * turns into more plant, lava ignites it, and smoke or CO2 is swallowed and starts a countdown in
 * life that ends in oxygen. The highest temperature goes into tmp2 during the update, and the
 * graphics function reads it from there.
 */
#include "simulation/elements/Element_PLNT.h"

#include <algorithm>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_PLNT::Element_PLNT()
{
    Identifier = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    Colour = 0x0CAC00;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Flammable = 20;
    Hardness = 10;
    PhotonReflectWavelengths = 0x7C000;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 65;

    Description = "Plant, drinks water and grows.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_PLNT::Update;
    Element::Graphics = &Element_PLNT::Graphics;
}

int Element_PLNT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            switch (TYP(r))
            {
            case PT_WOOD:
            {
                // Vines sprout around wood from plants marked for it.
                const int draw = RandomInt();
                if (emptyNeighbourCount && !(draw & 3) && self.tmp == 1)
                {
                    // The offset is counted from the wood, not the plant, so a vine can appear up
                    // to two pixels away from this one.
                    const int dx = ((draw >> 3) % 3) - 1, dy = ((draw >> 5) % 3) - 1;
                    const int vx = x + rx + dx, vy = y + ry + dy;
                    if ((dx || dy) && !pmap[vy][vx])
                    {
                        const int n = sim->CreatePart(-1, vx, vy, PT_VINE);
                        if (n >= 0)
                            parts[n].temp = self.temp;
                    }
                }
                break;
            }
            case PT_WATR:
                if (RandomInt() % 50 == 0)
                {
                    // Reuses the water's own slot, so the water is consumed; life 0 keeps the new
                    // plant from breathing out.
                    const int n = sim->CreatePart(ID(r), x + rx, y + ry, PT_PLNT);
                    if (n >= 0)
                        parts[n].life = 0;
                }
                break;
            case PT_LAVA:
                if (RandomInt() % 50 == 0)
                {
                    // The particle may be written to again only if the change succeeded.
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                    self.life = 4;
                }
                break;
            case PT_SMKE:
            case PT_CO2:
                if (RandomInt() % 50 == 0)
                {
                    sim->KillPart(ID(r));
                    // Life of 60 to 119 delays the oxygen until the countdown reaches 2.
                    self.life = 60 + RandomInt() % 60;
                }
                break;
            default:
                break;
            }
        }

    // Breathing out what it took in.
    if (self.life == 2)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if ((rx || ry) && !pmap[y + ry][x + rx])
                    sim->CreatePart(-1, x + rx, y + ry, PT_O2);
        // Skips the last steps of the countdown, so the oxygen comes out once for each intake.
        self.life = 0;
    }
    if (self.temp > 350.0f && self.temp > float(self.tmp2))
        self.tmp2 = TruncateToInt(self.temp);
    return 0;
}

int Element_PLNT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // The highest temperature reached keeps the scorched look after the plant cools.
    const float hottest = std::max(cpart->temp, float(cpart->tmp2));
    // The limits take the base colour (12, 172, 0) to an even grey of (70, 70, 70). At 420 the
    // changes are +24, -60 and +24, giving (36, 112, 24).
    if (hottest > 300.0f)
    {
        *colourR += int(Clamp((hottest - 300.0f) * 0.2f, 0.0f, 58.0f));
        *colourG -= int(Clamp((hottest - 300.0f) * 0.5f, 0.0f, 102.0f));
        *colourB += int(Clamp((hottest - 300.0f) * 0.2f, 0.0f, 70.0f));
    }
    // A plant once heated past 350 does not get here, since tmp2 keeps hottest high.
    if (hottest < 273.0f)
    {
        *colourG += int(Clamp((273.0f - hottest) * 0.25f, 0.0f, 255.0f));
        *colourB += int(Clamp((273.0f - hottest) * 0.6666667f, 0.0f, 255.0f));
    }
    return 0;
}
