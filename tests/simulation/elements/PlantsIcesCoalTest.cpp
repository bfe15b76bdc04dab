// Sponges soaking, squeezing and steaming, scorched plants, self-cooling and salted
// ice, rime turning to fog, burning and crumbling coal with its glow, and goo.
#include <gtest/gtest.h>

#include "ElementUpdateFixture.h"

namespace
{
using PlantAndSpongeTest = ElementUpdateTest;
using IcesCoalAndGooTest = ElementUpdateTest;

// Counts the particles of one type among the eight pixels round (x, y). The centre is left out, so
// an element under test never counts itself.
int CountNear(int x, int y, int type)
{
    int count = 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            count += (dx || dy) && ElementUpdateTest::TypeAt(x + dx, y + dy) == type;
    return count;
}

TEST_F(PlantAndSpongeTest, ADrySpongeSoaksUpAWaterNeighbourInEveryUpdate)
{
    // All three liquids must raise life by the same single unit. The comma in the second lambda
    // runs the update before the checks, and 200 hits in 200 trials leave no room for chance.
    for (const int liquid : {PT_WATR, PT_DSTW, PT_FRZW})
    {
        SCOPED_TRACE(liquid);
        const int soaked = CountTrials(
            200, [&] { Place(PT_SPNG, 100, 100), Place(liquid, 101, 100); },
            [] { return RunUpdate(ID(sim->pmap[100][100])), TypeAt(101, 100) == 0 && At(100, 100).life == 1; });
        EXPECT_EQ(soaked, 200);
    }
}

TEST_F(PlantAndSpongeTest, AFullPressedOrHotSpongeReleasesWaterIntoEmptyNeighbours)
{
    struct Case
    {
        int life;
        float pressure, temp;
        int water, lifeAfter;
    };
    // Each released water costs one unit of life: 50 fills all eight neighbours and leaves 42,
    // while 5 under pressure gives five and leaves 0. Pressure counts in either direction, but
    // exactly 3.0 is still too little. Heat of 380 K releases water without any pressure.
    const Case cases[] = {{50, 0.0f, 295.15f, 8, 42}, {5, 3.5f, 295.15f, 5, 0}, {5, -3.5f, 295.15f, 5, 0},
                          {12, 0.0f, 380.0f, 8, 4},   {5, 3.0f, 295.15f, 0, 5}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "life " << c.life << " pressure " << c.pressure << " temp " << c.temp);
        EmptyScene();
        const int sponge = Place(PT_SPNG, 100, 100);
        P(sponge).life = c.life;
        P(sponge).temp = c.temp;
        SetPressure(100, 100, c.pressure);
        RunUpdate(sponge);
        EXPECT_EQ(CountNear(100, 100, PT_WATR), c.water);
        EXPECT_EQ(P(sponge).life, c.lifeAfter);
    }
}

TEST_F(PlantAndSpongeTest, AWetSpongeBesideFireShortensItAndPuffsSteam)
{
    struct Case
    {
        int flameLife, flameAfter;
    };
    // A long flame loses more than a short one, and one with only 2 left loses nothing. The steam
    // and the sponge's own loss are the same in all three cases.
    for (const Case c : {Case{120, 118}, Case{30, 29}, Case{2, 2}})
    {
        SCOPED_TRACE(c.flameLife);
        EmptyScene();
        const int sponge = Place(PT_SPNG, 100, 100);
        P(sponge).life = 30;
        P(sponge).temp = 300.0f;
        const int fire = Place(PT_FIRE, 99, 100);
        P(fire).life = c.flameLife;
        RunUpdate(sponge);
        EXPECT_EQ(P(fire).life, c.flameAfter);
        // 30 less a third is 20; seven puffs into the seven empty pixels.
        EXPECT_EQ(CountNear(100, 100, PT_WTRV), 7);
        EXPECT_EQ(P(sponge).life, 13);
        // Every puff costs the sponge 20 degrees and carries the temperature it had before that
        // loss. The first therefore leaves at 300 and the seventh at 300 - 6 * 20 = 180. The
        // neighbours are scanned from (99, 99) to (101, 101), which makes those two corners the
        // first and the last.
        EXPECT_FLOAT_EQ(P(sponge).temp, 300.0f - 7 * 20.0f);
        EXPECT_FLOAT_EQ(At(99, 99).temp, 300.0f);   // the first puff
        EXPECT_FLOAT_EQ(At(101, 101).temp, 180.0f); // the last
    }
}

TEST_F(PlantAndSpongeTest, TheSpongeDarkensFifteenAUnitDownToItsFloor)
{
    struct Case
    {
        int life, r, g, b;
    };
    // The floors are 50 for red and green and 20 for blue, and each channel meets its own: at life
    // 2 blue would be 48 - 30 = 18 and stays at 20, while red is still 225. The last life would
    // overflow an int if it were multiplied by 15 before being limited.
    for (const Case c : {Case{0, 255, 190, 48}, Case{1, 240, 175, 33}, Case{2, 225, 160, 20}, Case{10, 105, 50, 20},
                         Case{50, 50, 50, 20}, Case{2000000000, 50, 50, 20}})
    {
        SCOPED_TRACE(c.life);
        Particle sponge{};
        sponge.type = PT_SPNG;
        sponge.life = c.life;
        const Look look = Draw(sponge);
        EXPECT_EQ(look.colourR, c.r);
        EXPECT_EQ(look.colourG, c.g);
        EXPECT_EQ(look.colourB, c.b);
    }
}

TEST_F(PlantAndSpongeTest, PlantColoursForHotColdAndOnceScorchedPlants)
{
    struct Case
    {
        float temp;
        int tmp2, r, g, b;
    };
    // The last case is at room temperature but has 500 in tmp2, and it must look just like the
    // plant that is at 500 K now. The colour thus follows the hotter of the present and the
    // remembered temperature, while the 200 K case has a tint of its own.
    const Case cases[] = {{295.15f, 0, 12, 172, 0},  {500.0f, 0, 52, 72, 40},   {700.0f, 0, 70, 70, 70},
                          {200.0f, 0, 12, 190, 48},  {295.15f, 500, 52, 72, 40}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.temp << " K, tmp2 " << c.tmp2);
        Particle plant{};
        plant.type = PT_PLNT;
        plant.temp = c.temp;
        plant.tmp2 = c.tmp2;
        const Look look = Draw(plant);
        EXPECT_EQ(look.colourR, c.r);
        EXPECT_EQ(look.colourG, c.g);
        EXPECT_EQ(look.colourB, c.b);
    }
    // Heating to 500 K leaves 500 in tmp2, so the plant keeps the look after cooling.
    const int plant = Place(PT_PLNT, 100, 100);
    P(plant).temp = 500.0f;
    RunUpdate(plant);
    P(plant).temp = 295.15f;
    // This second update runs on the cooled plant and must not lower tmp2 to the present
    // temperature.
    RunUpdate(plant);
    EXPECT_EQ(P(plant).tmp2, 500);
    const Look cooled = Draw(P(plant));
    EXPECT_EQ(cooled.colourG, 72);
}

TEST_F(IcesCoalAndGooTest, IceFromFreezeWaterCoolsItselfAndOrdinaryIceDoesNot)
{
    struct Case
    {
        int ctype;
        float temp, after;
    };
    // Ice whose ctype is PT_FRZW loses one degree per update and stops at absolute zero, so 0.5
    // goes to 0 and not below. With PT_WATR as ctype the temperature stays as it was.
    for (const Case c : {Case{PT_FRZW, 10.0f, 9.0f}, Case{PT_FRZW, 0.5f, 0.0f}, Case{PT_FRZW, 0.0f, 0.0f},
                         Case{PT_WATR, 10.0f, 10.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.ctype << " at " << c.temp);
        EmptyScene();
        const int ice = Place(PT_ICEI, 100, 100);
        P(ice).ctype = c.ctype;
        P(ice).temp = c.temp;
        RunUpdate(ice);
        EXPECT_FLOAT_EQ(P(ice).temp, c.after);
    }
}

TEST_F(IcesCoalAndGooTest, SaltDissolvesIceOnlyAboveSaltWatersFreezingPoint)
{
    // The threshold is read from the salt water record, so the test follows the element if that
    // temperature is changed. One degree on either side of it decides the outcome.
    const float freezing = sim->elements[PT_SLTW].LowTemperature;
    const int cold = Place(PT_ICEI, 100, 100);
    P(cold).temp = freezing - 1.0f;
    Place(PT_SALT, 101, 100);
    // Dissolving is a matter of chance, so a single quiet update would prove nothing; 3000 of them
    // at the warmer rate would be expected to dissolve the ice about 15 times.
    for (int k = 0; k < 3000; k++)
        RunUpdate(cold);
    EXPECT_EQ(P(cold).type, PT_ICEI);
    EXPECT_EQ(TypeAt(101, 100), PT_SALT);

    const int dissolved = CountTrials(
        4000,
        [&]
        {
            P(Place(PT_ICEI, 100, 100)).temp = freezing + 1.0f;
            Place(PT_SALT, 101, 100);
        },
        [] { return RunUpdate(ID(sim->pmap[100][100])), TypeAt(100, 100) == PT_SLTW && TypeAt(101, 100) == PT_SLTW; });
    // The bounds lie round an expected 20 in 4000 trials, a chance of one in 200 per update. They
    // are wide enough for random spread; a changed rate in the element needs new bounds here.
    EXPECT_GT(dissolved, 20 - 12);
    EXPECT_LT(dissolved, 20 + 16);
}

TEST_F(IcesCoalAndGooTest, RimeBesideASparkOrLiveFogIsFogAtOnce)
{
    const int sparked = Place(PT_RIME, 100, 100);
    Place(PT_METL, 101, 100);
    sim->CreatePart(-1, 101, 100, PT_SPRK);
    RunUpdate(sparked);
    EXPECT_EQ(P(sparked).type, PT_FOG);
    // A spark gives the new fog a random life from 60 to 109, whereas fog next to the rime hands
    // over its own life, 33 below. Fog with life 0 does not convert its neighbour.
    EXPECT_GE(P(sparked).life, 60);
    EXPECT_LT(P(sparked).life, 110);

    const int fogged = Place(PT_RIME, 200, 100);
    P(Place(PT_FOG, 201, 101)).life = 33;
    RunUpdate(fogged);
    EXPECT_EQ(P(fogged).type, PT_FOG);
    EXPECT_EQ(P(fogged).life, 33);

    const int stays = Place(PT_RIME, 300, 100);
    P(Place(PT_FOG, 299, 100)).life = 0;
    RunUpdate(stays);
    EXPECT_EQ(P(stays).type, PT_RIME);
}

TEST_F(IcesCoalAndGooTest, LitCoalShedsFireEachUpdateAndBecomesFireAfterNinetyNine)
{
    const int coal = Place(PT_COAL, 100, 100);
    P(coal).life = 99;
    int flames = 0;
    for (int update = 1; update <= 99; update++)
    {
        ASSERT_EQ(RunUpdate(coal), 0) << update;
        flames += CountNear(100, 100, PT_FIRE);
        // The flames are removed after each count, so the next count holds new ones only and the
        // neighbours are empty again for the next flame.
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if ((dx || dy) && sim->pmap[100 + dy][100 + dx])
                    sim->KillPart(ID(sim->pmap[100 + dy][100 + dx]));
    }
    EXPECT_EQ(P(coal).type, PT_COAL);
    EXPECT_EQ(P(coal).life, 0);
    // A flame lands on one of the eight neighbours eight times in nine.
    EXPECT_GT(flames, 88 - 15);
    // At most one flame per update is possible, hence 99. The lower bound lies below the expected
    // 99 * 8 / 9 = 88.
    EXPECT_LE(flames, 99);
    // RunUpdate gives 0 as long as the coal stays coal, even in the update that brings life to 0.
    // The following one turns it into fire and reports 1.
    EXPECT_EQ(RunUpdate(coal), 1);
    EXPECT_EQ(P(coal).type, PT_FIRE);
}

TEST_F(IcesCoalAndGooTest, OneFrameOfPressureCrumblesCoalFortyUpdatesLater)
{
    const int coal = Place(PT_COAL, 100, 100);
    SetPressure(100, 100, 5.0f);
    RunUpdate(coal);
    EXPECT_EQ(P(coal).tmp, 39);
    SetPressure(100, 100, 0.0f);
    // The first update left 39 in tmp, and these 38 bring it down to 1 with no pressure left. The
    // fortieth finishes the count and changes the type, so a single frame of pressure is enough to
    // doom the coal.
    for (int update = 2; update < 40; update++)
        ASSERT_EQ(RunUpdate(coal), 0) << update;
    EXPECT_EQ(P(coal).type, PT_COAL);
    EXPECT_EQ(RunUpdate(coal), 1);
    EXPECT_EQ(P(coal).type, PT_BCOL);

    // A counter of 40 never starts.
    const int whole = Place(PT_COAL, 200, 100);
    P(whole).tmp = 40;
    SetPressure(200, 100, 5.0f);
    for (int update = 0; update < 100; update++)
        RunUpdate(whole);
    EXPECT_EQ(P(whole).type, PT_COAL);
}

TEST_F(IcesCoalAndGooTest, CoalIsDrawnByTheHottestItWasAndGlowsOnlyWhileHot)
{
    struct Case
    {
        float temp;
        int tmp2, r, g, b;
    };
    // The grey fits 34 plus a third of the remembered warming: (500 - 295.15) / 3 is about 68,
    // which gives 102, with a cap at 170 for huge values. The glow is added on top by the present
    // temperature and is still absent at 395 K. Red may pass 255, as 316 shows, because the
    // function does not limit it itself.
    const Case cases[] = {{295.15f, 0, 34, 34, 34},  {295.15f, 500, 102, 102, 102}, {395.0f, 500, 102, 102, 102},
                          {500.0f, 500, 239, 96, 38}, {700.0f, 500, 316, 120, 79},    {295.15f, 2000000000, 170, 170, 170}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.temp << " K, tmp2 " << c.tmp2);
        Particle coal{};
        coal.type = PT_COAL;
        coal.temp = c.temp;
        coal.tmp2 = c.tmp2;
        const Look look = Draw(coal);
        EXPECT_EQ(look.colourR, c.r);
        EXPECT_EQ(look.colourG, c.g);
        EXPECT_EQ(look.colourB, c.b);
    }
    // Heated to 500 K and cooled again, it keeps its lighter grey.
    const int coal = Place(PT_COAL, 100, 100);
    P(coal).temp = 500.0f;
    RunUpdate(coal);
    P(coal).temp = 295.15f;
    RunUpdate(coal);
    EXPECT_EQ(P(coal).tmp2, 500);
    EXPECT_EQ(Draw(P(coal)).colourR, 102);
}

TEST_F(IcesCoalAndGooTest, GooWaitsInStillAirAndAfterPressureDriftsAndVanishes)
{
    const int goo = Place(PT_GOO, 100, 100);
    // Wind alone must not move the goo: its life is 0 until pressure starts it, and only then does
    // it take up a tenth of the air's velocity, 2.0 * 0.1 = 0.2.
    sim->velocityX[100 / CELL][100 / CELL] = 2.0f;
    for (int k = 0; k < 500; k++)
        RunUpdate(goo);
    EXPECT_EQ(P(goo).life, 0);
    EXPECT_EQ(P(goo).vx, 0.0f);

    SetPressure(100, 100, 1.5f);
    RunUpdate(goo);
    const int life = P(goo).life;
    EXPECT_GE(life, 300);
    EXPECT_LT(life, 380);
    EXPECT_FLOAT_EQ(P(goo).vx, 0.2f);

    // Through the frame: it vanishes once its life has counted down.
    sim->air->ClearPressureVelocity();
    int frames = 0;
    while (frames < 400 && TypeAt(100, 100) == PT_GOO)
    {
        StepFrame();
        frames++;
    }
    EXPECT_EQ(frames, life);
}
} // namespace
