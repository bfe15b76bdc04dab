// The base of test suites that share one Canvas, made before the suite's first test,
// deleted after its last and cleared before each test.
#pragma once

#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"

class SharedCanvasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { canvas = new Canvas(); }

    static void TearDownTestSuite()
    {
        delete canvas;
        canvas = nullptr;
    }

    void SetUp() override { canvas->Clear(); }

    static Pixel At(int x, int y) { return canvas->GetFrame()[y * WINDOWW + x]; }

    // Suites run one after another, so they can take turns with one pointer.
    static inline Canvas *canvas = nullptr;
};
