/*
 * Sets up wood that keeps its scorch marks. Update stores the highest temperature in tmp, and
 * Graphics colours by the hotter of that and the present temperature, so charred wood stays dark
 * after cooling.
 */
#include "simulation/elements/Element_WOOD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_WOOD::Element_WOOD()
{
    Identifier = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    Colour = 0xC0A040;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 15;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 164;

    Description = "Wood, flammable.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    // Above 873 K the wood turns into fire by heat alone.
    HighTemperature = 873.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_WOOD::Update;
    Element::Graphics = &Element_WOOD::Graphics;
}

int Element_WOOD::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // tmp can only rise here, and it drops the fraction: 500.7 K is stored as 500.
    if (self.temp > 450.0f && self.temp > float(self.tmp))
        self.tmp = TruncateToInt(self.temp);
    return 0;
}

int Element_WOOD::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Scorched wood has a tmp of at least 450, so it does not take on the frost colours below,
    // however cold it gets.
    const float hottest = std::max(cpart->temp, float(cpart->tmp));
    if (hottest > 400.0f)
    {
        // Darkening starts at 400 K but is remembered only above 450 K, so milder heating fades
        // again. At 700 K the cuts are 100, 75 and 15. The caps of 172, 140 and 44 bring the base
        // colour 0xC0A040 down to 20, 20, 20 at most.
        const float heat = hottest - 400.0f;
        *colourR -= int(Clamp(heat * 0.33333334f, 0.0f, 172.0f));
        *colourG -= int(Clamp(heat * 0.25f, 0.0f, 140.0f));
        *colourB -= int(Clamp(heat * 0.05f, 0.0f, 44.0f));
    }
    if (hottest < 273.0f)
    {
        // At 73 K cold is 200: red loses 40, green gains its cap of 40 and blue gains 133.
        const float cold = 273.0f - hottest;
        *colourR -= int(Clamp(cold * 0.2f, 0.0f, 40.0f));
        *colourG += int(Clamp(cold * 0.25f, 0.0f, 40.0f));
        *colourB += int(Clamp(cold * 0.6666666666666666f, 0.0f, 150.0f));
    }
    return 0;
}
