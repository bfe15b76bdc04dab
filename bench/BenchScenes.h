// The fixed scenes that the frame and renderer benchmarks measure, built with the
// simulation's random stream (seed it first for a repeatable scene).
#pragma once

#include <algorithm>

#include "screens/game/Brush.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace bench
{
constexpr int INNER_LEFT = CELL, INNER_RIGHT = XRES - CELL - 1;
constexpr int INNER_TOP = CELL, INNER_BOTTOM = YRES - CELL - 1;

// Rows top..bottom of the inner area, each pixel holding the type with the given chance.
inline void Fill(Simulation &sim, int type, int top, int bottom, int percent)
{
    for (int y = top; y <= bottom; y++)
        for (int x = INNER_LEFT; x <= INNER_RIGHT; x++)
            if (RandomInt() % 100 < percent)
                sim.CreatePart(-1, x, y, type, -1);
}

// Walls on the left, right and bottom edges, a shelf across the middle with a hole
// every 20 pixels; the upper third 40 % SAND, the middle third 35 % WATR.
inline void BuildPowderAndLiquid(Simulation &sim)
{
    for (int cy = 0; cy < YCELLS; cy++)
        sim.wallMap[cy][0] = sim.wallMap[cy][XCELLS - 1] = WL_WALL;
    for (int cx = 0; cx < XCELLS; cx++)
        sim.wallMap[YCELLS - 1][cx] = WL_WALL;
    const int shelfRow = YCELLS / 2;
    for (int cx = 0; cx < XCELLS; cx++)
        if (cx % 5 != 2)
            sim.wallMap[shelfRow][cx] = WL_WALL;
    Fill(sim, PT_SAND, INNER_TOP, YRES / 3 - 1, 40);
    Fill(sim, PT_WATR, YRES / 3, 2 * YRES / 3 - 1, 35);
}

// Every inner pixel holds SAND, inside a border of WALL cells.
inline void BuildFullField(Simulation &sim)
{
    sim.edgeMode = 1;
    sim.Clear();
    Fill(sim, PT_SAND, INNER_TOP, INNER_BOTTOM, 100);
}

// A 1200 by 600 block of the type, its left half at 1000 K and its right half at 300 K.
inline void BuildHotBlock(Simulation &sim, int type)
{
    for (int y = 150; y < 750; y++)
        for (int x = 200; x < 1400; x++)
        {
            const int i = sim.CreatePart(-1, x, y, type, -1);
            if (i >= 0)
                sim.parts[i].temp = x < 800 ? 1000.0f : 300.0f;
        }
}

inline void BuildHotMetal(Simulation &sim)
{
    BuildHotBlock(sim, PT_METL);
}

// The hot metal block built of HEAC: every particle samples nine points with a path
// test each.
inline void BuildHeatConductor(Simulation &sim)
{
    BuildHotBlock(sim, PT_HEAC);
}

// Running circuits: 300 METL wires 1000 pixels long with a BTRY at each end (so sparks
// always run), 400 DTEC of radius 25 below them and 20 ETRD pairs left of them, each
// pair's first electrode sparked by a BTRY.
inline void BuildCircuits(Simulation &sim)
{
    for (int k = 0; k < 300; k++)
    {
        const int y = 100 + 2 * k;
        sim.CreatePart(-1, 299, y, PT_BTRY, -1);
        for (int x = 300; x < 1300; x++)
            sim.CreatePart(-1, x, y, PT_METL, -1);
        sim.CreatePart(-1, 1300, y, PT_BTRY, -1);
    }
    for (int k = 0; k < 400; k++)
    {
        const int i = sim.CreatePart(-1, 20 + 39 * (k % 40), 730 + 16 * (k / 40), PT_DTEC, -1);
        if (i >= 0)
        {
            sim.parts[i].ctype = PT_WATR;
            sim.parts[i].tmp2 = 25;
        }
    }
    for (int k = 0; k < 20; k++)
    {
        const int y = 100 + 30 * k;
        sim.CreatePart(-1, 49, y, PT_BTRY, -1);
        sim.CreatePart(-1, 50, y, PT_ETRD, -1);
        sim.CreatePart(-1, 60, y, PT_ETRD, -1);
    }
}

// The "hot metal" block with 1,000 TSNS of radius 25 set into it on a 40 by 25 grid: metal
// and sensors are never detected, so every sensor reads all 2,601 pixels of its square.
inline void BuildTemperatureSensors(Simulation &sim)
{
    BuildHotMetal(sim);
    for (int row = 0; row < 25; row++)
        for (int column = 0; column < 40; column++)
        {
            const int x = 215 + 30 * column, y = 162 + 24 * row;
            sim.KillPart(ID(sim.pmap[y][x]));
            const int i = sim.CreatePart(-1, x, y, PT_TSNS, -1);
            if (i >= 0)
                sim.parts[i].tmp2 = 25;
        }
}

// A 1200 by 300 pool of LAVA at 1800 K in a basin of WALL cells (open at the top),
// with nothing flammable in it: every particle pays the burn rule's 24-pixel scan.
inline void BuildLavaPool(Simulation &sim)
{
    constexpr int left = 200, right = 1399, top = 548, bottom = 847;
    for (int cy = top / CELL - 4; cy <= bottom / CELL + 1; cy++)
        sim.wallMap[cy][left / CELL - 1] = sim.wallMap[cy][right / CELL + 1] = WL_WALL;
    for (int cx = left / CELL - 1; cx <= right / CELL + 1; cx++)
        sim.wallMap[bottom / CELL + 1][cx] = WL_WALL;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
        {
            const int i = sim.CreatePart(-1, x, y, PT_LAVA, -1);
            if (i >= 0)
                sim.parts[i].temp = 1800.0f;
        }
}

// A walled 1000 by 300 box: GEL filling its lower half, SOAP its upper half, both at rest.
inline void BuildGelAndSoap(Simulation &sim)
{
    constexpr int left = 300, top = 500, width = 1000, height = 300;
    for (int cy = top / CELL - 1; cy <= (top + height) / CELL; cy++)
        sim.wallMap[cy][left / CELL - 1] = sim.wallMap[cy][(left + width) / CELL] = WL_WALL;
    for (int cx = left / CELL - 1; cx <= (left + width) / CELL; cx++)
        sim.wallMap[(top + height) / CELL][cx] = WL_WALL;
    for (int y = top; y < top + height; y++)
        for (int x = left; x < left + width; x++)
            sim.CreatePart(-1, x, y, y < top + height / 2 ? PT_SOAP : PT_GEL, -1);
}

// A closed 800 by 400 box of WALL cells holding H2 and O2 at 30 % each, under a
// 60-row layer of CO2 at 30 %; nothing burns: every H2 and O2 pays its 24-pixel scan,
// every CO2 its 8-pixel scan.
inline void BuildGasBox(Simulation &sim)
{
    constexpr int left = 400, right = 1199, top = 252, bottom = 651;
    for (int cy = top / CELL - 1; cy <= bottom / CELL + 1; cy++)
        sim.wallMap[cy][left / CELL - 1] = sim.wallMap[cy][right / CELL + 1] = WL_WALL;
    for (int cx = left / CELL - 1; cx <= right / CELL + 1; cx++)
        sim.wallMap[top / CELL - 1][cx] = sim.wallMap[bottom / CELL + 1][cx] = WL_WALL;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
        {
            const int r = RandomInt() % 100;
            if (y < top + 60)
            {
                if (r < 30)
                    sim.CreatePart(-1, x, y, PT_CO2, -1);
            }
            else if (r < 60)
                sim.CreatePart(-1, x, y, r < 30 ? PT_H2 : PT_O2, -1);
        }
}

// A 1200 by 300 pool of DEUT at 293.15 K in a basin of WALL cells, each particle
// holding its capacity there (life 32), so that the pool keeps its size while every
// particle trades volume with its neighbours.
inline void BuildDeuteriumPool(Simulation &sim)
{
    constexpr int left = 200, right = 1399, top = 548, bottom = 847;
    for (int cy = top / CELL - 4; cy <= bottom / CELL + 1; cy++)
        sim.wallMap[cy][left / CELL - 1] = sim.wallMap[cy][right / CELL + 1] = WL_WALL;
    for (int cx = left / CELL - 1; cx <= right / CELL + 1; cx++)
        sim.wallMap[bottom / CELL + 1][cx] = WL_WALL;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
        {
            const int i = sim.CreatePart(-1, x, y, PT_DEUT, -1);
            if (i >= 0)
            {
                sim.parts[i].temp = 293.15f;
                sim.parts[i].life = 32;
            }
        }
}

inline void StepFrame(Simulation &sim)
{
    sim.BeginFrame();
    sim.UpdateParticleRange(0, NPART);
    sim.EndFrame();
}

// The brush stroke scenes: a block of about the given number of particles, SAND in its
// left half and WATR in its right half, drawn as a user's stroke draws it (a rectangle
// brush 249 pixels tall dragged to the right, so that the slots follow the stamps, a
// column at a time), in a box of WALL cells open at the top.
constexpr int STROKE_HEIGHT = 249;
// The frames the falling stroke is measured for from its drawing: the sand reaches the
// floor after about 75 of them, the water is still falling at the end.
constexpr int FALLING_STROKE_FRAMES = 120;
// The frames the stroke drawn on the floor is stepped before it is measured, by then
// resting as a fallen stroke rests.
constexpr int SETTLED_STROKE_FRAMES = 60;

inline void BuildStroke(Simulation &sim, int particles, int top)
{
    for (int cy = 0; cy < YCELLS; cy++)
        sim.wallMap[cy][0] = sim.wallMap[cy][XCELLS - 1] = WL_WALL;
    for (int cx = 0; cx < XCELLS; cx++)
        sim.wallMap[YCELLS - 1][cx] = WL_WALL;
    constexpr int radiusX = 20, radiusY = STROKE_HEIGHT / 2;
    Brush brush(ui::Point(radiusX, radiusY));
    const int columns = std::clamp(particles / STROKE_HEIGHT, 2 * (2 * radiusX + 1), XRES - 2 * CELL);
    const int left = (XRES - columns) / 2, y = top + radiusY;
    const int middle = left + columns / 2;
    sim.CreatePartLineBrush(left + radiusX, y, middle - 1 - radiusX, y, PT_SAND, &brush, 0);
    sim.CreatePartLineBrush(middle + radiusX, y, left + columns - 1 - radiusX, y, PT_WATR, &brush, 0);
}

// The stroke drawn under the top of the area, falling through open air.
inline void BuildFallingStroke(Simulation &sim, int particles)
{
    BuildStroke(sim, particles, CELL);
}

// The stroke drawn on the floor and stepped SETTLED_STROKE_FRAMES frames.
inline void BuildSettledStroke(Simulation &sim, int particles)
{
    BuildStroke(sim, particles, YRES - CELL - STROKE_HEIGHT);
    for (int k = 0; k < SETTLED_STROKE_FRAMES; k++)
        StepFrame(sim);
}
} // namespace bench
