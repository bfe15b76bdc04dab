/*
 * Sets up a hot, short-lived gas that shares its update with FIRE and differs from it in its
 * values and its look. Life counts down and ends the particle, and the graphics function uses the
 * same count to pick the colour, so the plasma changes shade as it burns out.
 */
#include "simulation/elements/Element_PLSM.h"

#include <algorithm>

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FIRE.h"

Element_PLSM::Element_PLSM()
{
    Identifier = "DEFAULT_PT_PLSM";
    Name = "PLSM";
    Colour = 0xBB99FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.3f;
    HotAir = 0.001f;

    Falldown = 0;
    Hardness = 0;
    Weight = 1;
    Temperature = 10273.15f;
    HeatConduct = 5;

    Description = "Plasma, extremely hot.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    Element::Update = &Element_FIRE::BurnUpdate;
    Element::Graphics = &Element_PLSM::Graphics;
}

// The colour follows the remaining life through the renderer's plasma gradient.
int Element_PLSM::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Three bytes per step of life: 10 reads from offset 30, and anything above 199 uses the last
    // entry at 597.
    const unsigned char *entry = ren->plasmaGradient + 3 * std::clamp(cpart->life, 0, 199);
    *colourR = *fireR = entry[0];
    *colourG = *fireG = entry[1];
    *colourB = *fireB = entry[2];
    *fireA = 255;
    *pixelMode = FIRE_ADD | PMODE_ADD | PMODE_GLOW;
    return 0;
}
