// Warp, wood, vine and yeast, uranium, titanium, tungsten and thunder.
#include <gtest/gtest.h>

#include <string>

#include "simulation/Air.h"
#include "simulation/elements/ElectricityFixture.h"

namespace
{
using WarpWoodMetalsAndThunderTest = ElectricityTest;

// --- Warp ---

TEST_F(WarpWoodMetalsAndThunderTest, WarpNeverTradesWithClonesDiamondFiguresOrWarp)
{
    // A trade would move the warp off the centre cell or leave another particle there in the map.
    // All eight neighbours are filled, so whichever one the warp picks is of the type under test.
    for (const int type : {PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_WARP})
    {
        sim->Clear();
        const int warp = Place(PT_WARP, X, Y);
        const int life = P(warp).life;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx || dy)
                    Place(type, X + dx, Y + dy);
        for (int k = 0; k < 50; k++)
            Update(warp);
        EXPECT_EQ(ID(sim->pmap[Y][X]), warp) << sim->elements[type].Name;
        // A trade adds 4 to the warp's life, as the next test measures, so an unchanged life also
        // rules out a trade away and a later trade back, which the position check alone would
        // miss.
        EXPECT_EQ(P(warp).life, life);
    }
}

// The dust is the only partner and starts on the warp's row, so a changed x marks a trade. Each
// trade leaves the two side by side again, which lets one pair serve all 400 steps.
TEST_F(WarpWoodMetalsAndThunderTest, WarpTradesAtMostOnceAStepAndFlingsWhatItTraded)
{
    const int warp = Place(PT_WARP, X, Y);
    const int life = P(warp).life;
    const int dust = Place(PT_DUST, X + 1, Y);
    bool seenVx[4] = {}, seenVy[4] = {};
    int trades = 0;
    for (int k = 0; k < 400; k++)
    {
        const float warpX = P(warp).x;
        Update(warp);
        if (P(warp).x == warpX)
            continue;
        trades++;
        // They traded places, in the particle map too.
        const int wx = int(P(warp).x + 0.5f), dx = int(P(dust).x + 0.5f);
        ASSERT_EQ(ID(sim->pmap[Y][wx]), warp);
        ASSERT_EQ(ID(sim->pmap[Y][dx]), dust);
        // The speeds must lie on a grid of whole steps: vx is one of -1.5, -0.5, 0.5 and 1.5, and
        // vy one of -2, -1, 0 and 1. A vx of -0.5 gives index 1, and 1 - 1.5 is -0.5 again. A vx
        // of 0.2 also gives index 1 but fails the comparison, so values off the grid are caught as
        // well as values out of range.
        const int vx = int(P(dust).vx + 1.5f), vy = int(P(dust).vy + 2.0f);
        ASSERT_TRUE(vx >= 0 && vx < 4 && P(dust).vx == float(vx) - 1.5f) << P(dust).vx;
        ASSERT_TRUE(vy >= 0 && vy < 4 && P(dust).vy == float(vy) - 2.0f) << P(dust).vy;
        seenVx[vx] = seenVy[vy] = true;
    }
    EXPECT_GT(trades, 40);
    // Two trades within one update would bring the warp back to its old x and go uncounted, yet
    // still add 8 to its life. The exact total is therefore what proves at most one trade a step.
    EXPECT_EQ(P(warp).life, life + 4 * trades);
    for (int k = 0; k < 4; k++)
        EXPECT_TRUE(seenVx[k] && seenVy[k]) << k;
}

TEST_F(WarpWoodMetalsAndThunderTest, EnergeticWarpHeatsAndPushesTheAir)
{
    struct Case
    {
        int tmp2;
        float temperature, pressure;
    };
    // Heating starts strictly above 2000 and goes to 10000 in one update, not by degrees. At 4999
    // the warp is hot but the air is still; at 10000 the single update has to add the full 2
    // units.
    for (const Case c : {Case{2000, 295.15f, 0.0f}, Case{2001, 10000.0f, 0.0f}, Case{4999, 10000.0f, 0.0f},
                         Case{10000, 10000.0f, 2.0f}})
    {
        sim->Clear();
        // The cell starts from zero pressure, so the value read afterwards is the warp's own push.
        SetPressure(X, Y, 0.0f);
        const int warp = Place(PT_WARP, X, Y);
        P(warp).tmp2 = c.tmp2;
        Update(warp);
        EXPECT_FLOAT_EQ(P(warp).temp, c.temperature) << c.tmp2;
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], c.pressure) << c.tmp2;
    }
}

// --- Wood, vine and yeast ---

TEST_F(WarpWoodMetalsAndThunderTest, WoodRemembersItsHottest)
{
    // The first update shows that the starting temperature is not recorded at all: tmp stays 0.
    // The 600 K peak is then stored, and the cooler update after it must not lower it.
    const int wood = Place(PT_WOOD, X, Y);
    Update(wood);
    EXPECT_EQ(P(wood).tmp, 0);
    P(wood).temp = 600.0f;
    Update(wood);
    P(wood).temp = 300.0f;
    Update(wood);
    EXPECT_EQ(P(wood).tmp, 600);
}

TEST_F(WarpWoodMetalsAndThunderTest, AVineTipGrowsTurnsToPlantOrStays)
{
    // Each trial is one update of a fresh vine in empty surroundings. A vine that is no longer a
    // vine has either left all eight neighbours empty, and so only turned to plant, or has put
    // something in one of them, and so has grown.
    constexpr int trials = 6000;
    int still = 0, plant = 0, grown = 0;
    for (int k = 0; k < trials; k++)
    {
        EmptyAround();
        const int vine = Place(PT_VINE, X, Y);
        // A temperature of its own lets the new tip show that it took over the old one's heat.
        P(vine).temp = 320.0f;
        Update(vine);
        if (P(vine).type == PT_VINE)
            still++;
        else if (TypeAt(X - 1, Y - 1) + TypeAt(X, Y - 1) + TypeAt(X + 1, Y - 1) + TypeAt(X - 1, Y) +
                     TypeAt(X + 1, Y) + TypeAt(X - 1, Y + 1) + TypeAt(X, Y + 1) + TypeAt(X + 1, Y + 1) ==
                 0)
            plant++;
        else
        {
            grown++;
            bool tipWarm = false;
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if ((dx || dy) && TypeAt(X + dx, Y + dy) == PT_VINE)
                        tipWarm = At(X + dx, Y + dy).temp == 320.0f;
            ASSERT_TRUE(tipWarm);
        }
    }
    // One draw: the offset (0, 0) comes 1 in 6; of the rest 1 in 15 turn to plant.
    EXPECT_NEAR(double(still) / trials, 1.0 / 6, 0.03);
    EXPECT_NEAR(double(plant) / trials, 5.0 / 6 / 15, 0.02);
    EXPECT_NEAR(double(grown) / trials, 5.0 / 6 * 14 / 15, 0.03);

    EmptyAround();
    // With diamond on all sides growth has nowhere to go, and a failed attempt must leave the vine
    // as it is. What remains is the turn to plant, 5/6 of 1/15 or 1 in 18 a step. The limit of
    // 1000 steps only keeps a vine that never turns from hanging the test.
    const int enclosed = Place(PT_VINE, X, Y);
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                Place(PT_DMND, X + dx, Y + dy);
    int steps = 0;
    while (P(enclosed).type == PT_VINE && steps < 1000)
    {
        Update(enclosed);
        steps++;
    }
    EXPECT_EQ(P(enclosed).type, PT_PLNT);
    EXPECT_GT(steps, 1);
}

TEST_F(WarpWoodMetalsAndThunderTest, YeastGrowsOnlyInsideItsWarmBand)
{
    // Both ends of the band are excluded: 303 and 317 themselves must not grow, while 303.5 and
    // 316.9, just inside, must.
    for (const float temperature : {303.0f, 303.5f, 310.0f, 316.9f, 317.0f})
    {
        sim->Clear();
        const int yeast = Place(PT_YEST, X, Y);
        P(yeast).temp = temperature;
        for (int k = 0; k < 30; k++)
            Update(yeast);
        int yeasts = 0;
        // The count takes in the centre cell, so 1 is the first yeast alone and anything above 1
        // is growth.
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                yeasts += TypeAt(X + dx, Y + dy) == PT_YEST;
        const bool grows = temperature > 303.0f && temperature < 317.0f;
        EXPECT_EQ(yeasts > 1, grows) << temperature;
    }
}

TEST_F(WarpWoodMetalsAndThunderTest, YeastBesideDeadYeastSpoilsExceptInLegacyMode)
{
    for (const bool legacy : {false, true})
    {
        sim->Clear();
        // The flag is set on every pass, so neither half of the test depends on what the other
        // left behind.
        sim->legacyEnable = legacy;
        const int yeast = Place(PT_YEST, X, Y);
        Place(PT_DYST, X + 1, Y);
        int spoiled = 0;
        for (int k = 0; k < 600; k++)
        {
            Update(yeast);
            if (P(yeast).type == PT_DYST)
            {
                spoiled++;
                // Turning the particle back makes the next update another independent try at the
                // same index. The expected 100 hits in 600 have a standard deviation of about 9,
                // which puts the bounds more than four deviations away.
                sim->ChangePartType(yeast, X, Y, PT_YEST);
            }
        }
        if (legacy)
        {
            EXPECT_EQ(spoiled, 0);
        }
        else
        {
            EXPECT_GT(spoiled, 60); // 1 in 6: about 100
            EXPECT_LT(spoiled, 145);
        }
    }
}

// --- Uranium, titanium, tungsten ---

TEST_F(WarpWoodMetalsAndThunderTest, UraniumHeatsUnderPressureOutsideLegacyMode)
{
    struct Case
    {
        float pressure, temperature;
        bool legacy;
        float expected;
    };
    // At pressure 10 one update adds half a percent: 300 becomes 301.5. The same step would take
    // 9990 to 10039.95, so that row checks the upper limit of 9999. A percentage of zero is still
    // zero, so a particle at 0 K gets 0.01 instead. Zero or negative pressure changes nothing.
    for (const Case c : {Case{10.0f, 300.0f, false, 301.5f}, Case{0.0f, 300.0f, false, 300.0f},
                         Case{-5.0f, 300.0f, false, 300.0f}, Case{10.0f, 300.0f, true, 300.0f},
                         Case{10.0f, 0.0f, false, 0.01f}, Case{10.0f, 9990.0f, false, 9999.0f}})
    {
        sim->Clear();
        sim->legacyEnable = c.legacy;
        const int i = Place(PT_URAN, X, Y);
        P(i).temp = c.temperature;
        SetPressure(X, Y, c.pressure);
        Update(i);
        EXPECT_NEAR(P(i).temp, c.expected, 1e-3) << c.pressure << " " << c.temperature << " " << c.legacy;
    }
}

TEST_F(WarpWoodMetalsAndThunderTest, TitaniumBlocksItsCellWhereItFormsAMass)
{
    struct Case
    {
        const char *name;
        const char *pattern; // 3 by 3 around the particle, row by row: T titanium, D diamond
        int tmp;
        bool blocks;
    };
    // Two titanium neighbours that share an edge with the particle are enough, whether opposite
    // each other or at a corner. One is too few, four diagonal ones do not count, and neither does
    // diamond. A tmp of 1 makes even a lone particle block its cell.
    for (const Case c : {Case{"alone", "... .T. ...", 0, false}, Case{"one neighbour", ".T. .T. ...", 0, false},
                         Case{"straight line", ".T. .T. .T.", 0, true}, Case{"corner", ".T. .TT ...", 0, true},
                         Case{"diagonals only", "T.T .T. T.T", 0, false}, Case{"six of eight", "TTT .T. TTT", 0, true},
                         Case{"alone with tmp", "... .T. ...", 1, true},
                         Case{"walled by diamond", "DDD DT. DDD", 0, false}})
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        // Both block maps are zeroed by hand, so that the marks read below come from this case's
        // own update and not from an earlier blocking case.
        std::memset(sim->air->airBlock, 0, sizeof(sim->air->airBlock));
        std::memset(sim->air->heatBlock, 0, sizeof(sim->air->heatBlock));
        // Every pattern needs a T in its middle, because this index is used below without a check.
        int self = -1;
        for (int row = 0; row < 3; row++)
            for (int col = 0; col < 3; col++)
            {
                // A row takes four characters, three cells and a space, hence row * 4. In ".T. .TT
                // ..." row 1, column 2 is character 6, the T to the right of the centre.
                const char cell = c.pattern[row * 4 + col];
                if (cell == '.')
                    continue;
                const int j = Place(cell == 'T' ? PT_TTAN : PT_DMND, X - 1 + col, Y - 1 + row);
                if (row == 1 && col == 1)
                    self = j;
            }
        P(self).tmp = c.tmp;
        Update(self);
        EXPECT_EQ(sim->air->airBlock[Y / CELL][X / CELL], c.blocks ? 1 : 0);
        EXPECT_EQ(sim->air->heatBlock[Y / CELL][X / CELL], c.blocks ? 8 : 0);
    }
}

TEST_F(WarpWoodMetalsAndThunderTest, TungstenBreaksOnASuddenChangeOfPressure)
{
    for (const auto &[before, after, breaks] :
         {std::tuple{0.0f, 0.4f, false}, std::tuple{0.0f, 0.6f, true}, std::tuple{5.0f, 5.0f, false},
          std::tuple{5.0f, 4.4f, true}})
    {
        sim->Clear();
        // The pressure is set before the particle is placed, and two updates at that level follow,
        // so the only change the tungsten meets is the step from before to after. The limit lies
        // between 0.4 and 0.6, and a fall of 0.6 breaks it just as a rise does.
        SetPressure(X, Y, before);
        const int i = Place(PT_TUNG, X, Y);
        Update(i);
        Update(i);
        ASSERT_EQ(P(i).type, PT_TUNG);
        SetPressure(X, Y, after);
        EXPECT_EQ(Update(i), breaks ? 1 : 0);
        EXPECT_EQ(P(i).type, breaks ? PT_BRMT : PT_TUNG) << before << " to " << after;
        if (breaks)
        {
            EXPECT_EQ(P(i).ctype, PT_TUNG);
        }
    }
}

TEST_F(WarpWoodMetalsAndThunderTest, HotTungstenMeltsAtItsChanceAndBurstsBesideOxygen)
{
    int melted = 0;
    constexpr int trials = 4000;
    for (int k = 0; k < trials; k++)
    {
        EmptyAround();
        const int i = Place(PT_TUNG, X, Y);
        // This is just above the melting point of 3695 K, and still only one update in twenty
        // melts the particle. A return value of 1 is taken as melted; with 0 it has to be tungsten
        // still.
        P(i).temp = 3700.0f;
        if (Update(i))
            melted++;
        else
            ASSERT_EQ(P(i).type, PT_TUNG);
    }
    EXPECT_GT(melted, 140); // 1 in 20: about 200
    EXPECT_LT(melted, 260);

    for (int k = 0; k < 300; k++)
    {
        EmptyAround();
        const int i = Place(PT_TUNG, X, Y);
        // At 2500 K tungsten is well below its melting point, so whatever happens here is the
        // oxygen's doing, even from a diagonal cell. Unlike plain melting it must happen on every
        // update, with three permitted outcomes: superheated tungsten, lava that remembers
        // tungsten, or fire.
        P(i).temp = 2500.0f;
        Place(PT_O2, X + 1, Y + 1);
        ASSERT_EQ(Update(i), 1);
        if (P(i).type == PT_TUNG)
        {
            EXPECT_GE(P(i).temp, 3695.0f + 200.0f);
            EXPECT_LT(P(i).temp, 3695.0f + 800.0f);
        }
        else if (P(i).type == PT_LAVA)
        {
            EXPECT_EQ(P(i).ctype, PT_TUNG);
        }
        else
        {
            EXPECT_EQ(P(i).type, PT_FIRE);
        }
    }
}

// --- Thunder ---

TEST_F(WarpWoodMetalsAndThunderTest, ThunderSparksConductorsAndStrikesMatter)
{
    struct Case
    {
        const char *name;
        int type, life;
        bool sparked, vanishes;
        float pressure;
    };
    // Metal with a life of 2 is still cooling and cannot take a spark, so it is struck like water
    // or stone: it survives, but the cell's pressure goes to 100. A sparked conductor uses up the
    // bolt without any pressure. Beside fire, clone, diamond or other thunder the bolt stays.
    for (const Case c : {Case{"metal", PT_METL, 0, true, true, 0.0f},
                         Case{"cooling metal", PT_METL, 2, false, true, 100.0f},
                         Case{"water", PT_WATR, 0, false, true, 100.0f},
                         Case{"stone", PT_STNE, 0, false, true, 100.0f},
                         Case{"fire", PT_FIRE, 10, false, false, 0.0f}, Case{"clone", PT_CLNE, 0, false, false, 0.0f},
                         Case{"diamond", PT_DMND, 0, false, false, 0.0f},
                         Case{"thunder", PT_THDR, 0, false, false, 0.0f}})
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        SetPressure(X, Y, 0.0f);
        const int bolt = Place(PT_THDR, X, Y);
        // Two cells off in both directions is the far corner of the bolt's reach, so each case
        // also checks the range.
        const int j = Place(c.type, X + 2, Y - 2);
        P(j).life = c.life;
        EXPECT_EQ(Update(bolt), c.vanishes ? 1 : 0);
        EXPECT_EQ(TypeAt(X, Y), c.vanishes ? 0 : PT_THDR);
        EXPECT_EQ(P(j).type, c.sparked ? PT_SPRK : c.type);
        if (c.sparked)
        {
            EXPECT_EQ(P(j).ctype, c.type);
            EXPECT_EQ(P(j).life, 4);
        }
        EXPECT_FLOAT_EQ(sim->pressure[Y / CELL][X / CELL], c.pressure);
    }
}

TEST_F(WarpWoodMetalsAndThunderTest, ThunderSparksTwoConductorsInOneStep)
{
    // A bolt that stopped at the first conductor it found would leave one of these two as plain
    // metal.
    const int bolt = Place(PT_THDR, X, Y);
    const int a = Place(PT_METL, X - 1, Y);
    const int b = Place(PT_METL, X + 2, Y + 1);
    Update(bolt);
    EXPECT_EQ(P(a).type, PT_SPRK);
    EXPECT_EQ(P(b).type, PT_SPRK);
}

TEST_F(WarpWoodMetalsAndThunderTest, InLegacyModeThunderSometimesTurnsToFire)
{
    sim->legacyEnable = 1;
    int fires = 0;
    constexpr int trials = 8000;
    for (int k = 0; k < trials; k++)
    {
        EmptyAround();
        const int bolt = Place(PT_THDR, X, Y);
        Place(PT_STNE, X + 1, Y);
        Update(bolt);
        if (TypeAt(X, Y) == PT_FIRE)
        {
            fires++;
            // The life is read through the bolt's own index, so the fire has to occupy the same
            // slot. It gets 120 to 169 steps.
            ASSERT_GE(P(bolt).life, 120);
            ASSERT_LT(P(bolt).life, 170);
        }
    }
    EXPECT_GT(fires, 20); // 1 in 200: about 40
    EXPECT_LT(fires, 65);
}
} // namespace
