/*
 * Runs single updates of placed particles and checks what one pass leaves in the particle, the
 * maps, the air grid and the element counts. Most tests put down a particle, set its temperature,
 * velocity, pressure or wall, call UpdateOne and read the result; the range tests call
 * UpdateParticleRange instead. Conduction and the transitions by temperature depend on a random
 * draw, so tests of them repeat the update up to a bound until the type changes. Grid arrays are
 * indexed [y][x] in cells of four pixels, so pixel (301, 101) lies in cell [25][75].
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FrameFixture.h"

namespace
{
using ParticleUpdateLoopTest = FrameTest;

// Only a is updated, yet both temperatures change: conduction writes the mean, (300 + 400) / 2 =
// 350, back into the neighbour that took part as well.
TEST_F(ParticleUpdateLoopTest, TouchingMetalsMeetAtTheirMean)
{
    // METL's HeatConduct of 251 beats every rand() % 250, so it conducts every time.
    const int a = Place(PT_METL, 100, 100);
    const int b = Place(PT_METL, 101, 100);
    P(a).temp = 300.0f;
    P(b).temp = 400.0f;
    UpdateOne(a);
    EXPECT_FLOAT_EQ(P(a).temp, 350.0f);
    EXPECT_FLOAT_EQ(P(b).temp, 350.0f);
}

TEST_F(ParticleUpdateLoopTest, ANonConductorKeepsItsHeatAndBlocksAmbientHeat)
{
    const int insulator = Place(PT_INSL, 100, 100); // HeatConduct 0
    const int metal = Place(PT_METL, 101, 100);
    P(insulator).temp = 500.0f;
    P(metal).temp = 300.0f;
    std::vector<int> blocks;
    for (int frame = 0; frame < 10; frame++)
    {
        // The position does not change between updates, so the same cell's counter is read ten
        // times.
        UpdateOne(insulator);
        blocks.push_back(sim->air->heatBlock[100 / CELL][100 / CELL]);
    }
    EXPECT_FLOAT_EQ(P(insulator).temp, 500.0f);
    EXPECT_FLOAT_EQ(P(metal).temp, 300.0f);
    // The block counter rises by one with each update and stops at 8, which is why the eighth,
    // ninth and tenth readings are equal.
    EXPECT_EQ(blocks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));

    // The metal's own update takes the insulator out of its average too.
    UpdateOne(metal);
    // Counting the insulator in would give the metal (300 + 500) / 2 = 400. Left out, the metal
    // averages with nothing but itself and stays at 300.
    EXPECT_FLOAT_EQ(P(metal).temp, 300.0f);
    EXPECT_FLOAT_EQ(P(insulator).temp, 500.0f);
}

TEST_F(ParticleUpdateLoopTest, AmbientHeatFlowsIntoTheParticleAndOutOfTheAir)
{
    sim->aheatEnable = 1;
    const int i = Place(PT_METL, 100, 100);
    P(i).temp = 300.0f;
    sim->ambientHeat[100 / CELL][100 / CELL] = 400.0f;
    UpdateOne(i);
    // The difference is 400 - 300 = 100 and one update carries over 4 of it, a twenty-fifth. What
    // the particle gains the air cell loses, so the sum stays at 700.
    EXPECT_FLOAT_EQ(P(i).temp, 304.0f);
    EXPECT_FLOAT_EQ(sim->ambientHeat[100 / CELL][100 / CELL], 396.0f);
}

TEST_F(ParticleUpdateLoopTest, ALiquidSwapsHeatWithCoolerLiquidOfItsKindTwoAbove)
{
    sim->gravityMode = 1;
    // y grows downwards, so 102 is the lower pixel, and the pixel at y = 101 between the two is
    // left empty.
    const int lower = Place(PT_WATR, 100, 102);
    const int upper = Place(PT_WATR, 100, 100);
    P(lower).temp = 350.0f;
    P(upper).temp = 300.0f;
    UpdateOne(lower);
    // The temperatures are exchanged whole, not averaged; a mean would leave 325 in both. The
    // warmer liquid's heat rises while the particles keep their places.
    EXPECT_FLOAT_EQ(P(lower).temp, 300.0f);
    EXPECT_FLOAT_EQ(P(upper).temp, 350.0f);
}

TEST_F(ParticleUpdateLoopTest, ExcludedPairsDoNotExchangeHeat)
{
    const int filter = Place(PT_FILT, 100, 100);
    const int bizarre = Place(PT_BIZR, 101, 100);
    const int metal = Place(PT_METL, 99, 100);
    P(filter).temp = 300.0f;
    P(bizarre).temp = 500.0f;
    P(metal).temp = 400.0f;
    // FILT conducts at 251 as well; it averages with the metal only.
    UpdateOne(filter);
    // (300 + 400) / 2 = 350. With the BIZR taken in, the mean would be (300 + 500 + 400) / 3 =
    // 400, and the BIZR itself would change.
    EXPECT_FLOAT_EQ(P(filter).temp, 350.0f);
    EXPECT_FLOAT_EQ(P(metal).temp, 350.0f);
    EXPECT_FLOAT_EQ(P(bizarre).temp, 500.0f);
}

// One particle alone at (200, 200) with no gravity, so that it stays in its cell.
struct TransitionCase
{
    // Serves twice, as the failure message and as the source of the test's name, so it must stay
    // unique after its punctuation and spaces become underscores.
    const char *name;
    int type;
    int ctype;
    // Carries the weakening of BMTL: at pressure 2 the row with tmp 1 breaks and the row with tmp
    // 0 does not.
    int tmp;
    float temp;
    float pressure;
    // May equal type. Such a row demands that the particle survives all 400 updates unchanged,
    // since the loop ends early only on a change of type.
    int expectedType;
    int expectedCtype; // -1: not checked
};

// Joins the frame fixture with a table row as parameter, so that each row runs as a test of its
// own with its own SetUp and TearDown.
class TransitionTableTest : public FrameTest, public ::testing::WithParamInterface<TransitionCase>
{
};

TEST_P(TransitionTableTest, BecomesTheExpectedType)
{
    const TransitionCase &c = GetParam();
    sim->gravityMode = 1;
    // Gases diffuse, so the whole grid has the pressure.
    for (auto &row : sim->air->pressure)
        std::fill(std::begin(row), std::end(row), c.pressure);
    const int i = Place(c.type, 200, 200);
    // Written after Place, so the row's values replace whatever creation put into these fields.
    P(i).ctype = c.ctype;
    P(i).tmp = c.tmp;
    P(i).temp = c.temp;
    // Conduction (and with it every transition by temperature) happens by chance.
    for (int update = 0; update < 400 && P(i).type == c.type; update++)
    {
        // Stops any speed left by the previous update, so that the particle does not wander from
        // cell to cell while it waits for its draw.
        P(i).vx = P(i).vy = 0.0f;
        UpdateOne(i);
    }
    EXPECT_EQ(P(i).type, c.expectedType) << c.name;
    // Rows with -1 make no claim about ctype. Zero is a real expectation: lava that sets into
    // metal must have given up the ctype that named its content.
    if (c.expectedCtype >= 0)
    {
        EXPECT_EQ(P(i).ctype, c.expectedCtype) << c.name;
    }
}

// Many rows come in pairs that straddle a threshold. Steam at 350 K compares 350 + 30 = 380 at
// pressure -15 and stays, but 350 - 30 = 320 at pressure 15 and condenses. Water at pressure 10
// compares 390 - 20 = 370, below 373, and 394 - 20 = 374, above it. Where ctype names a content,
// that content's melting point decides, so BRMT of tungsten is still solid at 2000 K while plain
// BRMT has melted at 1300 K.
INSTANTIATE_TEST_SUITE_P(
    Transitions, TransitionTableTest,
    ::testing::Values(
        // Pressure moves the condensation point of steam: ctempl = T - 2p against 371 K.
        TransitionCase{"steam at low pressure stays", PT_WTRV, 0, 0, 350.0f, -15.0f, PT_WTRV, -1},
        TransitionCase{"steam at high pressure condenses", PT_WTRV, 0, 0, 350.0f, 15.0f, PT_DSTW, -1},
        TransitionCase{"cold steam turns to rime", PT_WTRV, 0, 0, 250.0f, 0.0f, PT_RIME, -1},
        // ... and the boiling point of water: ctemph = T - 2p against 373 K.
        TransitionCase{"water under pressure does not boil", PT_WATR, 0, 0, 390.0f, 10.0f, PT_WATR, -1},
        TransitionCase{"water under pressure boils when hotter", PT_WATR, 0, 0, 394.0f, 10.0f, PT_WTRV, -1},
        TransitionCase{"ice without a ctype melts into water", PT_ICEI, 0, 0, 274.0f, 0.0f, PT_WATR, 0},
        TransitionCase{"ice below the melting point of water", PT_ICEI, 0, 0, 260.0f, 0.0f, PT_ICEI, PT_WATR},
        TransitionCase{"lava without content sets into stone", PT_LAVA, 0, 0, 900.0f, 0.0f, PT_STNE, -1},
        TransitionCase{"hot lava without content", PT_LAVA, 0, 0, 1000.0f, 0.0f, PT_LAVA, 0},
        TransitionCase{"lava of metal below its melting point", PT_LAVA, PT_METL, 0, 1200.0f, 0.0f, PT_METL,
                       0},
        TransitionCase{"lava of metal above its melting point", PT_LAVA, PT_METL, 0, 1300.0f, 0.0f, PT_LAVA,
                       PT_METL},
        TransitionCase{"lava of tungsten", PT_LAVA, PT_TUNG, 0, 3000.0f, 0.0f, PT_TUNG, 0},
        TransitionCase{"sand melts into lava of glass", PT_SAND, 0, 0, 2000.0f, 0.0f, PT_LAVA, PT_GLAS},
        TransitionCase{"broken metal melts as metal", PT_BRMT, 0, 0, 1300.0f, 0.0f, PT_LAVA, PT_BMTL},
        TransitionCase{"broken tungsten below tungsten's point", PT_BRMT, PT_TUNG, 0, 2000.0f, 0.0f, PT_BRMT,
                       PT_TUNG},
        TransitionCase{"broken tungsten melts as tungsten", PT_BRMT, PT_TUNG, 0, 3700.0f, 0.0f, PT_LAVA,
                       PT_TUNG},
        TransitionCase{"dead yeast turns to dust", PT_DYST, 0, 0, 480.0f, 0.0f, PT_DUST, -1},
        TransitionCase{"breakable metal at pressure 2 unweakened", PT_BMTL, 0, 0, 295.0f, 2.0f, PT_BMTL, -1},
        TransitionCase{"breakable metal at pressure 2 weakened", PT_BMTL, 0, 1, 295.0f, 2.0f, PT_BRMT, -1},
        TransitionCase{"breakable metal at pressure 3", PT_BMTL, 0, 0, 295.0f, 3.0f, PT_BRMT, -1},
        TransitionCase{"diesel under pressure", PT_DESL, 0, 0, 295.0f, 6.0f, PT_FIRE, -1},
        TransitionCase{"paste hardens under pressure", PT_PSTE, 0, 0, 293.0f, 1.0f, PT_PSTS, -1},
        TransitionCase{"hard paste softens", PT_PSTS, 0, 0, 293.0f, 0.0f, PT_PSTE, -1}),
    [](const ::testing::TestParamInfo<TransitionCase> &info)
    {
        // Test names may hold only letters, digits and underscores, so "cold steam turns to rime"
        // becomes cold_steam_turns_to_rime. The cast to unsigned char matters because std::isalnum
        // is undefined for negative char values.
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(ParticleUpdateLoopTest, SaltWaterBoilsIntoSaltOrSteam)
{
    sim->gravityMode = 1;
    int salt = 0, steam = 0;
    for (int k = 0; k < 40; k++)
    {
        // A spacing of three pixels, from x = 100 to 217, leaves two empty pixels between
        // neighbours, so the drops do not start in contact.
        const int i = Place(PT_SLTW, 100 + 3 * k, 200);
        P(i).temp = 390.0f;
        for (int update = 0; update < 400 && P(i).type == PT_SLTW; update++)
        {
            P(i).vx = P(i).vy = 0.0f;
            UpdateOne(i);
        }
        // The comparison adds 1 or 0. A drop that is still SLTW after 400 updates adds to neither
        // counter and shows up in the sum below.
        salt += P(i).type == PT_SALT;
        steam += P(i).type == PT_WTRV;
    }
    EXPECT_EQ(salt + steam, 40);
    // The outcome is drawn at random for each drop, so the test asks only that both occur and that
    // steam is the more frequent, not for exact counts.
    EXPECT_GT(salt, 0);
    EXPECT_GT(steam, salt);
}

TEST_F(ParticleUpdateLoopTest, MeltingGivesLavaALifeFromItsTemperature)
{
    sim->gravityMode = 1;
    const int i = Place(PT_SAND, 200, 200);
    P(i).temp = 2100.0f;
    for (int update = 0; update < 100 && P(i).type == PT_SAND; update++)
        UpdateOne(i);
    ASSERT_EQ(P(i).type, PT_LAVA);
    // The loop ends with the update that melts the sand, so life is read before a later update
    // could change it.
    EXPECT_EQ(P(i).life, 200); // (2100 - 700) / 7
    // A change of type keeps the slot and has to move the particle from one element's count to the
    // other's.
    EXPECT_EQ(sim->elementCount[PT_LAVA], 1);
    EXPECT_EQ(sim->elementCount[PT_SAND], 0);
}

TEST_F(ParticleUpdateLoopTest, BoilingRaisesThePressure)
{
    sim->gravityMode = 1;
    const int i = Place(PT_WATR, 200, 200);
    P(i).temp = 400.0f;
    for (int update = 0; update < 400 && P(i).type == PT_WATR; update++)
        UpdateOne(i);
    ASSERT_EQ(P(i).type, PT_WTRV);
    // The loop stops at the boiling, so the cell holds a single contribution of 0.5. A rise added
    // in each waiting update as well would have made it larger.
    EXPECT_FLOAT_EQ(sim->pressure[200 / CELL][200 / CELL], 0.5f);
}

TEST_F(ParticleUpdateLoopTest, AParticleThatTransitionedDoesNotMoveThatFrame)
{
    const int i = Place(PT_DESL, 200, 200);
    SetPressure(200, 200, 6.0f);
    // With this speed the particle would end up about one pixel lower if the motion still ran
    // after the transition.
    P(i).vy = 1.0f;
    UpdateOne(i);
    ASSERT_EQ(P(i).type, PT_FIRE);
    EXPECT_FLOAT_EQ(P(i).y, 200.0f);
    // The fire's life varies by chance within [120, 170), so only the bounds can be checked.
    EXPECT_GE(P(i).life, 120);
    EXPECT_LT(P(i).life, 170);
}

TEST_F(ParticleUpdateLoopTest, ExplosivesIgniteAbovePressure2_5)
{
    Element &gunpowder = sim->elements[PT_GUNP];
    // The explosive and flammable values are set here, so the ignition does not depend on what the
    // element table holds for GUNP.
    gunpowder.Explosive = 2;
    gunpowder.Flammable = 601;
    sim->gravityMode = 1;
    const int i = Place(PT_GUNP, 200, 200);
    SetPressure(200, 200, 2.6f);
    UpdateOne(i);
    ASSERT_EQ(P(i).type, PT_FIRE);
    EXPECT_FLOAT_EQ(P(i).temp, sim->elements[PT_FIRE].Temperature + 300.0f);
    // The ignition adds 0.25 to the cell: 2.6 + 0.25 = 2.85.
    EXPECT_FLOAT_EQ(sim->pressure[200 / CELL][200 / CELL], 2.85f);

    // At x = 300 the particle lies in another cell, [50][75], out of reach of the pressure the
    // first one left in [50][50]. Exactly 2.5 does not ignite; the comparison is strict.
    const int calm = Place(PT_GUNP, 300, 200);
    SetPressure(300, 200, 2.5f);
    UpdateOne(calm);
    EXPECT_EQ(P(calm).type, PT_GUNP);
}

TEST_F(ParticleUpdateLoopTest, LifeCoolsByFiftyEvenInLegacyMode)
{
    sim->legacyEnable = 1;
    const int life = Place(PT_LIFE, 100, 100);
    P(life).temp = 120.0f;
    const int a = Place(PT_METL, 200, 100);
    const int b = Place(PT_METL, 201, 100);
    P(a).temp = 300.0f;
    P(b).temp = 400.0f;
    UpdateOne(life);
    UpdateOne(a);
    EXPECT_FLOAT_EQ(P(life).temp, 70.0f);
    EXPECT_FLOAT_EQ(P(a).temp, 300.0f); // no conduction in legacy mode
    EXPECT_FLOAT_EQ(P(b).temp, 400.0f);
    UpdateOne(life);
    UpdateOne(life);
    // The three updates give 120, 70, 20 and then 0: the last step would reach -30 and is held at
    // zero.
    EXPECT_FLOAT_EQ(P(life).temp, 0.0f);
}

TEST_F(ParticleUpdateLoopTest, HotAirWarmsTheFourCellsAround)
{
    sim->elements[PT_DUST].HotAir = 0.5f;
    sim->elements[PT_GAS].HotAir = 0.5f;
    sim->gravityMode = 1;
    const int dust = Place(PT_DUST, 101, 101);
    UpdateOne(dust);
    // Pixel 101 is in cell 25. The heat goes to that cell and to its neighbours to the right,
    // below and diagonally between; the cell above, [24][25], gets nothing.
    EXPECT_FLOAT_EQ(sim->pressure[25][25], 0.5f);
    EXPECT_FLOAT_EQ(sim->pressure[26][25], 0.5f);
    EXPECT_FLOAT_EQ(sim->pressure[25][26], 0.5f);
    EXPECT_FLOAT_EQ(sim->pressure[26][26], 0.5f);
    EXPECT_FLOAT_EQ(sim->pressure[24][25], 0.0f);

    // GAS and NBLE heat the air only towards 3.5.
    const int gas = Place(PT_GAS, 301, 101);
    sim->pressure[25][75] = 1.5f;
    sim->pressure[25][76] = 4.0f;
    UpdateOne(gas);
    // The gain is HotAir * (3.5 - p). From 1.5 it is 0.5 * 2 = 1, giving 2.5; from 0 it is 1.75.
    // At 4.0 the air is already past 3.5 and is left alone, not pulled down.
    EXPECT_FLOAT_EQ(sim->pressure[25][75], 2.5f);
    EXPECT_FLOAT_EQ(sim->pressure[25][76], 4.0f);
    EXPECT_FLOAT_EQ(sim->pressure[26][75], 1.75f);
}

TEST_F(ParticleUpdateLoopTest, ParticlesDragTheAir)
{
    sim->gravityMode = 1;
    const int i = Place(PT_DUST, 101, 101);
    P(i).vx = 1.0f;
    sim->velocityX[25][25] = 2.0f;
    UpdateOne(i);
    const Element &dust = sim->elements[PT_DUST];
    // The air's old speed is first scaled by AirLoss, then the particle's speed of 1 is added in
    // proportion to AirDrag.
    EXPECT_FLOAT_EQ(sim->velocityX[25][25], 2.0f * dust.AirLoss + dust.AirDrag * 1.0f);
}

// --- Removal at the border and in walls ---

TEST_F(ParticleUpdateLoopTest, AParticleOnTheBorderIsRemovedInEveryEdgeMode)
{
    for (int edgeMode : {0, 1})
    {
        sim->edgeMode = edgeMode;
        sim->Clear();
        // x = 3 is the last pixel of the outermost cell column, which covers 0 to 3.
        const int i = Place(PT_DUST, 3, 100);
        UpdateOne(i);
        EXPECT_EQ(P(i).type, 0) << "edge mode " << edgeMode;
        // Removal has to undo all the bookkeeping: the type, the map entry and the element's
        // count.
        EXPECT_EQ(sim->pmap[100][3], 0);
        EXPECT_EQ(sim->elementCount[PT_DUST], 0);
    }
}

TEST_F(ParticleUpdateLoopTest, AParticleOutsideTheAreaIsRemovedWithoutTouchingTheMaps)
{
    // Scripts and offset loads can put particles anywhere; their pixel names no map entry.
    const float positions[][2] = {{-40.0f, 100.0f},
                                  {1700.0f, 100.0f},
                                  {100.0f, 5000.0f},
                                  {std::numeric_limits<float>::quiet_NaN(), 100.0f},
                                  {100.0f, std::numeric_limits<float>::infinity()}};
    // A bystander whose slot and map entry must come through all the removals unchanged.
    const int keeper = Place(PT_DUST, 100, 100);
    for (const auto &position : positions)
    {
        const int i = Place(PT_DUST, 200, 200);
        P(i).x = position[0];
        P(i).y = position[1];
        // Removal cannot find the old pixel from the new position, so the entry left at (200, 200)
        // is cleared by hand. Otherwise the pixel would still count as occupied when the next
        // round places its particle there.
        sim->pmap[200][200] = 0;
        UpdateOne(i);
        EXPECT_EQ(P(i).type, 0) << position[0] << "," << position[1];
    }
    EXPECT_EQ(TYP(sim->pmap[100][100]), PT_DUST);
    EXPECT_EQ(P(keeper).type, PT_DUST);
}

// One wall and particle pair. The flag removed tells whether a single update inside that wall
// frees the particle's slot.
struct WallCase
{
    int wall;
    int type;
    bool removed;
};

TEST_F(ParticleUpdateLoopTest, WallsRemoveTheParticlesTheyDoNotAdmit)
{
    // Walls that admit one kind of matter appear with a type they let through and one they refuse.
    // The last three rows hold stick figures, which stay even in walls that remove other matter.
    const WallCase cases[] = {
        {WL_WALL, PT_DUST, true},         {WL_WALLELEC, PT_WATR, true},    {WL_ALLOWAIR, PT_GAS, true},
        {WL_DESTROYALL, PT_METL, true},   {WL_EWALL, PT_DUST, true},       {WL_ALLOWPOWDER, PT_WATR, true},
        {WL_ALLOWPOWDER, PT_DUST, false}, {WL_ALLOWLIQUID, PT_DUST, true}, {WL_ALLOWLIQUID, PT_WATR, false},
        {WL_ALLOWGAS, PT_WATR, true},     {WL_ALLOWGAS, PT_GAS, false},    {WL_ALLOWENERGY, PT_DUST, true},
        {WL_ALLOWENERGY, PT_PHOT, false}, {WL_DETECT, PT_METL, true},      {WL_DETECT, PT_SPRK, true},
        {WL_STREAM, PT_DUST, false},      {WL_FAN, PT_WATR, false},        {WL_WALL, PT_STKM, false},
        {WL_DESTROYALL, PT_FIGH, false},  {WL_ALLOWGAS, PT_STKM2, false},
    };
    for (const WallCase &c : cases)
    {
        sim->Clear();
        // Cell (50, 50) covers the pixels 200 to 203 both ways, so the particle at (201, 201) is
        // inside it.
        SetWall(50, 50, c.wall);
        // Sparks come only from conductors.
        const int i = Place(c.type == PT_SPRK ? PT_METL : c.type, 201, 201);
        if (c.type == PT_SPRK)
            sim->ChangePartType(i, 201, 201, PT_SPRK);
        UpdateOne(i);
        EXPECT_EQ(P(i).type == 0, c.removed) << "wall " << c.wall << " type " << c.type;
    }
}

TEST_F(ParticleUpdateLoopTest, APoweredEwallLetsParticlesStay)
{
    SetWall(50, 50, WL_EWALL);
    // Any charge left in the cell opens the wall; the table above has the same DUST removed from
    // an EWALL without charge.
    sim->electricityMap[50][50] = 5;
    const int i = Place(PT_DUST, 201, 201);
    UpdateOne(i);
    EXPECT_EQ(P(i).type, PT_DUST);
}

TEST_F(ParticleUpdateLoopTest, AParticleInADetectorMakesItConduct)
{
    SetWall(50, 50, WL_DETECT);
    const int i = Place(PT_DUST, 201, 201);
    UpdateOne(i);
    EXPECT_EQ(P(i).type, PT_DUST);
    // The charge is written to the detector's own cell, and the particle that set it off stays.
    EXPECT_EQ(sim->electricityMap[50][50], 16);
}

TEST_F(ParticleUpdateLoopTest, AConductorTouchingAPoweredCellBecomesASpark)
{
    // The pixel's offset in its cell picks the touched cell: x % 4 == 0 looks left.
    const int metal = Place(PT_METL, 200, 201);
    // 200 / 4 is cell 50 with remainder 0, so the cell to the left, 49, is read. For y, 201 leaves
    // remainder 1 and the row stays 50.
    sim->electricityMap[50][49] = 12;
    UpdateOne(metal);
    EXPECT_EQ(P(metal).type, PT_SPRK);
    // The spark keeps the conductor's type in ctype, so the metal it came from is not lost.
    EXPECT_EQ(P(metal).ctype, PT_METL);
    EXPECT_EQ(P(metal).life, 4);

    const int other = Place(PT_METL, 205, 201); // x % 4 == 1: its own cell
    sim->electricityMap[50][50] = 11;
    UpdateOne(other);
    EXPECT_EQ(P(other).type, PT_METL);
}

// --- The range ---

TEST_F(ParticleUpdateLoopTest, TheRangeStopsAtTheHighestLiveIndexAndCountsFramerenderDown)
{
    const int first = Place(PT_MORT, 100, 100);
    sim->framerender = 2;
    sim->UpdateParticleRange(0, NPART); // end past the last slot
    EXPECT_EQ(sim->framerender, 1);
    EXPECT_EQ(TYP(sim->pmap[99][100]), PT_SMKE);
    // Creating the smoke raises the limit while the pass is running. A limit saved before the
    // first slot would leave the new particle out of this frame.
    EXPECT_EQ(sim->highestLiveIndex, first + 1);
    // The smoke, created above the MORT at a higher index, was updated in the same pass.
    EXPECT_NE(sim->parts[first + 1].vy, 0.0f);
}

TEST_F(ParticleUpdateLoopTest, TheLastSlotIsUpdated)
{
    // The slot is filled by hand, bypassing creation, so the map entry and highestLiveIndex must
    // be set as well: the pass goes no further than that index.
    sim->parts[NPART - 1] = Particle{};
    Particle &last = sim->parts[NPART - 1];
    last.type = PT_DUST;
    last.x = 100.0f;
    last.y = 100.0f;
    last.temp = 300.0f;
    sim->pmap[100][100] = PMAP(NPART - 1, PT_DUST);
    sim->highestLiveIndex = NPART - 1;
    sim->UpdateParticleRange(0, NPART);
    // The fall shows that the slot was visited; a limit that excluded highestLiveIndex itself
    // would leave vy at 0.
    EXPECT_GT(last.vy, 0.0f);
}

// --- Element update and script hooks ---

TEST_F(ParticleUpdateLoopTest, HookModesDecideWhetherTheElementUpdateRuns)
{
    sim->gravityMode = 1;
    for (int mode : {UpdateHookNone, UpdateHookAfter, UpdateHookReplace, UpdateHookBefore})
    {
        sim->Clear();
        // The mode is looked up by element type, so only MORT is affected.
        ElementUpdateHookModes[PT_MORT] = mode;
        const int i = Place(PT_MORT, 100, 100);
        UpdateOne(i);
        // MORT's update puffs smoke above; a replacing script (none is loaded) does not.
        EXPECT_EQ(TYP(sim->pmap[99][100]) == PT_SMKE, mode != UpdateHookReplace) << "mode " << mode;
    }
}

TEST_F(ParticleUpdateLoopTest, MortUnderAnOccupiedPixelMakesNoSmoke)
{
    sim->gravityMode = 1;
    // The diamond fills the pixel where the smoke would go. The count below shows that no smoke
    // was made elsewhere instead.
    Place(PT_DMND, 100, 99);
    const int mort = Place(PT_MORT, 100, 100);
    UpdateOne(mort);
    EXPECT_EQ(TYP(sim->pmap[99][100]), PT_DMND);
    EXPECT_EQ(sim->elementCount[PT_SMKE], 0);
}
} // namespace
