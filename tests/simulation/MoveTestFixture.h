// The base of the move and optics test suites: a shared simulation with the plain
// move-test records, emptied before each test with the edge and legacy modes off.
#pragma once

#include "simulation/PlacedParticles.h"
#include "simulation/SharedSimulationTest.h"

class MoveTest : public SharedSimulationTest
{
protected:
    static void SetUpTestSuite()
    {
        SharedSimulationTest::SetUpTestSuite();
        DefineMoveTestElements(*sim);
    }

    void SetUp() override
    {
        sim->edgeMode = 0;
        sim->legacyEnable = 0;
        sim->Clear();
    }

    // Fills x0..x1 by y0..y1 with particles of a type.
    static void Fill(int type, int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                PlaceParticle(*sim, type, x, y);
    }
};
