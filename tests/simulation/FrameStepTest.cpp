/*
 * Checks what happens around the particle updates of a frame: fading counters, life countdown, the
 * rebuild of particle maps and free slots, stack collapse, and the copying of options into a save.
 * Tests place particles by hand, then call BeginFrame or RebuildParticleMaps alone to isolate one
 * stage, or StepFrame to run the whole frame. The fixture restores element records and options
 * before each test, so a test may change them freely. Several tests plant wrong values in maps or
 * counts first, so that a rebuild can be told from values that were merely kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameFixture.h"
#include "client/GameSave.h"

namespace
{
using FrameStepTest = FrameTest;

TEST_F(FrameStepTest, TheEmpFlashFades)
{
    sim->empFlash = 30;
    std::vector<int> seen;
    for (int frame = 0; frame < 3; frame++)
    {
        StepFrame();
        seen.push_back(sim->empFlash);
    }
    // The flash loses 3, 3 and then 2, so the loss shrinks as it fades. From 1 it ends at 0 and
    // not below.
    EXPECT_EQ(seen, (std::vector<int>{27, 24, 22}));
    sim->empFlash = 1;
    StepFrame();
    EXPECT_EQ(sim->empFlash, 0);
}

TEST_F(FrameStepTest, APausedFrameOnlyRebuildsTheMapsAndAdvancesTheColourWave)
{
    Element &dust = sim->elements[PT_DUST];
    // With this property life falls by one in a running frame, so an unchanged life of 5 shows
    // that the paused frame skipped the countdown.
    dust.Properties |= PROP_LIFE_DEC;
    const int i = Place(PT_DUST, 100, 100);
    P(i).life = 5;
    sim->pmap[100][100] = 0; // the rebuild puts it back
    sim->pressure[50][50] = 10.0f;
    sim->paused = 1;
    sim->BeginFrame();
    EXPECT_EQ(sim->currentTick, 0);
    EXPECT_EQ(P(i).life, 5);
    EXPECT_FLOAT_EQ(sim->pressure[50][50], 10.0f);
    EXPECT_EQ(sim->pmap[100][100], PMAP(i, PT_DUST));
    EXPECT_EQ(sim->sandColourFrame, 1);

    // A single frame while paused runs whole, and the loop counts it off.
    sim->framerender = 1;
    sim->BeginFrame();
    EXPECT_EQ(sim->currentTick, 1);
    EXPECT_EQ(P(i).life, 4);
    EXPECT_NE(sim->pressure[50][50], 10.0f);
    sim->UpdateParticleRange(0, NPART);
    EXPECT_EQ(sim->framerender, 0);
    sim->BeginFrame();
    EXPECT_EQ(sim->currentTick, 1);
}

TEST_F(FrameStepTest, TheColourWaveFollowsASine)
{
    // The shift is taken from the frame number before it advances: 90 gives sin(90°) × 20 = 20,
    // while 91 would give 19.99, truncated to 19. Frame 359 wraps to 0.
    sim->sandColourFrame = 90;
    sim->BeginFrame();
    EXPECT_EQ(sim->sandColourShift, 20);
    EXPECT_EQ(sim->sandColourFrame, 91);
    sim->sandColourFrame = 359;
    sim->BeginFrame();
    EXPECT_EQ(sim->sandColourShift, 0); // sin(359°) × 20 truncates toward zero
    EXPECT_EQ(sim->sandColourFrame, 0);
}

struct LifeCase
{
    int properties;
    int life;
    bool removed;
    // Compared only when the particle survives; for removed ones the value is a filler.
    int lifeAfter;
};

TEST_F(FrameStepTest, LivesCountDownAndExpire)
{
    // PROP_LIFE_DEC alone stops at 0. PROP_LIFE_KILL_DEC removes a particle only when this rebuild
    // counts it down to 0, so it does nothing without PROP_LIFE_DEC. PROP_LIFE_KILL removes
    // whatever stands at 0 or below after the countdown, so a life of 1 with both flags goes in
    // the same rebuild.
    const LifeCase cases[] = {
        {PROP_LIFE_DEC, 1, false, 0},
        {PROP_LIFE_DEC, 0, false, 0},
        {PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 1, true, 0},
        {PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 2, false, 1},
        {PROP_LIFE_DEC | PROP_LIFE_KILL_DEC, 0, false, 0}, // never counted to 0 by this rebuild
        {PROP_LIFE_DEC | PROP_LIFE_KILL, 1, true, 0},
        {PROP_LIFE_KILL, 0, true, 0},
        {PROP_LIFE_KILL, -3, true, 0},
        {PROP_LIFE_KILL, 5, false, 5},
        {PROP_LIFE_KILL_DEC, 1, false, 1},
    };
    for (const LifeCase &c : cases)
    {
        // Each case uses the same pixel, so the survivor of the case before must go first.
        sim->Clear();
        sim->elements[PT_DMND].Properties = TYPE_SOLID | c.properties;
        const int i = Place(PT_DMND, 100, 100);
        P(i).life = c.life;
        sim->BeginFrame();
        EXPECT_EQ(P(i).type == 0, c.removed) << "properties " << c.properties << " life " << c.life;
        if (!c.removed)
        {
            EXPECT_EQ(P(i).life, c.lifeAfter) << "properties " << c.properties << " life " << c.life;
        }
        else
        {
            // A particle removed by its life must not be entered in the map by the same rebuild.
            EXPECT_EQ(sim->pmap[100][100], 0);
        }
    }
}

TEST_F(FrameStepTest, TheRebuildLaysTheFreeChainAndEntersEveryParticle)
{
    const int a = Place(PT_DUST, 100, 100);
    const int b = Place(PT_DUST, 101, 100);
    const int c = Place(PT_PHOT, 102, 100);
    const int d = Place(PT_DUST, 103, 100);
    Place(PT_DUST, 200, 200);
    Place(PT_FILT, 200, 200); // FILT never hides another particle
    const int hidden = Place(PT_DUST, 200, 200);
    // Leaves a gap between live slots, so that the free chain has to start in the middle of the
    // store.
    sim->KillPart(b);
    sim->RebuildParticleMaps(false);
    EXPECT_EQ(sim->pmap[100][100], PMAP(a, PT_DUST));
    EXPECT_EQ(sim->photons[100][102], PMAP(c, PT_PHOT));
    EXPECT_EQ(sim->pmap[100][102], 0);
    EXPECT_EQ(sim->pmap[100][103], PMAP(d, PT_DUST));
    EXPECT_EQ(sim->pmap[200][200], PMAP(hidden, PT_DUST));
    // The count includes the two particles hidden under the last one. The photon's pixel counts 0,
    // as energy particles are not part of the stack count.
    EXPECT_EQ(sim->stackCountMap[200][200], 3);
    EXPECT_EQ(sim->stackCountMap[100][102], 0);
    EXPECT_EQ(sim->liveParticleCount, 6);
    EXPECT_EQ(sim->highestLiveIndex, hidden);
    // The free slots below the highest live index, then the rest of the store.
    EXPECT_EQ(sim->freeListHead, b);
    // A free slot keeps the index of the next free one in its life field. The chain runs from b
    // straight to the slot after the highest live one, past the live slots between.
    EXPECT_EQ(sim->parts[b].life, hidden + 1);
}

// The drawing skips the photon map while it is known to be empty: every entry written
// marks it, and only a rebuild that finds no energy particle clears the mark.
TEST_F(FrameStepTest, ThePhotonMapIsMarkedWhileItMayHoldAnEntry)
{
    Place(PT_DUST, 100, 100);
    sim->RebuildParticleMaps(false);
    EXPECT_FALSE(sim->photonsMapped);
    // Creating the photon sets the mark at once, before any rebuild has run.
    const int photon = sim->CreatePart(-1, 102, 100, PT_PHOT);
    ASSERT_GE(photon, 0);
    EXPECT_TRUE(sim->photonsMapped);
    sim->RebuildParticleMaps(false);
    EXPECT_TRUE(sim->photonsMapped);
    sim->KillPart(photon);
    EXPECT_TRUE(sim->photonsMapped) << "a cleared entry leaves the mark until the rebuild";
    sim->RebuildParticleMaps(false);
    EXPECT_FALSE(sim->photonsMapped);
}

// The pixel's entry after a rebuild for particles stacked on it in slot order: FILT
// and INVIS take an empty pixel but never one already taken, and every other type
// takes the pixel from whatever came before.
TEST_F(FrameStepTest, FiltAndInvisTakeOnlyAnEmptyPixelInTheRebuild)
{
    struct Case
    {
        std::vector<int> stack;
        int shown; // index into stack
    };
    // In the stack INVIS, DUST, FILT the first takes the empty pixel, DUST replaces it and FILT is
    // turned away, so index 1 shows. FILT and INVIS do not replace each other either.
    const Case cases[] = {
        {{PT_FILT}, 0},
        {{PT_INVIS}, 0},
        {{PT_FILT, PT_INVIS}, 0},
        {{PT_INVIS, PT_FILT}, 0},
        {{PT_FILT, PT_DUST}, 1},
        {{PT_DUST, PT_FILT}, 0},
        {{PT_INVIS, PT_DUST, PT_FILT}, 1},
        {{PT_DUST, PT_INVIS, PT_WATR}, 2},
        {{PT_FILT, PT_FILT}, 0},
    };
    for (const Case &c : cases)
    {
        sim->Clear();
        // Keeps the particle index of each stack entry, since a map entry holds that index
        // together with the type.
        std::vector<int> slots;
        for (int type : c.stack)
            slots.push_back(Place(type, 300, 300));
        sim->RebuildParticleMaps(false);
        const int shown = slots[std::size_t(c.shown)];
        EXPECT_EQ(sim->pmap[300][300], PMAP(shown, c.stack[std::size_t(c.shown)]))
            << "stack of " << c.stack.size() << " starting with type " << c.stack[0];
    }
}

TEST_F(FrameStepTest, TheRebuildClosesTheChainWhenNoSlotIsFree)
{
    const int a = Place(PT_DUST, 100, 100);
    const int b = Place(PT_DUST, 101, 100);
    sim->RebuildParticleMaps(false);
    // With no gap below the highest live particle the chain starts right after it, and the next
    // creation takes that slot.
    EXPECT_EQ(sim->freeListHead, b + 1);
    EXPECT_EQ(sim->highestLiveIndex, b);
    EXPECT_EQ(sim->CreatePart(-1, 300, 300, PT_DUST, -1), b + 1);
    (void)a;
}

TEST_F(FrameStepTest, ElementCountsAreRecountedOnRequest)
{
    Place(PT_DUST, 100, 100);
    Place(PT_DUST, 101, 100);
    // Both counts are deliberately wrong; a recount has to correct the one that is too high and
    // zero the one without particles.
    sim->elementCount[PT_DUST] = 7;
    sim->elementCount[PT_WATR] = 3;
    sim->elementRecountRequested = false;
    sim->BeginFrame();
    EXPECT_EQ(sim->elementCount[PT_DUST], 7); // counts are kept between recounts

    sim->elementRecountRequested = true;
    sim->BeginFrame();
    EXPECT_EQ(sim->elementCount[PT_DUST], 2);
    EXPECT_EQ(sim->elementCount[PT_WATR], 0);
    EXPECT_FALSE(sim->elementRecountRequested);

    // Every 180 ticks anyway.
    sim->elementCount[PT_DUST] = 9;
    // BeginFrame advances the tick to 180 before the recount is decided. The request flag is
    // already down, so the tick alone causes this recount.
    sim->currentTick = 179;
    sim->BeginFrame();
    EXPECT_EQ(sim->elementCount[PT_DUST], 2);
}

TEST_F(FrameStepTest, ARebuildWithoutLivesLeavesTheRecountRequested)
{
    Place(PT_DUST, 100, 100);
    sim->elementRecountRequested = true;
    // The argument false leaves out the life pass, and the recount goes with that pass, so the
    // request has to survive for the next BeginFrame.
    sim->RebuildParticleMaps(false);
    EXPECT_TRUE(sim->elementRecountRequested);
}

TEST_F(FrameStepTest, DisabledTypesAreRemovedByARunningRebuild)
{
    const int i = Place(PT_DUST, 100, 100);
    sim->elements[PT_DUST].Enabled = 0;
    // A paused rebuild leaves the disabled type in place; removal waits for the first running one.
    sim->paused = 1;
    sim->BeginFrame();
    EXPECT_EQ(P(i).type, PT_DUST);
    sim->paused = 0;
    sim->BeginFrame();
    EXPECT_EQ(P(i).type, 0);
    EXPECT_EQ(sim->pmap[100][100], 0);
}

TEST_F(FrameStepTest, ElectricityFadesAndTheBlockMapsFollowTheWalls)
{
    SetWall(10, 10, WL_WALL);
    SetWall(11, 10, WL_EWALL);
    SetWall(12, 10, WL_EWALL);
    // Powers one of two equal walls: the level drops to 2 in this frame, which still counts as
    // powered and opens the cell to air and heat.
    sim->electricityMap[10][12] = 3;
    SetWall(13, 10, WL_GRAV);
    SetWall(14, 10, WL_BLOCKAIR);
    SetWall(15, 10, WL_FAN);
    sim->electricityMap[10][15] = 1;
    StepFrame();
    EXPECT_EQ(sim->electricityMap[10][12], 2);
    EXPECT_EQ(sim->electricityMap[10][15], 0);
    // Cells 10 to 15 in order. The unpowered WL_EWALL blocks like a plain wall, WL_GRAV stops heat
    // but lets air through, and WL_FAN blocks neither.
    const int air[] = {1, 1, 0, 0, 1, 0};
    const int heat[] = {8, 8, 0, 8, 8, 0};
    for (int k = 0; k < 6; k++)
    {
        EXPECT_EQ(sim->air->airBlock[10][10 + k], air[k]) << "cell " << 10 + k;
        EXPECT_EQ(sim->air->heatBlock[10][10 + k], heat[k]) << "cell " << 10 + k;
    }
}

TEST_F(FrameStepTest, MoreThan1500ParticlesOnOnePixelBecomeOneBlackHole)
{
    sim->gravityMode = 1;
    for (int k = 0; k < 1501; k++)
        Place(PT_DMND, 300, 300);
    const int other = Place(PT_DMND, 301, 300);
    // The rebuild counts the particles on each pixel, so it has to run before the stacks are
    // resolved.
    sim->RebuildParticleMaps(false);
    sim->ResolveStacking();
    EXPECT_FALSE(sim->stackingCheckRequested);
    int holes = 0, diamonds = 0, holeIndex = -1;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        if (sim->parts[i].type == PT_NBHL)
        {
            holes++;
            holeIndex = i;
        }
        diamonds += sim->parts[i].type == PT_DMND;
    }
    EXPECT_EQ(holes, 1);
    EXPECT_EQ(diamonds, 1);
    ASSERT_EQ(holeIndex, 0); // the first particle found on the pixel
    // The hole records the size of the stack it replaced, its own slot included. The neighbour at
    // x = 301 is a separate pixel and survives.
    EXPECT_EQ(sim->parts[0].tmp, 1501);
    EXPECT_FLOAT_EQ(sim->parts[0].temp, 9999.0f);
    EXPECT_EQ(P(other).type, PT_DMND);
}

TEST_F(FrameStepTest, AStackWhoseHoleIsRefusedIsStillCleared)
{
    sim->gravityMode = 1;
    sim->elements[PT_NBHL].Enabled = false; // as a script may turn it off
    for (int k = 0; k < 1501; k++)
        Place(PT_DMND, 300, 300);
    sim->RebuildParticleMaps(false);
    sim->ResolveStacking();
    sim->elements[PT_NBHL].Enabled = true;
    int left = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        left += sim->parts[i].type != 0;
    // The other 1500 particles are removed even though no hole took their place.
    EXPECT_EQ(left, 1); // the particle whose conversion was refused
    EXPECT_EQ(P(0).type, PT_DMND);
}

TEST_F(FrameStepTest, AnUnpoweredEholeHoldsStacksUpTo1500)
{
    // Walls are set by cell, at four pixels to a cell: 300 / 4 = 75. The stack is exactly at the
    // limit, one particle short of a collapse, and twenty passes must all leave it.
    SetWall(75, 75, WL_EHOLE);
    for (int k = 0; k < 1500; k++)
        Place(PT_DMND, 300, 300);
    sim->RebuildParticleMaps(false);
    for (int attempt = 0; attempt < 20; attempt++)
        sim->ResolveStacking();
    EXPECT_EQ(sim->elementCount[PT_NBHL], 0);
}

TEST_F(FrameStepTest, ALoveParticleDrawsAHeartInItsBlock)
{
    sim->gravityMode = 1;
    Place(PT_LOVE, 100, 100);
    StepFrame();
    // The block at 9 × (100 / 9) = 99 takes the heart around the particle.
    const char *heart[9] = {"..##.##..", ".#..#..#.", "#.......#", "#.......#", ".#.....#.",
                            ".#.....#.", "..#...#..", "...#.#...", "....#...."};
    // Checks both ways: a '#' must hold the element and a '.' must not. The original particle sits
    // at offset (1, 1), itself part of the drawing.
    for (int dy = 0; dy < 9; dy++)
        for (int dx = 0; dx < 9; dx++)
            EXPECT_EQ(TYP(sim->pmap[99 + dy][99 + dx]) == PT_LOVE, heart[dy][dx] == '#') << dx << "," << dy;
    // The marks in the nine rows add up to 4 + 3 + 6 × 2 + 1 = 20, so the drawing left no extra
    // particles stacked on a pixel.
    EXPECT_EQ(sim->elementCount[PT_LOVE], 20);
}

TEST_F(FrameStepTest, LoveNearTheEdgeIsRemoved)
{
    const int i = Place(PT_LOVE, 5, 100);
    const int j = Place(PT_LOLZ, 1591, 100);
    StepFrame();
    EXPECT_EQ(P(i).type, 0);
    EXPECT_EQ(P(j).type, 0);
}

TEST_F(FrameStepTest, WireRemembersItsLastState)
{
    const int wire = Place(PT_WIRE, 100, 100);
    P(wire).ctype = 1;
    P(wire).tmp = 0;
    sim->BeginFrame();
    // BeginFrame alone copies ctype into tmp, before any particle has been updated.
    EXPECT_EQ(P(wire).tmp, 1);
}

TEST_F(FrameStepTest, PoweredPipeCommandsMoveDownThreeBits)
{
    const int pipe = Place(PT_PPIP, 100, 100);
    P(pipe).tmp = int(0xA0000000u | 0x04000000u | 0x123u);
    sim->BeginFrame();
    EXPECT_EQ(unsigned(P(pipe).tmp), 0xA0000000u | 0x04000000u | 0x123u); // no request pending
    sim->ppipChanged = true;
    sim->BeginFrame();
    // 0xA0000000 has bits 31 and 29 set; three places down they are bits 28 and 26, which is
    // 0x14000000. The top three bits end up clear and the low part 0x123 is untouched.
    EXPECT_EQ(unsigned(P(pipe).tmp), 0x14000000u | 0x123u);
    EXPECT_FALSE(sim->ppipChanged);
}

TEST_F(FrameStepTest, WirelessChannelsShiftWhileActive)
{
    sim->wirelessActive = 2;
    sim->wireless[5][1] = 1;
    sim->BeginFrame();
    // The value waiting in slot 1 moves to slot 0 and slot 1 is cleared, while wirelessActive
    // counts down by one per frame.
    EXPECT_EQ(sim->wireless[5][0], 1);
    EXPECT_EQ(sim->wireless[5][1], 0);
    EXPECT_EQ(sim->wirelessActive, 1);
    sim->wireless[5][1] = 1;
    sim->BeginFrame();
    EXPECT_EQ(sim->wireless[5][0], 1);
    EXPECT_EQ(sim->wirelessActive, 0);
    // With wirelessActive at 0 the two slots are given different values, so a shift would show;
    // both must stay as they are.
    sim->wireless[5][1] = 1;
    sim->wireless[5][0] = 0;
    sim->BeginFrame();
    EXPECT_EQ(sim->wireless[5][0], 0);
    EXPECT_EQ(sim->wireless[5][1], 1);
}

TEST_F(FrameStepTest, OneFigureRespawnsPerFrameFirstTheFirstPlayer)
{
    const int spawn = Place(PT_SPAWN, 100, 100);
    const int spawn2 = Place(PT_SPAWN2, 200, 100);
    P(spawn).x = 100.7f; // respawns at the truncated position
    sim->player.spawnIndex = spawn;
    sim->player2.spawnIndex = spawn2;
    sim->player.spawned = 0;
    sim->player2.spawned = 0;
    sim->BeginFrame();
    EXPECT_EQ(sim->player.spawned, 1);
    EXPECT_EQ(sim->player2.spawned, 0);
    sim->BeginFrame();
    EXPECT_EQ(sim->player2.spawned, 1);
    int figures = 0;
    // Only the first player's figure has type PT_STKM, so the second respawn does not add to the
    // count. No particle update has run, so x is still the spawn position, 100.7 cut to 100.
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (sim->parts[i].type == PT_STKM)
        {
            figures++;
            EXPECT_FLOAT_EQ(sim->parts[i].x, 100.0f);
        }
    EXPECT_EQ(figures, 1);
}
TEST_F(FrameStepTest, StoreOptionsCopiesTheOptionsIntoASave)
{
    sim->gravityMode = 2;
    sim->air->airMode = 3;
    sim->edgeMode = 1;
    // Any non-zero value has to arrive in the save as true.
    sim->legacyEnable = 5;
    sim->waterEEnabled = 1;
    sim->aheatEnable = 0;
    GameSave save(4, 4);
    // Starts out opposite to the simulation's option, so that the copy has to overwrite it with
    // false.
    save.aheatEnable = true;
    EXPECT_EQ(sim->StoreOptions(&save), &save);
    EXPECT_EQ(save.gravityMode, 2);
    EXPECT_EQ(save.airMode, 3);
    EXPECT_EQ(save.edgeMode, 1);
    EXPECT_TRUE(save.legacyEnable);
    EXPECT_TRUE(save.waterEEnabled);
    EXPECT_FALSE(save.gravityEnable);
    EXPECT_FALSE(save.aheatEnable);
    EXPECT_EQ(sim->StoreOptions(nullptr), nullptr);
}
} // namespace
