#pragma once

#include "simulation/Element.h"

// The result of measuring a stack in front of a piston.
struct PistonStack
{
    int particles; // particles in the stack
    int spaces;    // empty cells found, never more than the amount asked for
};

class Element_PSTN : public Element
{
public:
    Element_PSTN();

    // A base sparked from PSCN extends its arm along the run of bases, any other spark
    // retracts it. Always 0.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);
    // Fills sim->pistonStack from index 1 with the cells from (x, y) along (dx, dy):
    // a particle index, or -1 for an empty cell.
    static PistonStack MeasureStack(Simulation *sim, int x, int y, int dx, int dy, int maxSize, int amount,
                                    bool retract, int block);
    // Pushes (the distance moved) or pulls (amount) the stack at (x, y), and at depth
    // 0 a frame at (x, y) with every frame cell beside it.
    static int ShiftStack(Simulation *sim, int x, int y, int dx, int dy, int maxSize, int amount, bool retract,
                          int block, bool sticky, int depth);
    // Arm pixels are drawn darker in red and green.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB);
};
