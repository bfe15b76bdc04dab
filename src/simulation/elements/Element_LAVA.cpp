/*
 * Defines a hot, glowing liquid. Its update is the burning code shared with FIRE, while its look
 * comes from its own Graphics, which reads only the particle's life.
 */
#include "simulation/elements/Element_LAVA.h"

#include <algorithm>
#include <cstdint>

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FIRE.h"

Element_LAVA::Element_LAVA()
{
    Identifier = "DEFAULT_PT_LAVA";
    Name = "LAVA";
    Colour = 0xE05010;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.0003f;

    Falldown = 2;
    Hardness = 2;
    PhotonReflectWavelengths = 0x3FF00000;
    Weight = 45;
    Temperature = 1795.15f;
    HeatConduct = 60;

    Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
                  "solidifies when cold.";
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;

    // Far above the starting temperature of 1795.15, so fresh lava is already below this
    // threshold.
    LowTemperature = 9999.0f;
    LowTemperatureTransition = ST;

    // Shared with FIRE, so a change to BurnUpdate changes lava as well.
    Element::Update = &Element_FIRE::BurnUpdate;
    Element::Graphics = &Element_LAVA::Graphics;
}

// Brightens with heat: life follows the temperature. Depends on life, so never cached.
int Element_LAVA::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // In 64 bits: scripts may store any life, and the sums must not overflow.
    const std::int64_t life = cpart->life;
    *colourR = int(std::min<std::int64_t>(2 * life + 224, 255));
    *colourG = int(std::min<std::int64_t>(life + 80, 192));
    *colourB = int(std::min<std::int64_t>(life / 2 + 16, 128));
    *fireA = 40;
    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    *pixelMode |= FIRE_ADD | PMODE_BLUR;
    // Life 0 gives the colour 224, 80, 16. Red reaches its cap at life 16, green at 112 and blue
    // at 224, so the glow shifts from orange towards pale as life grows.
    return 0;
}
