// Creating, converting and removing stick figures: the player figures with their
// spawn points, the 100 fighter slots, and refusals that leave the store untouched.
#include "LifecycleFixture.h"

namespace
{
// Provides figures without type bits, a way to use up the fighter slots, and a check of the pose a
// new figure starts in.
class StickFigureLifecycleTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SetProperties(PT_DUST, TYPE_PART);
        for (int type : {int(PT_STKM), int(PT_STKM2), int(PT_FIGH)})
            SetProperties(type, PROP_NOCTYPEDRAW);
    }

    static void FillFighterSlots()
    {
        // On a cleared simulation the k-th fighter gets particle index k as well as slot k, at x =
        // 10 + k. The tests use this to go from one to the other.
        for (int k = 0; k < 100; k++)
            ASSERT_GE(sim->CreatePart(-3, 10 + k, 10, PT_FIGH), 0);
    }

    static void ExpectLegsAround(const StickmanState &figure, int x, int y)
    {
        // Four points at fixed offsets from the figure. At (300, 200) the first is (299, 206) and
        // the second (297, 212).
        const float expected[4][2] = {
            {x - 1.0f, y + 6.0f}, {x - 3.0f, y + 12.0f}, {x + 1.0f, y + 6.0f}, {x + 3.0f, y + 12.0f}};
        for (int k = 0; k < 4; k++)
        {
            // Each point takes four floats, its x and y followed by the same pair again. A new
            // figure must have both pairs equal.
            EXPECT_EQ(figure.legs[4 * k], expected[k][0]) << "point " << k;
            EXPECT_EQ(figure.legs[4 * k + 1], expected[k][1]) << "point " << k;
            EXPECT_EQ(figure.legs[4 * k + 2], expected[k][0]) << "point " << k;
            EXPECT_EQ(figure.legs[4 * k + 3], expected[k][1]) << "point " << k;
        }
        for (float acceleration : figure.accelerations)
            EXPECT_EQ(acceleration, 0.0f);
        EXPECT_EQ(figure.command, 0);
        EXPECT_EQ(figure.frames, 0);
    }
};

TEST_F(StickFigureLifecycleTest, FirstPlayerFigureBringsItsSpawnPoint)
{
    struct Case
    {
        int figureType, spawnType;
        StickmanState *figure;
    };
    for (const Case &c : {Case{PT_STKM, PT_SPAWN, &sim->player}, Case{PT_STKM2, PT_SPAWN2, &sim->player2}})
    {
        SCOPED_TRACE(c.figureType);
        sim->Clear();
        // Leftovers from an earlier figure: ExpectLegsAround wants zeros, so creation has to reset
        // them.
        c.figure->command = 5;
        c.figure->frames = 9;
        const int i = sim->CreatePart(-1, 300, 200, c.figureType);
        ASSERT_EQ(i, 0);
        EXPECT_EQ(sim->parts[i].life, 100);
        EXPECT_EQ(c.figure->spawned, 1);
        EXPECT_EQ(c.figure->jetsEnabled, 0);
        ExpectLegsAround(*c.figure, 300, 200);

        // The spawn point is created right after it and holds the pixel; the figure
        // itself enters the map at the next rebuild.
        EXPECT_EQ(c.figure->spawnIndex, 1);
        EXPECT_EQ(sim->parts[1].type, c.spawnType);
        EXPECT_EQ(PmapAt(300, 200), PMAP(1, c.spawnType));
        EXPECT_EQ(sim->elementCount[c.figureType], 1);
        EXPECT_EQ(sim->elementCount[c.spawnType], 1);

        // A second one is refused; its slot stays out of the chain until the rebuild.
        EXPECT_EQ(sim->CreatePart(-3, 400, 200, c.figureType), -1);
        EXPECT_EQ(sim->parts[2].type, 0);
        // Slot 2 is empty, yet the chain starts at 3: the refusal comes after the slot was taken.
        // An empty slot is therefore not proof that it is on the chain.
        EXPECT_EQ(sim->freeListHead, 3);
        EXPECT_EQ(sim->elementCount[c.figureType], 1);
    }
}

TEST_F(StickFigureLifecycleTest, RemovingPlayerFigureAndSpawnPointReleasesThem)
{
    const int figure = sim->CreatePart(-1, 300, 200, PT_STKM);
    const int spawn = sim->player.spawnIndex;
    sim->KillPart(figure);
    EXPECT_EQ(sim->player.spawned, 0);
    // The figure shared the pixel with its spawn point, and removing the figure must not wipe the
    // other's map entry.
    EXPECT_EQ(PmapAt(300, 200), PMAP(spawn, PT_SPAWN));
    // The spawn point outlasts the figure; it is forgotten when it is removed itself.
    EXPECT_EQ(sim->player.spawnIndex, spawn);
    sim->KillPart(spawn);
    EXPECT_EQ(sim->player.spawnIndex, -1);

    // Without a free spawn slot the figure still comes, with no spawn point.
    sim->CreatePart(-3, 50, 50, PT_SPAWN);
    // Set by hand so that the last check can tell whether the new figure recorded a spawn point.
    // The SPAWN already present prevents a second one.
    sim->player.spawnIndex = -1;
    EXPECT_GE(sim->CreatePart(-1, 300, 200, PT_STKM), 0);
    EXPECT_EQ(sim->player.spawnIndex, -1);
}

TEST_F(StickFigureLifecycleTest, FightersTakeTheFirstFreeSlotUpToAHundred)
{
    FillFighterSlots();
    EXPECT_EQ(sim->fighterCount, 100);
    for (int k = 0; k < 100; k++)
    {
        EXPECT_EQ(sim->parts[k].tmp, k);
        EXPECT_EQ(sim->fighters[k].spawned, 1);
        EXPECT_EQ(sim->fighters[k].element, PT_DUST);
    }
    // Fighter 7 was created at x = 10 + 7 = 17.
    ExpectLegsAround(sim->fighters[7], 17, 10);
    // No map entry and no count for fighters.
    EXPECT_EQ(PmapAt(10, 10), 0);
    EXPECT_EQ(sim->elementCount[PT_FIGH], 0);
    EXPECT_EQ(sim->parts[0].life, 100);

    EXPECT_EQ(sim->CreatePart(-3, 300, 10, PT_FIGH), -1);
    EXPECT_EQ(sim->fighterCount, 100);

    // Particle 42 holds slot 42, which leaves one gap in the middle of the full table.
    sim->KillPart(42);
    EXPECT_EQ(sim->fighters[42].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 99);
    const int again = sim->CreatePart(-3, 300, 10, PT_FIGH);
    ASSERT_GE(again, 0);
    // The new fighter has to search for the gap, as its place on the map has nothing to do with
    // the slot number.
    EXPECT_EQ(sim->parts[again].tmp, 42);
}

TEST_F(StickFigureLifecycleTest, FighterWithAnOutOfRangeSlotReleasesNothing)
{
    const int a = sim->CreatePart(-3, 10, 10, PT_FIGH);
    const int b = sim->CreatePart(-3, 11, 10, PT_FIGH);
    // 100 is one past the last slot. Removing the particle must then leave the table and the count
    // alone.
    sim->parts[b].tmp = 100;
    sim->KillPart(b);
    EXPECT_EQ(sim->fighterCount, 2);
    EXPECT_EQ(sim->fighters[0].spawned, 1);
    EXPECT_EQ(sim->fighters[1].spawned, 1);
    sim->parts[a].tmp = 0x100 | 1; // only the low byte names the slot
    // 0x101 & 0xFF is 1, so this removal releases slot 1, although the particle was created in
    // slot 0. The slot comes from tmp at the time of removal.
    sim->KillPart(a);
    EXPECT_EQ(sim->fighters[1].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 1);
}

// Converting a particle into a figure that cannot be placed leaves it as it was.
TEST_F(StickFigureLifecycleTest, RefusedConversionIntoAFigureLeavesTheParticleUntouched)
{
    struct Case
    {
        const char *what;
        int type;
    };
    for (const Case &c : {Case{"STKM", PT_STKM}, Case{"STKM2", PT_STKM2}, Case{"FIGH", PT_FIGH}})
    {
        SCOPED_TRACE(c.what);
        sim->Clear();
        // Uses up the room for the type first: all hundred slots for a fighter, or the one
        // existing figure for a player.
        if (c.type == PT_FIGH)
            FillFighterSlots();
        else
            ASSERT_GE(sim->CreatePart(-1, 300, 200, c.type), 0);
        const int fighters = sim->fighterCount;
        const int dust = sim->CreatePart(-3, 500, 500, PT_DUST);
        // A nonzero marker, so that a conversion which resets tmp before it is refused gets
        // noticed.
        sim->parts[dust].tmp = 3;
        const Particle before = sim->parts[dust];
        const int freeHead = sim->freeListHead;

        // A different target position shows whether the particle or its map entry was moved before
        // the refusal.
        EXPECT_EQ(sim->CreatePart(dust, 600, 600, c.type), -1);
        const Particle &after = sim->parts[dust];
        EXPECT_EQ(after.type, PT_DUST);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.tmp, before.tmp);
        EXPECT_EQ(after.temp, before.temp);
        EXPECT_EQ(PmapAt(500, 500), PMAP(dust, PT_DUST));
        EXPECT_EQ(sim->freeListHead, freeHead);
        EXPECT_EQ(sim->fighterCount, fighters);
        // Fighters are not counted by element, so 0 is right for them even with a full table. For
        // a player the count stays at the existing figure.
        EXPECT_EQ(sim->elementCount[c.type], c.type == PT_FIGH ? 0 : 1);
        EXPECT_EQ(sim->player.spawned, c.type == PT_STKM);
        EXPECT_EQ(sim->player2.spawned, c.type == PT_STKM2);
    }
}

// A figure converted into its own type gives up its place first, so that works.
TEST_F(StickFigureLifecycleTest, FigureConvertedIntoItsOwnTypeIsPlacedAgain)
{
    const int figure = sim->CreatePart(-1, 300, 200, PT_STKM);
    // Checking for an existing figure before releasing this one would refuse the call, as the
    // figure would be in its own way.
    EXPECT_EQ(sim->CreatePart(figure, 310, 210, PT_STKM), figure);
    EXPECT_EQ(sim->player.spawned, 1);
    ExpectLegsAround(sim->player, 310, 210);

    sim->Clear();
    FillFighterSlots();
    // With the table full, the slot given up by fighter 57 is the one free place, so it must get
    // 57 back and the count must return to 100.
    EXPECT_EQ(sim->CreatePart(57, 300, 300, PT_FIGH), 57);
    EXPECT_EQ(sim->parts[57].tmp, 57);
    EXPECT_EQ(sim->fighterCount, 100);
}

TEST_F(StickFigureLifecycleTest, ConvertingAFigureAwayReleasesIt)
{
    const int figure = sim->CreatePart(-1, 300, 200, PT_STKM2);
    // Conversion has to release the figure just as KillPart does; otherwise no new player figure
    // could ever be placed.
    EXPECT_EQ(sim->CreatePart(figure, 300, 200, PT_DUST), figure);
    EXPECT_EQ(sim->player2.spawned, 0);
    const int fighter = sim->CreatePart(-3, 10, 10, PT_FIGH);
    EXPECT_EQ(sim->CreatePart(fighter, 10, 10, PT_DUST), fighter);
    EXPECT_EQ(sim->fighters[0].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 0);
}
} // namespace
