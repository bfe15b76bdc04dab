// A shared Simulation for the particle lifecycle tests, emptied before each test.
// Tests may change element records, the move table and the Game-of-Life rules of
// this simulation; they are put back before the next test.
#pragma once

#include <cstring>

#include "simulation/Random.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

class LifecycleTest : public SharedSimulationTest
{
protected:
    struct Tables
    {
        Element elements[PT_NUM];
        unsigned char can_move[PT_NUM][PT_NUM];
        int golRules[NGOL + 1][10];
    };

    static void SetUpTestSuite()
    {
        SharedSimulationTest::SetUpTestSuite();
        saved = new Tables;
        std::copy(std::begin(sim->elements), std::end(sim->elements), saved->elements);
        std::memcpy(saved->can_move, sim->can_move, sizeof(saved->can_move));
        std::memcpy(saved->golRules, sim->golRules, sizeof(saved->golRules));
    }

    static void TearDownTestSuite()
    {
        delete saved;
        saved = nullptr;
        SharedSimulationTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        RestoreRecords();
        std::memcpy(sim->can_move, saved->can_move, sizeof(saved->can_move));
        std::memcpy(sim->golRules, saved->golRules, sizeof(saved->golRules));
        sim->edgeMode = 0;
        sim->gravityMode = 0;
        sim->legacyEnable = 0;
        sim->prettyPowder = 0;
        sim->sandColourShift = 0;
        sim->etrdLife0Count = 0;
        sim->Clear();
        SimulationRandom().Seed(1234);
    }

    static void RestoreRecords()
    {
        std::copy(std::begin(saved->elements), std::end(saved->elements), sim->elements);
    }

    // Gives a type the property bits a test relies on, whatever its record says.
    static void SetProperties(int type, int properties) { sim->elements[type].Properties = properties; }

    static int PmapAt(int x, int y) { return sim->pmap[y][x]; }
    static int PhotonAt(int x, int y) { return sim->photons[y][x]; }

    static Tables *saved;
};

inline LifecycleTest::Tables *LifecycleTest::saved = nullptr;
