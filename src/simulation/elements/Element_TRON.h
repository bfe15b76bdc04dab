#pragma once

#include <array>

#include "simulation/Element.h"

class Element_TRON : public Element
{
public:
    Element_TRON();

    static constexpr int ColourCount = 32;

    // Trail colours, 0xRRGGBB, picked by bits 11-15 of a particle's tmp: entry k is the fully
    // saturated, full-value hue of 16k degrees, and entries 23 to 31 repeat entry 22 because
    // hues from 360 degrees on convert to nothing. Fixed at compile time, since element tables
    // are built on several threads while renderers read this one.
    static const std::array<int, ColourCount> colourTable;

    // Steps offsets of the directions 0 left, 1 up, 2 right, 3 down.
    static const int directionX[4];
    static const int directionY[4];

    // A head steers towards the side with more room and moves one cell; what stays is body.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The free room ahead of (x, y) in this direction for a trail of length n: the cells of
    // the straight path until the first blocked one, each with its two side branches.
    static int CountFreePath(Simulation *sim, int x, int y, int direction, int n);

    // A new head at (x, y) continuing the trail of head i in this direction: 1, or -1 when
    // no particle could be made there.
    static int NewHead(Simulation *sim, int x, int y, int i, int direction);
};
