// A test fixture for the renderer: the suite's shared Simulation and one Canvas, a
// fresh Renderer per test, and particles put straight into the store and its maps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "simulation/SceneParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"

class RendererScene : public SharedSimulationTest
{
protected:
    static void SetUpTestSuite()
    {
        SharedSimulationTest::SetUpTestSuite();
        canvas = new Canvas();
    }
    static void TearDownTestSuite()
    {
        delete canvas;
        canvas = nullptr;
        SharedSimulationTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        canvas->Clear();
        ren = std::make_unique<Renderer>(canvas, sim);
    }

    void TearDown() override
    {
        RemoveAll();
        ren.reset();
    }

    // A particle of the type at (x, y), placed as AddParticle does and remembered so
    // that RemoveParticles can take it away again. Slots come from the free chain, which
    // after Clear runs 0, 1, 2, ...
    static Particle &Place(int type, float x, float y)
    {
        const int i = AddParticle(*sim, type, x, y);
        placed.push_back(i);
        return sim->parts[i];
    }

    static int IndexOf(const Particle &p) { return int(&p - sim->parts); }

    // The element record of a type, to change for this test only.
    static Element &Override(int type)
    {
        overridden.emplace_back(type, sim->elements[type]);
        return sim->elements[type];
    }

    // Frees every slot and empties every map entry and type count the test used, and the
    // stick-figure records.
    static void RemoveParticles()
    {
        // Hands the slots back to the free chain in the order Clear lays it.
        for (auto slot = placed.rbegin(); slot != placed.rend(); ++slot)
        {
            sim->parts[*slot] = Particle{};
            sim->parts[*slot].life = sim->freeListHead;
            sim->freeListHead = *slot;
        }
        placed.clear();
        std::memset(sim->pmap, 0, sizeof(sim->pmap));
        std::memset(sim->photons, 0, sizeof(sim->photons));
        std::memset(sim->elementCount, 0, sizeof(sim->elementCount));
        std::memset(&sim->player, 0, sizeof(sim->player));
        std::memset(&sim->player2, 0, sizeof(sim->player2));
        std::memset(sim->fighters, 0, sizeof(sim->fighters));
        sim->highestLiveIndex = 0;
    }

    // Also gives back the records the test changed.
    static void RemoveAll()
    {
        RemoveParticles();
        for (auto entry = overridden.rbegin(); entry != overridden.rend(); ++entry)
            sim->elements[entry->first] = entry->second;
        overridden.clear();
    }

    // The target pixel, as 0xRRGGBB.
    Pixel At(int x, int y) const { return ren->frame[y * WINDOWW + x]; }
    // Non-zero pixels of the target in the box around (x, y) reaching out by radius.
    int LitAround(int x, int y, int radius) const
    {
        int lit = 0;
        for (int py = std::max(0, y - radius); py <= std::min(WINDOWH - 1, y + radius); py++)
            for (int px = std::max(0, x - radius); px <= std::min(WINDOWW - 1, x + radius); px++)
                lit += At(px, py) != 0;
        return lit;
    }
    int LitPixels() const
    {
        return int(WINDOWW * WINDOWH - std::count(ren->frame, ren->frame + WINDOWW * WINDOWH, Pixel(0)));
    }

    static Canvas *canvas;
    static std::vector<int> placed;
    static std::vector<std::pair<int, Element>> overridden;
    std::unique_ptr<Renderer> ren;
};

inline Canvas *RendererScene::canvas = nullptr;
inline std::vector<int> RendererScene::placed;
inline std::vector<std::pair<int, Element>> RendererScene::overridden;
