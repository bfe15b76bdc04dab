/*
 * Runs a gravity bomb whose whole state is held in life. At zero it waits for something to touch,
 * then contact starts a countdown during which Update writes first a positive and then a negative
 * mass into the gravity cell. Graphics reads the same field to tell waiting from counting.
 */
#include "simulation/elements/Element_GBMB.h"

#include "simulation/Simulation.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GBMB::Element_GBMB()
{
    Identifier = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    Colour = 0x1144BB;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 1;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Element::Update = &Element_GBMB::Update;
    Element::Graphics = &Element_GBMB::Graphics;

}

int Element_GBMB::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // A running countdown is not restarted. The break leaves only the inner loop, so the outer
    // condition tests life again to end the scan.
    if (self.life <= 0)
        for (int rx = -1; rx <= 1 && self.life <= 0; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                const int t = TYP(pmap[y + ry][x + rx]);
                if (t && t != PT_GBMB && t != PT_BOMB && t != PT_CLNE && t != PT_DMND && t != PT_PCLN)
                {
                    self.life = 60;
                    break;
                }
            }
    float &mass = sim->massMap[(y / CELL) * XCELLS + x / CELL];
    // Life 60 down to 21 gives mass 20, and 20 down to 1 gives -80. While waiting, the cell is
    // left untouched.
    if (self.life > 20)
        mass = 20.0f;
    else if (self.life >= 1)
        mass = -80.0f;
    return 0;
}

int Element_GBMB::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *pixelMode |= cpart->life <= 0 ? PMODE_FLARE : PMODE_SPARK;
    return 0;
}
