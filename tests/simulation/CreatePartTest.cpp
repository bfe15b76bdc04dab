// The four creation modes of CreatePart with their refusals, conversion in place
// and the pressure puff of type 256.
#include <numeric>

#include "LifecycleFixture.h"
#include "simulation/WallType.h"

namespace
{
// The first argument of CreatePart picks the mode: -1 places with wall and move checks, -2 is the
// brush, -3 skips those checks, and an index of 0 or more converts that particle in place.
class CreatePartTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SetProperties(PT_DUST, TYPE_PART);
        SetProperties(PT_SAND, TYPE_PART);
        SetProperties(PT_WATR, TYPE_LIQUID);
        SetProperties(PT_PHOT, TYPE_ENERGY);
    }

    // Takes a pixel but walls its entire cell, so (20, 20) blocks pixels 20 to 23 in both
    // directions.
    static void PutWall(int x, int y, int wall) { sim->wallMap[y / CELL][x / CELL] = wall; }
};

TEST_F(CreatePartTest, EveryModeRefusesPixelsOutsideTheArea)
{
    const int live = sim->CreatePart(-3, 100, 100, PT_DUST);
    const int positions[][2] = {{-1, 0}, {0, -1}, {XRES, 0}, {0, YRES}, {XRES, YRES}};
    for (int mode : {-1, -2, -3, live})
        for (const auto &position : positions)
            EXPECT_EQ(sim->CreatePart(mode, position[0], position[1], PT_DUST), -1)
                << "mode " << mode << " at " << position[0] << "," << position[1];
    // Only slot 0 was ever taken, so the head still stands at 1 after all the refusals, and the
    // failed conversions did not move the live particle.
    EXPECT_EQ(sim->freeListHead, 1);
    EXPECT_EQ(sim->parts[live].x, 100.0f);
}

TEST_F(CreatePartTest, DisabledAndUnclaimedTypesAreRefused)
{
    sim->elements[PT_DUST].Enabled = 0;
    // PT_NUM - 1 is the last entry of the element table: in range, but not claimed by an element.
    for (int type : {int(PT_DUST), 200, PT_NUM - 1})
        for (int mode : {-1, -2, -3})
            EXPECT_EQ(sim->CreatePart(mode, 10, 10, type), -1) << "type " << type << " mode " << mode;
    EXPECT_EQ(sim->freeListHead, 0);
    EXPECT_EQ(PmapAt(10, 10), 0);
}

// Creating nothing (type 0) would take a slot that then reads as free.
TEST_F(CreatePartTest, NothingAndTypesOutsideTheTableAreRefused)
{
    const int live = sim->CreatePart(-3, 20, 20, PT_DUST);
    // PT_NUM itself is left out because it is accepted as the pressure type and follows different
    // rules.
    for (int type : {0, -1, PT_NUM + 1, 1000})
    {
        for (int mode : {-1, -2, -3, live})
            EXPECT_EQ(sim->CreatePart(mode, 10, 10, type), -1) << "type " << type << " mode " << mode;
    }
    // A refusal must come before a slot is taken from the free list, otherwise the head would have
    // moved on.
    EXPECT_EQ(sim->freeListHead, live + 1);
    EXPECT_EQ(sim->parts[live].type, PT_DUST);
    EXPECT_EQ(PmapAt(10, 10), 0);
}

TEST_F(CreatePartTest, PlacedModeRespectsWallsAndTheMoveTable)
{
    // An empty pixel admits anything unless its cell's wall blocks the type.
    EXPECT_EQ(sim->CreatePart(-1, 10, 10, PT_SAND), 0);
    PutWall(20, 20, WL_WALL);
    EXPECT_EQ(sim->CreatePart(-1, 20, 20, PT_SAND), -1);

    // On an occupant only a type that passes through it (move result 2) is placed.
    const int water = sim->CreatePart(-3, 30, 30, PT_WATR);
    sim->can_move[PT_SAND][PT_WATR] = 1; // swaps with water, does not pass it
    EXPECT_EQ(sim->CreatePart(-1, 30, 30, PT_SAND), -1);
    EXPECT_EQ(PmapAt(30, 30), PMAP(water, PT_WATR));
    // The table is indexed by the arriving type first and the occupant second.
    sim->can_move[PT_SAND][PT_WATR] = 2;
    const int sand = sim->CreatePart(-1, 30, 30, PT_SAND);
    EXPECT_GE(sand, 0);
    EXPECT_EQ(PmapAt(30, 30), PMAP(sand, PT_SAND));
    // The sand received a slot of its own. The water keeps its slot and merely loses the map
    // entry, which holds one particle per pixel.
    EXPECT_EQ(sim->freeListHead, sand + 1);
}

TEST_F(CreatePartTest, PlacedModeAcceptsSpawnPixelsAndStickFigures)
{
    // The table forbids the move, so success here can only come from the exception for spawn
    // pixels. The figure below has the same kind of exception, tied to the arriving type instead.
    sim->can_move[PT_SAND][PT_SPAWN] = 0;
    const int spawn = sim->CreatePart(-3, 40, 40, PT_SPAWN);
    EXPECT_GE(sim->CreatePart(-1, 40, 40, PT_SAND), 0);
    EXPECT_GE(spawn, 0);

    sim->CreatePart(-3, 50, 50, PT_DUST);
    sim->can_move[PT_FIGH][PT_DUST] = 0;
    EXPECT_GE(sim->CreatePart(-1, 50, 50, PT_FIGH), 0);
}

TEST_F(CreatePartTest, BrushModeRefusesWallsAndOccupiedPhotonPixels)
{
    PutWall(20, 20, WL_WALL);
    EXPECT_EQ(sim->CreatePart(-2, 20, 20, PT_SAND), -1);

    const int photon = sim->CreatePart(-2, 30, 30, PT_PHOT);
    EXPECT_EQ(PhotonAt(30, 30), PMAP(photon, PT_PHOT));
    // The photon map has room for one entry per pixel, so a second photon is turned away, while
    // sand goes into the other map.
    EXPECT_EQ(sim->CreatePart(-2, 30, 30, PT_PHOT), -1);
    // Non-energy types may still go under a photon.
    const int sand = sim->CreatePart(-2, 30, 30, PT_SAND);
    EXPECT_EQ(PmapAt(30, 30), PMAP(sand, PT_SAND));
}

TEST_F(CreatePartTest, BrushModeOnAnOccupiedPixelCreatesNothing)
{
    const int dust = sim->CreatePart(-3, 10, 10, PT_DUST);
    EXPECT_EQ(sim->CreatePart(-2, 10, 10, PT_SAND), -1);
    // Refusal leaves no trace: no slot used, the occupant's entry intact and nothing added to the
    // count.
    EXPECT_EQ(sim->freeListHead, dust + 1);
    EXPECT_EQ(PmapAt(10, 10), PMAP(dust, PT_DUST));
    EXPECT_EQ(sim->elementCount[PT_SAND], 0);
}

TEST_F(CreatePartTest, UncheckedModeReplacesTheMapEntryEvenInAWall)
{
    const int dust = sim->CreatePart(-3, 10, 10, PT_DUST);
    const int sand = sim->CreatePart(-3, 10, 10, PT_SAND);
    EXPECT_EQ(PmapAt(10, 10), PMAP(sand, PT_SAND));
    EXPECT_EQ(sim->parts[dust].type, PT_DUST); // still in the store, no longer in the map
    PutWall(20, 20, WL_WALL);
    EXPECT_GE(sim->CreatePart(-3, 20, 20, PT_SAND), 0);
}

TEST_F(CreatePartTest, ConversionKeepsTheIndexAndResetsEveryField)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    Particle &p = sim->parts[i];
    // The fields get values that differ from what a new particle holds, so one that is forgotten
    // in the reset stands out.
    p.life = 7, p.ctype = 8, p.vx = 1, p.vy = 2, p.temp = 999, p.pavg0 = 3, p.pavg1 = 4;
    p.flags = 5, p.tmp = 6, p.tmp2 = 9, p.dcolour = 0xFF00FF00;

    EXPECT_EQ(sim->CreatePart(i, 20, 30, PT_WATR), i);
    EXPECT_EQ(p.type, PT_WATR);
    EXPECT_EQ(p.x, 20.0f);
    EXPECT_EQ(p.y, 30.0f);
    // Temperature is the exception to zeroing and comes from the new type's table entry.
    EXPECT_EQ(p.temp, sim->elements[PT_WATR].Temperature);
    for (float value : {p.vx, p.vy, p.pavg0, p.pavg1})
        EXPECT_EQ(value, 0.0f);
    for (int value : {p.life, p.ctype, p.tmp, p.tmp2})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(p.flags, 0u);
    EXPECT_EQ(p.dcolour, 0u);

    // The old pixel is emptied as well, or the same slot would be found at two places.
    EXPECT_EQ(PmapAt(10, 10), 0);
    EXPECT_EQ(PmapAt(20, 30), PMAP(i, PT_WATR));
    EXPECT_EQ(sim->freeListHead, i + 1);
    // The old type stays counted until the next recount.
    EXPECT_EQ(sim->elementCount[PT_DUST], 1);
    EXPECT_EQ(sim->elementCount[PT_WATR], 1);
}

TEST_F(CreatePartTest, ConvertingAnEnergyParticleMovesItBetweenTheMaps)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_PHOT);
    // The new entry goes into the other map and so does not overwrite the old one, which has to be
    // cleared separately.
    EXPECT_EQ(sim->CreatePart(i, 10, 10, PT_DUST), i);
    EXPECT_EQ(PhotonAt(10, 10), 0);
    EXPECT_EQ(PmapAt(10, 10), PMAP(i, PT_DUST));
}

TEST_F(CreatePartTest, ConversionOfAParticleOutsideTheAreaSkipsItsOldEntry)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    // The stored position is what locates the old entry. At -40 it would index in front of the
    // map, so that step must be skipped while the new entry is still written.
    sim->parts[i].x = -40.0f;
    EXPECT_EQ(sim->CreatePart(i, 20, 20, PT_DUST), i);
    EXPECT_EQ(PmapAt(20, 20), PMAP(i, PT_DUST));
}

TEST_F(CreatePartTest, ConvertingAFreeSlotIsRefused)
{
    EXPECT_EQ(sim->CreatePart(5, 10, 10, PT_DUST), -1);
    EXPECT_EQ(sim->CreatePart(NPART, 10, 10, PT_DUST), -1);
    EXPECT_EQ(sim->parts[5].type, 0);
    // In a free slot, life holds the index of the next free one, here 6. A conversion would reset
    // it and break the free list.
    EXPECT_EQ(sim->parts[5].life, 6);
    EXPECT_EQ(PmapAt(10, 10), 0);
}

TEST_F(CreatePartTest, OnlyOneSpawnPointOfEachKind)
{
    for (int spawnType : {int(PT_SPAWN), int(PT_SPAWN2)})
    {
        // The kinds are limited separately, so the first spawn point of the second kind succeeds
        // although one of the first kind already exists.
        EXPECT_GE(sim->CreatePart(-3, 10, 10 + spawnType, spawnType), 0);
        EXPECT_EQ(sim->CreatePart(-3, 20, 20, spawnType), -1) << spawnType;
    }
}

// The puff goes into the pixel's cell and, where there is one, the next cell to
// the right, below, and diagonally; never outside the grid.
TEST_F(CreatePartTest, PressureTypeAddsToTheCellsAroundThePixel)
{
    struct Case
    {
        int x, y;
        int cells;
    };
    // The expected count follows from the cell. Column XRES - 4 = 1596 is in the last cell, 399,
    // so there is no right neighbour and 2 cells remain; 1595 is in cell 398 and still reaches 4.
    const Case cases[] = {
        {0, 0, 4}, {XRES - 1, YRES - 1, 1}, {XRES - 4, 10, 2}, {10, YRES - 4, 2}, {XRES - 5, YRES - 5, 4}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        sim->Clear();
        // The return value is -1 even when pressure was added, since no particle comes of it.
        EXPECT_EQ(sim->CreatePart(-2, c.x, c.y, PT_NUM), -1);
        int touched = 0;
        float total = 0.0f;
        // The whole grid is scanned, so a puff that landed in a distant cell is caught too.
        for (int cy = 0; cy < YCELLS; cy++)
            for (int cx = 0; cx < XCELLS; cx++)
                if (sim->pressure[cy][cx] != 0.0f)
                {
                    touched++;
                    total += sim->pressure[cy][cx];
                    EXPECT_FLOAT_EQ(sim->pressure[cy][cx], 0.03f);
                    EXPECT_TRUE(cx == c.x / CELL || cx == c.x / CELL + 1);
                    EXPECT_TRUE(cy == c.y / CELL || cy == c.y / CELL + 1);
                }
        EXPECT_EQ(touched, c.cells);
        EXPECT_EQ(sim->freeListHead, 0);
    }
    // Pressure stays within its range.
    sim->pressure[2][2] = MAX_PRESSURE;
    sim->CreatePart(-1, 8, 8, PT_NUM);
    EXPECT_EQ(sim->pressure[2][2], MAX_PRESSURE);
}

TEST_F(CreatePartTest, GlassLikeTypesRememberTheirCellPressure)
{
    sim->pressure[5][5] = 1.5f;
    for (int type : {int(PT_QRTZ), int(PT_GLAS), int(PT_TUNG), int(PT_DUST)})
    {
        // Pixel (21, 22) lies in cell (5, 5), where the pressure was set. Unchecked mode lets the
        // four types follow each other on that pixel.
        const int i = sim->CreatePart(-3, 21, 22, type);
        EXPECT_EQ(sim->parts[i].pavg1, type == PT_DUST ? 0.0f : 1.5f) << type;
        EXPECT_EQ(sim->parts[i].pavg0, 0.0f);
    }
}
} // namespace
