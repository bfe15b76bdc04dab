#pragma once

#include "simulation/Element.h"
#include "simulation/StickmanState.h"

// The carried element that stands for air: no element record has its number.
constexpr int FIGURE_AIR = 256;

class Element_STKM : public Element
{
public:
    Element_STKM();

    // The first player's figure: one step of the figure engine on Simulation::player.
    // Always 0; a figure that died leaves its slot free for the loop to see.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Shared by STKM, STKM2 and FIGH: the renderer draws the figure from its record.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // One step of figure i at (x, y) on its record: take-up, body heat, death, legs,
    // walking and jets, the scan around the body, using the carried element, the leg
    // constraints and what the feet touch. 1 when the particle is gone, else 0. The
    // neighbour counts are not used.
    static int StepFigure(StickmanState *figure, Simulation *sim, int i, int x, int y,
                          int emptyNeighbourCount, int unlikeNeighbourCount, Particle *parts,
                          int pmap[YRES][XRES]);

    // What the particle at pixel (x, y) does to figure i: sparks, heat and deadly or
    // radioactive matter hurt it, a PRTI takes it in, holes and voids swallow it.
    static void TouchPixel(Simulation *sim, StickmanState *figure, int i, int x, int y);

    // Places the four leg points of the figure around particle i and clears its
    // motion state (accelerations, command bits, frames). Leaves the carried
    // element, spawned, jetsEnabled and spawnIndex alone.
    static void ResetLegs(Simulation *sim, StickmanState *figure, int i);

    // True when a figure may take up the type: anything that falls, flows or flies,
    // and LOLZ and LOVE. 256 stands for air, which has no record.
    static bool IsCarryable(const Simulation *sim, int type);

    // Gives the figure the element to carry, when it may carry it. Jet figures never
    // take up PLSM; LIGH and TESC both become LIGH.
    static void SetFigureElement(Simulation *sim, StickmanState *figure, int type);
};
