/*
 * Sets up the gas phase of the virus and its fiery look. Behaviour comes from the update in
 * Element_VIRS.cpp, so tmp2, pavg0 and pavg1 mean the same here as in the liquid.
 */
#include "simulation/elements/Element_VRSG.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_VIRS.h"

Element_VRSG::Element_VRSG()
{
    Identifier = "DEFAULT_PT_VRSG";
    Name = "VRSG";
    Colour = 0xFE68FE;
    MenuVisible = 0;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.75f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 500;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    // Well above the 673 K limit below, so the gas does not condense at once.
    Temperature = 795.15f;
    HeatConduct = 251;

    Description = "Gas Virus. Turns everything it touches into virus.";
    Properties = TYPE_GAS | PROP_DEADLY;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    // The liquid turns to gas at this same temperature, so the two phases meet without a gap.
    LowTemperature = 673.0f;
    LowTemperatureTransition = PT_VIRS;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_VIRS::Update;
    Element::Graphics = &Element_VRSG::Graphics;
}

// The old mode bits are cleared before the fire blend is set, so no earlier drawing mode remains.
// The glow has half the particle's colour: 0xFE68FE gives 127, 52, 127.
int Element_VRSG::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *pixelMode &= ~PMODE;
    *pixelMode |= FIRE_BLEND | NO_DECO;
    *fireR = *colourR / 2;
    *fireG = *colourG / 2;
    *fireB = *colourB / 2;
    *fireA = 125;
    return 1;
}
