/*
 * Sets up smoke as a light gas and gives it one fixed look, a dim grey glow that is the same for
 * every particle.
 */
#include "simulation/elements/Element_SMKE.h"

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SMKE::Element_SMKE()
{
    Identifier = "DEFAULT_PT_SMKE";
    Name = "SMKE";
    Colour = 0x222222;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    HotAir = 0.001f;

    Falldown = 1;
    Hardness = 1;
    Weight = 1;
    Temperature = 615.15f;
    HeatConduct = 88;

    Description = "Smoke, created by fire.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    // Smoke starts at 615.15, so about ten degrees more are enough to turn it into fire.
    HighTemperature = 625.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Graphics = &Element_SMKE::Graphics;
}

int Element_SMKE::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *colourR = *fireR = 55;
    *colourG = *fireG = 55;
    *colourB = *fireB = 55;
    *fireA = 75;
    *pixelMode = FIRE_BLEND;
    // The result uses nothing from cpart, unlike the sponge's Graphics, which reads life and
    // returns 0.
    return 1;
}
