// The frame fixture with helpers for circuits: conductors sparked as a user sparks them
// and single updates called as the particle loop calls them.
#pragma once

#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

class ElectricityTest : public FrameTest
{
public:
    static constexpr int X = 100;
    static constexpr int Y = 100;

protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        sim->etrdCountValid = false;
        sim->etrdLife0Count = 0;
        sim->empTrigger = 0;
        sim->ppipChanged = false;
    }

    // A conductor of this type at (x, y) sparked with CreatePart, its spark's life then
    // set to the given value (4 as created, 3 the next frame).
    static int SparkOn(int conductor, int x, int y, int life = 3)
    {
        const int i = Place(conductor, x, y);
        EXPECT_EQ(sim->CreatePart(-1, x, y, PT_SPRK), i) << "no spark on type " << conductor;
        P(i).life = life;
        return i;
    }

    // The type at (x, y) in the particle map (0 when empty).
    static int TypeAt(int x, int y) { return TYP(sim->pmap[y][x]); }

    static Particle &At(int x, int y) { return sim->parts[ID(sim->pmap[y][x])]; }

    // Removes every particle within 3 pixels of (X, Y) and calms its cell: much cheaper
    // than a Clear of the whole simulation, for tests that repeat a small scene.
    static void EmptyAround()
    {
        for (int dy = -3; dy <= 3; dy++)
            for (int dx = -3; dx <= 3; dx++)
            {
                const int x = X + dx, y = Y + dy;
                if (sim->pmap[y][x])
                    sim->KillPart(ID(sim->pmap[y][x]));
                if (sim->photons[y][x])
                    sim->KillPart(ID(sim->photons[y][x]));
                sim->pressure[y / CELL][x / CELL] = 0.0f;
            }
    }

    static int Update(int i) { return CallUpdate(*sim, i); }

    static void Frames(int n)
    {
        for (int k = 0; k < n; k++)
            StepFrame();
    }
};
