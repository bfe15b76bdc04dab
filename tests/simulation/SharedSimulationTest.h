// The base of test suites that share one Simulation (making one takes about a tenth of
// a second): it is made before the suite's first test and deleted after its last. A
// suite that prepares it once defines its own SetUpTestSuite calling this one first;
// its SetUp puts back what its tests change.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "simulation/Simulation.h"

class SharedSimulationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sim = std::make_unique<Simulation>().release(); }

    static void TearDownTestSuite()
    {
        delete sim;
        sim = nullptr;
    }

    // Suites run one after another, so they can take turns with one pointer.
    static inline Simulation *sim = nullptr;
};
