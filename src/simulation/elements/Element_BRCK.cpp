/*
 * Defines a solid building material that breaks into PT_STNE under pressure and melts into PT_LAVA
 * when hot. Its drawing function leaves ordinary bricks alone and adds a glow to those whose tmp
 * is 1.
 */
#include "simulation/elements/Element_BRCK.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BRCK::Element_BRCK()
{
    Identifier = "DEFAULT_PT_BRCK";
    Name = "BRCK";
    Colour = 0x808080;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Brick, breakable building material.";
    Properties = TYPE_SOLID | PROP_HOT_GLOW;

    HighPressure = 8.8f;
    HighPressureTransition = PT_STNE;
    HighTemperature = 1223.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Graphics = &Element_BRCK::Graphics;
}

// Blue is raised before the fire colour is copied, so the glow carries the extra blue too. From
// the base colour's 128 it becomes 228, still within a byte.
int Element_BRCK::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Bricks laid by a running powered pipe glow blue.
    if (cpart->tmp == 1)
    {
        *pixelMode |= FIRE_ADD;
        *colourB += 100;
        *fireA = 40;
        *fireR = *colourR;
        *fireG = *colourG;
        *fireB = *colourB;
    }
    return 0;
}
