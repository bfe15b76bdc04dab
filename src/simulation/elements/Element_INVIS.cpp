/*
 * Implements a solid that reacts to the air pressure of its cell. Update records the result in
 * tmp2, and Graphics draws from that flag without looking at the pressure again.
 */
#include "simulation/elements/Element_INVIS.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_INVIS::Element_INVIS()
{
    Identifier = "DEFAULT_PT_INVIS";
    Name = "INVS";
    Colour = 0x00CCCC;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 15;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 164;

    Description = "Invisible to particles while under pressure.";
    Properties = TYPE_SOLID | PROP_NEUTPASS;

    Element::Update = &Element_INVIS::Update;
    Element::Graphics = &Element_INVIS::Graphics;
}

int Element_INVIS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                          int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // With tmp 0 the band is -4 to 4, so a pressure of 5 sets the flag and exactly 4 does not;
    // with tmp 10 a pressure of 5 leaves it clear.
    const float band = self.tmp > 0 ? float(self.tmp) : 4.0f;
    // Pressure is stored per block of CELL by CELL pixels, hence the division.
    const float pressure = sim->pressure[y / CELL][x / CELL];
    self.tmp2 = pressure < -band || pressure > band ? 1 : 0;
    return 0;
}

int Element_INVIS::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                            int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                            int *fireB)
{
    // While the flag is clear the colours and pixel mode passed in stay as they are.
    if (cpart->tmp2)
    {
        *colourA = 100;
        *colourR = 15;
        *colourG = 0;
        *colourB = 150;
        *pixelMode = PMODE_BLEND;
    }
    return 0;
}
