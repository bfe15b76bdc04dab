/*
 * Sets up the solid phase of the virus, which stays in place but infects like the others. It
 * installs the update from Element_VIRS.cpp, so cure, lifetime and infection follow the same rules
 * in each phase.
 */
#include "simulation/elements/Element_VRSS.h"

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

Element_VRSS::Element_VRSS()
{
    Identifier = "DEFAULT_PT_VRSS";
    Name = "VRSS";
    Colour = 0xD408CD;
    MenuVisible = 0;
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
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    // Below the 305 K melting point, so the solid is stable when created.
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Solid Virus. Turns everything it touches into virus.";
    Properties = TYPE_SOLID | PROP_DEADLY;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    // Must agree with the liquid's low limit and with VirusPhaseFor, or freshly infected matter
    // could change phase straight away.
    HighTemperature = 305.0f;
    HighTemperatureTransition = PT_VIRS;

    Element::Update = &Element_VIRS::Update;
    Element::Graphics = &Element_VRSS::Graphics;
}

// Adds only the flag against decoration and keeps the mode and colours it was given.
int Element_VRSS::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *pixelMode |= NO_DECO;
    return 1;
}
