// Element behaviour tests on the shared frame-test simulation: updates called through
// the record as the particle loop calls them, graphics called with the renderer's
// defaults, and helpers for measuring chances by repeated trials.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "common/FloatConversion.h"
#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"

// The outputs of one graphics call.
struct Look
{
    int pixelMode, colourA, colourR, colourG, colourB, fireA, fireR, fireG, fireB;
    int cached; // the function's result
};

class ElementUpdateTest : public FrameTest
{
public:
    static void SetUpTestSuite()
    {
        FrameTest::SetUpTestSuite();
        renderer = new Renderer(nullptr, sim);
    }

    static void TearDownTestSuite()
    {
        delete renderer;
        renderer = nullptr;
        FrameTest::TearDownTestSuite();
    }

    // Runs the element update of particle i through its record, with the neighbour
    // counts the particle loop would pass; the update's result.
    static int RunUpdate(int i)
    {
        const Particle &p = P(i);
        const int x = PixelOf(p.x), y = PixelOf(p.y);
        int empty = 0, unlike = 0;
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                if (!rx && !ry)
                    continue;
                const int t = TYP(sim->pmap[y + ry][x + rx]);
                empty += t == 0;
                unlike += t == 0 || t != p.type;
            }
        const Element &element = sim->elements[p.type];
        EXPECT_NE(element.Update, nullptr) << "type " << p.type;
        return element.Update ? element.Update(sim, i, x, y, empty, unlike, sim->parts, sim->pmap) : 0;
    }

    // The graphics function of the particle's type, with the renderer's presets: flat,
    // opaque, the record colour, no fire.
    static Look Draw(const Particle &p)
    {
        const Element &element = sim->elements[p.type];
        Look look{PMODE_FLAT, 255, (element.Colour >> 16) & 0xFF, (element.Colour >> 8) & 0xFF,
                  element.Colour & 0xFF, 0, 0, 0, 0, 0};
        Particle copy = p;
        look.cached = element.Graphics(renderer, &copy, PixelOf(p.x), PixelOf(p.y), &look.pixelMode,
                                       &look.colourA, &look.colourR, &look.colourG, &look.colourB, &look.fireA,
                                       &look.fireR, &look.fireG, &look.fireB);
        return look;
    }

    // The type in the particle map at (x, y), 0 when empty.
    static int TypeAt(int x, int y) { return TYP(sim->pmap[y][x]); }
    static Particle &At(int x, int y) { return P(ID(sim->pmap[y][x])); }

    // Removes every particle whose pixel lies within radius of (x, y).
    static void ClearAround(int x, int y, int radius)
    {
        for (int py = y - radius; py <= y + radius; py++)
            for (int px = x - radius; px <= x + radius; px++)
                if (sim->pmap[py][px])
                    sim->KillPart(ID(sim->pmap[py][px]));
    }

    // Removes every particle, wall and air movement: a new scene without the cost of
    // Simulation::Clear.
    static void EmptyScene()
    {
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type)
                sim->KillPart(i);
        std::memset(sim->wallMap, 0, sizeof(sim->wallMap));
        sim->air->ClearPressureVelocity();
    }

    // Runs trial() the given number of times, each on a freshly built scene that
    // build() places around (100, 100) after the previous one was cleared; the number
    // of trials whose result was true.
    static int CountTrials(int trials, const std::function<void()> &build, const std::function<bool()> &trial)
    {
        int hits = 0;
        for (int k = 0; k < trials; k++)
        {
            ClearAround(100, 100, 4);
            SetPressure(100, 100, 0.0f);
            build();
            hits += trial();
        }
        ClearAround(100, 100, 4);
        return hits;
    }

    static Renderer *renderer;
};

inline Renderer *ElementUpdateTest::renderer = nullptr;
