// A shared Simulation for the particle loop, frame step and motion tests, emptied
// before each test. Tests may change element records and options of this
// simulation; they are put back before the next test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "scripting/ElementUpdateHooks.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

class FrameTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        sim = std::make_unique<Simulation>().release();
        savedElements = new Element[PT_NUM];
        std::copy(std::begin(sim->elements), std::end(sim->elements), savedElements);
    }

    static void TearDownTestSuite()
    {
        delete sim;
        delete[] savedElements;
        sim = nullptr;
        savedElements = nullptr;
    }

    void SetUp() override
    {
        std::copy(savedElements, savedElements + PT_NUM, sim->elements);
        sim->InitMoveTable();
        std::fill(std::begin(ElementUpdateHookModes), std::end(ElementUpdateHookModes), 0);
        sim->edgeMode = 0;
        sim->gravityMode = 0;
        sim->legacyEnable = 0;
        sim->aheatEnable = 0;
        sim->waterEEnabled = 0;
        sim->paused = 0;
        sim->framerender = 0;
        sim->prettyPowder = 0;
        sim->sandColourFrame = 0;
        sim->empFlash = 0;
        sim->currentTick = 0;
        sim->stackingCheckRequested = false;
        sim->wirelessActive = 0;
        sim->golCounter = 0;
        sim->air->airMode = 0;
        std::memset(sim->air->airBlock, 0, sizeof(sim->air->airBlock));
        std::memset(sim->air->heatBlock, 0, sizeof(sim->air->heatBlock));
        std::memset(sim->stackCountMap, 0, sizeof(sim->stackCountMap));
        sim->Clear();
        SimulationRandom().Seed(20240601);
    }

    // A new particle of this type at pixel (x, y), placed without the placement rules.
    static int Place(int type, int x, int y)
    {
        const int i = sim->CreatePart(-3, x, y, type, -1);
        EXPECT_GE(i, 0) << "could not place type " << type << " at " << x << "," << y;
        return i;
    }

    static Particle &P(int i) { return sim->parts[i]; }

    // Updates particle i alone, as the loop would.
    static void UpdateOne(int i) { sim->UpdateParticleRange(i, i); }

    static void StepFrame()
    {
        sim->BeginFrame();
        if (!sim->paused || sim->framerender)
        {
            sim->UpdateParticleRange(0, NPART);
            sim->EndFrame();
        }
    }

    static void SetWall(int cx, int cy, int wall) { sim->wallMap[cy][cx] = wall; }

    static void SetPressure(int x, int y, float value) { sim->pressure[y / CELL][x / CELL] = value; }

    static Simulation *sim;
    static Element *savedElements;
};

inline Simulation *FrameTest::sim = nullptr;
inline Element *FrameTest::savedElements = nullptr;
