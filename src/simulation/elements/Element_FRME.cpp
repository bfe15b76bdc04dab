/*
 * A frame element with no update rule set here; its one behaviour is a drawing hook that reads
 * tmp.
 */
#include "simulation/elements/Element_FRME.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FRME::Element_FRME()
{
    Identifier = "DEFAULT_PT_FRME";
    Name = "FRME";
    Colour = 0x999988;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Frame, can be used with pistons to push many particles.";

    Element::Graphics = &Element_FRME::Graphics;
}

int Element_FRME::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // The colour pointers must already hold a base colour, since 30 is added to each: (153, 153,
    // 136) becomes (183, 183, 166). Nothing is clamped here, so a channel above 225 leaves this
    // method over 255.
    if (cpart->tmp)
    {
        *colourR += 30;
        *colourG += 30;
        *colourB += 30;
    }
    return 0;
}
