// Sparks and conductors: the pair rules, insulation, water, the spark's end, batteries,
// electrodes and the coil's lightning.
#include <gtest/gtest.h>

#include <string>

#include "simulation/elements/ElectricityFixture.h"
#include "simulation/elements/Element_ETRD.h"

namespace
{
// Puts a spark on a conductor at a fixed pixel, runs its update and checks which neighbours take
// it. A spark is the conductor itself changed to SPRK, with ctype holding the type to return to
// and life counting down to its end. Passing on, arcing and ending depend on that life, so tests
// that repeat single updates set it again each time. Afterwards the conductor cools for some
// frames, during which it takes no new spark. Further tests cover batteries, the search for the
// nearest electrode and the coil's bolts.
class ConductorTest : public ElectricityTest
{
};

// One row reads as a spark on conductor at X trying to enter neighbour at X + 1, each at its own
// temperature; the order matters, since many pairs conduct one way only.
struct ConductionCase
{
    int conductor;
    int neighbour;
    float sparkTemp;
    float neighbourTemp;
    bool sparked;
};

// Works outside the fixture because the simulation is static. The type must be an index into the
// element table.
std::string Name(int type)
{
    return FrameTest::sim->elements[type].Name;
}

TEST_F(ConductorTest, ConductionTable)
{
    // PSCN passes to NSCN but not back, which makes a diode. From PSCN, NTCT takes a spark at 400
    // K but not at 295.15 K, and PTCT does the reverse; from NSCN both take it regardless. As
    // sources towards NSCN they follow the same rule with their own temperature: NTCT passes at
    // 400 K and not at 300 K, PTCT the other way round.
    const ConductionCase cases[] = {
        {PT_PSCN, PT_PSCN, 295.15f, 295.15f, true},    {PT_NSCN, PT_PSCN, 295.15f, 295.15f, false},
        {PT_PSCN, PT_NSCN, 295.15f, 295.15f, true},    {PT_NSCN, PT_NSCN, 295.15f, 295.15f, true},
        {PT_PSCN, PT_NTCT, 295.15f, 295.15f, false},   {PT_PSCN, PT_NTCT, 295.15f, 400.0f, true},
        {PT_PSCN, PT_PTCT, 295.15f, 295.15f, true},    {PT_PSCN, PT_PTCT, 295.15f, 400.0f, false},
        {PT_NSCN, PT_NTCT, 295.15f, 295.15f, true},    {PT_NSCN, PT_PTCT, 295.15f, 400.0f, true},
        {PT_NTCT, PT_NSCN, 400.0f, 295.15f, true},     {PT_NTCT, PT_NSCN, 300.0f, 295.15f, false},
        {PT_PTCT, PT_NSCN, 300.0f, 295.15f, true},     {PT_PTCT, PT_NSCN, 400.0f, 295.15f, false},
        {PT_NTCT, PT_PSCN, 295.15f, 295.15f, true},    {PT_NTCT, PT_NTCT, 295.15f, 295.15f, true},
        {PT_NTCT, PT_PTCT, 295.15f, 295.15f, false},   {PT_NTCT, PT_METL, 295.15f, 295.15f, false},
        {PT_METL, PT_NTCT, 295.15f, 400.0f, false},    {PT_METL, PT_PTCT, 295.15f, 295.15f, false},
        {PT_METL, PT_INWR, 295.15f, 295.15f, false},   {PT_PSCN, PT_INWR, 295.15f, 295.15f, true},
        {PT_INWR, PT_NSCN, 295.15f, 295.15f, true},    {PT_INWR, PT_METL, 295.15f, 295.15f, false},
        {PT_INWR, PT_INWR, 295.15f, 295.15f, true},    {PT_INST, PT_NSCN, 295.15f, 295.15f, true},
        {PT_INST, PT_PSCN, 295.15f, 295.15f, false},   {PT_INST, PT_METL, 295.15f, 295.15f, false},
        {PT_METL, PT_QRTZ, 295.15f, 100.0f, true},     {PT_METL, PT_QRTZ, 295.15f, 295.15f, false},
        {PT_NTCT, PT_QRTZ, 295.15f, 100.0f, false},    {PT_METL, PT_NBLE, 295.15f, 295.15f, true},
        {PT_ETRD, PT_METL, 295.15f, 295.15f, true},    {PT_ETRD, PT_NSCN, 295.15f, 295.15f, true},
        {PT_ETRD, PT_GOLD, 295.15f, 295.15f, false},   {PT_METL, PT_ETRD, 295.15f, 295.15f, true},
        {PT_SWCH, PT_METL, 295.15f, 295.15f, true},    {PT_SWCH, PT_PSCN, 295.15f, 295.15f, false},
        {PT_METL, PT_GOLD, 295.15f, 295.15f, true},    {PT_NSCN, PT_BMTL, 295.15f, 295.15f, true},
        {PT_PTCT, PT_GOLD, 295.15f, 295.15f, false},   {PT_METL, PT_DMND, 295.15f, 295.15f, false},
    };
    for (const ConductionCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(Name(c.conductor) + " spark to " + Name(c.neighbour) + " at " + std::to_string(c.sparkTemp) +
                     "/" + std::to_string(c.neighbourTemp));
        // A spark on SWCH exists only as the state of a sparked switch; make it directly.
        const int spark = c.conductor == PT_SWCH ? Place(PT_METL, X, Y) : SparkOn(c.conductor, X, Y);
        if (c.conductor == PT_SWCH)
        {
            // The metal is only a carrier here; the update takes the conductor from ctype, so this
            // spark behaves as one on a switch.
            sim->ChangePartType(spark, X, Y, PT_SPRK);
            P(spark).ctype = PT_SWCH;
            P(spark).life = 3;
        }
        P(spark).temp = c.sparkTemp;
        const int q = Place(c.neighbour, X + 1, Y);
        P(q).temp = c.neighbourTemp;
        Update(spark);
        EXPECT_EQ(P(q).type == PT_SPRK, c.sparked);
        if (c.sparked)
        {
            // ctype keeps the neighbour's own type, without which it could not turn back when the
            // spark ends.
            EXPECT_EQ(P(q).ctype, c.neighbour);
            EXPECT_EQ(P(q).life, 4);
        }
    }
}

// Metal does not spark these types but sets their temperature. At 473 K, on the hot side of the
// table above, NTCT lets a spark from PSCN in and PTCT keeps it out.
TEST_F(ConductorTest, MetalSparksHeatSemiconductorsAndInsulatedWire)
{
    for (int type : {PT_NTCT, PT_PTCT, PT_INWR})
    {
        SetUp();
        SCOPED_TRACE(Name(type));
        const int spark = SparkOn(PT_METL, X, Y);
        const int q = Place(type, X + 1, Y);
        Update(spark);
        EXPECT_EQ(P(q).type, type);
        EXPECT_FLOAT_EQ(P(q).temp, 473.0f);
    }
}

// dx and dy are the offset of a metal neighbour from the spark.
struct ReachCase
{
    int dx, dy;
    int conductor;
    bool sparked;
};

TEST_F(ConductorTest, CornersOfTheBlockOnlyThroughSwitches)
{
    // The offset (2, 1) has a sum of 3 and is reached; (2, 2) has a sum of 4 and is reached only
    // when the spark sits on a switch.
    const ReachCase cases[] = {
        {1, 0, PT_METL, true},  {2, 1, PT_METL, true},  {-1, 2, PT_METL, true},
        {2, 2, PT_METL, false}, {-2, -2, PT_METL, false}, {2, 2, PT_SWCH, true},
        {-2, 2, PT_SWCH, true},
    };
    for (const ReachCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " from " + Name(c.conductor));
        const int spark = Place(PT_METL, X, Y);
        sim->ChangePartType(spark, X, Y, PT_SPRK);
        // The particle was metal in all cases; only ctype says which conductor's reach applies.
        P(spark).ctype = c.conductor;
        P(spark).life = 3;
        const int q = Place(PT_METL, X + c.dx, Y + c.dy);
        Update(spark);
        EXPECT_EQ(P(q).type == PT_SPRK, c.sparked);
    }
}

// Only the pixel midway is looked at: (X + 1, Y) for the far metal, (X, Y + 1) for the lower one.
// The second insulator at (X + 1, Y + 1) is on neither, so the lower metal is sparked.
TEST_F(ConductorTest, InsulatorHalfwayBlocksButBesideThePathDoesNot)
{
    const int spark = SparkOn(PT_METL, X, Y);
    const int far = Place(PT_METL, X + 2, Y);
    Place(PT_INSL, X + 1, Y);
    const int other = Place(PT_METL, X, Y + 2);
    Place(PT_INSL, X + 1, Y + 1); // beside the path to (X, Y + 2)
    Update(spark);
    EXPECT_EQ(P(far).type, PT_METL);
    EXPECT_EQ(P(other).type, PT_SPRK);
}

TEST_F(ConductorTest, WaterTakesASparkOnlyLateInTheSparksLife)
{
    for (int type : {PT_WATR, PT_SLTW})
        for (int life : {3, 2, 1})
        {
            SetUp();
            SCOPED_TRACE(Name(type) + " at spark life " + std::to_string(life));
            const int spark = SparkOn(PT_METL, X, Y, life);
            const int q = Place(type, X + 1, Y);
            Update(spark);
            // At life 3, when metal already passes sparks, water refuses them; at 2 and 1 it
            // accepts.
            EXPECT_EQ(P(q).type == PT_SPRK, life <= 2);
            if (life <= 2)
            {
                EXPECT_EQ(P(q).life, type == PT_WATR ? 6 : 5);
                EXPECT_EQ(P(q).ctype, type);
            }
        }
}

TEST_F(ConductorTest, MetalSparkPassesInTheNextFrameAndTurnsBack)
{
    const int a = Place(PT_METL, X, Y);
    const int b = Place(PT_METL, X + 1, Y);
    // Creating SPRK on a conductor makes no new particle: the metal itself changes, so its own
    // index comes back.
    ASSERT_EQ(sim->CreatePart(-1, X, Y, PT_SPRK), a);
    EXPECT_EQ(P(a).life, 4);
    StepFrame(); // life 3: passes
    EXPECT_EQ(P(b).type, PT_SPRK);
    EXPECT_EQ(P(b).life, 4);
    Frames(3); // lives 2, 1, then 0: over
    EXPECT_EQ(P(a).type, PT_METL);
    EXPECT_EQ(P(a).life, 4);
    EXPECT_EQ(P(a).ctype, 0);
    EXPECT_EQ(P(b).type, PT_SPRK) << "one frame behind";
    StepFrame();
    EXPECT_EQ(P(b).type, PT_METL);
    // The remaining cool-down is what stops two neighbours from passing one spark back and forth
    // for ever.
    EXPECT_EQ(P(a).life, 3) << "still cooling: the spark does not come back";
}

// Holds the ctype given to a dying spark and the type, life and temperature expected once it has
// ended.
struct EndCase
{
    const char *name;
    int ctype;
    int type;
    int life;
    float temp;
};

TEST_F(ConductorTest, SparkEndsAsItsConductorWithItsCoolDown)
{
    // The life differs by conductor: 64 for water, 54 for salt water, 14 for a switch, 4 for the
    // others. The spark is at 350 K, so a result of 295.15 K shows that the temperature was reset.
    // A ctype that is out of range, 0 or disabled falls back to metal.
    const EndCase cases[] = {
        {"water", PT_WATR, PT_WATR, 64, 295.15f},    {"salt water", PT_SLTW, PT_SLTW, 54, 295.15f},
        {"switch", PT_SWCH, PT_SWCH, 14, 350.0f},    {"metal", PT_METL, PT_METL, 4, 350.0f},
        {"silicon", PT_PSCN, PT_PSCN, 4, 295.15f},   {"outside the types", 300, PT_METL, 4, 350.0f},
        {"no type", 0, PT_METL, 4, 350.0f},          {"disabled gold", PT_GOLD, PT_METL, 4, 350.0f},
    };
    for (const EndCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        sim->elements[PT_GOLD].Enabled = 0;
        // Starting from diamond, which no case expects, shows that the final type comes from ctype
        // and not from what was there before.
        const int spark = Place(PT_DMND, X, Y);
        sim->ChangePartType(spark, X, Y, PT_SPRK);
        P(spark).ctype = c.ctype;
        // With no life left the update ends the spark instead of passing it on.
        P(spark).life = 0;
        P(spark).temp = 350.0f;
        EXPECT_EQ(Update(spark), 0);
        EXPECT_EQ(P(spark).type, c.type);
        EXPECT_EQ(TypeAt(X, Y), c.type);
        EXPECT_EQ(P(spark).life, c.life);
        EXPECT_EQ(P(spark).ctype, 0);
        EXPECT_FLOAT_EQ(P(spark).temp, c.temp);
    }
}

TEST_F(ConductorTest, SparkOnASparkIsRemoved)
{
    const int spark = SparkOn(PT_METL, X, Y);
    // Such a spark would end as a spark again, so it is removed, and the 1 returned says that the
    // particle is gone.
    P(spark).ctype = PT_SPRK;
    EXPECT_EQ(Update(spark), 1);
    EXPECT_EQ(P(spark).type, 0);
    EXPECT_EQ(sim->pmap[Y][X], 0);
}

TEST_F(ConductorTest, InstantConductorFloodsFromSilicon)
{
    const int spark = SparkOn(PT_PSCN, X, Y);
    for (int x = X + 1; x <= X + 30; x++)
        Place(PT_INST, x, Y);
    // One update fills all 30 pixels, far beyond the two a normal spark reaches, so the chain does
    // not wait for later frames.
    Update(spark);
    for (int x = X + 1; x <= X + 30; x++)
        EXPECT_EQ(TypeAt(x, Y), PT_SPRK) << x;
}

TEST_F(ConductorTest, BatterySparksConductorsButNotWaterSemiconductorsOrInsulatedWire)
{
    const struct
    {
        int type;
        bool sparked;
    } cases[] = {{PT_METL, true},  {PT_PSCN, true},  {PT_GOLD, true},  {PT_WATR, false}, {PT_SLTW, false},
                 {PT_NTCT, false}, {PT_PTCT, false}, {PT_INWR, false}, {PT_INST, false}, {PT_DMND, false}};
    for (const auto &c : cases)
    {
        SetUp();
        SCOPED_TRACE(Name(c.type));
        const int battery = Place(PT_BTRY, X, Y);
        const int q = Place(c.type, X + 1, Y);
        const int corner = Place(c.type, X + 2, Y + 2);
        EXPECT_EQ(Update(battery), 0);
        EXPECT_EQ(P(q).type == PT_SPRK, c.sparked);
        EXPECT_EQ(P(corner).type, c.type) << "corners are out of reach";
    }
    // A cooling conductor is left alone.
    SetUp();
    const int battery = Place(PT_BTRY, X, Y);
    const int q = Place(PT_METL, X + 1, Y);
    // Any life left means the metal is still cooling; without this rule a battery would spark it
    // again at once.
    P(q).life = 2;
    Update(battery);
    EXPECT_EQ(P(q).type, PT_METL);
}

TEST_F(ConductorTest, ElectrodeArcsToTheNearestIdleElectrode)
{
    const int spark = SparkOn(PT_ETRD, X, Y, 1);
    const int target = Place(PT_ETRD, X + 10, Y);
    Update(spark);
    EXPECT_EQ(P(spark).type, PT_ETRD);
    // The source does not wait for its spark to run out: it turns back during the arc and gets a
    // longer cool-down than the 4 of plain metal.
    EXPECT_EQ(P(spark).life, 20);
    EXPECT_EQ(P(spark).ctype, 0);
    EXPECT_EQ(P(target).type, PT_SPRK);
    EXPECT_EQ(P(target).life, 9);
    EXPECT_EQ(P(target).ctype, PT_ETRD);
    // Plasma fills the nine pixels between the electrodes but neither end.
    for (int x = X + 1; x < X + 10; x++)
        EXPECT_EQ(TypeAt(x, Y), PT_PLSM) << x;
}

TEST_F(ConductorTest, ElectrodeWithoutAnotherIdleOneDoesNothing)
{
    const int spark = SparkOn(PT_ETRD, X, Y, 1);
    const int busy = Place(PT_ETRD, X + 10, Y);
    // An electrode is idle only at life 0, so this one is no target, and with none found the spark
    // is not ended early either.
    P(busy).life = 5;
    Update(spark);
    EXPECT_EQ(P(spark).type, PT_SPRK);
    EXPECT_EQ(P(busy).type, PT_ETRD);
    EXPECT_EQ(TypeAt(X + 5, Y), 0);
}

TEST_F(ConductorTest, ElectrodeArcIsStoppedByAnInsulatorHalfway)
{
    const int spark = SparkOn(PT_ETRD, X, Y, 1);
    const int target = Place(PT_ETRD, X + 10, Y);
    // Halfway between X and X + 10.
    Place(PT_INSL, X + 5, Y);
    Update(spark);
    EXPECT_EQ(P(target).type, PT_ETRD);
    // Even the part before the insulator stays empty, so the path is checked before any plasma is
    // made.
    EXPECT_EQ(TypeAt(X + 3, Y), 0);
}

// NearestElectrode has two ways to search. One goes through the particles by index, so of two
// equally near the lower index stays. The other walks a list of offsets sorted by distance, where
// the tie goes to the offset listed first. The same pair of electrodes therefore gives right in
// one and left in the other.
TEST_F(ConductorTest, EqualDistancesGoToTheLowestIndexInAScanAndToListOrderInTheWalk)
{
    const int spark = SparkOn(PT_ETRD, X, Y, 1);
    const int right = Place(PT_ETRD, X + 5, Y); // lower index
    const int left = Place(PT_ETRD, X - 5, Y);  // first in the offset list (dx -5 before 5)
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), right) << "the first call scans every particle";
    EXPECT_TRUE(sim->etrdCountValid);
    // The scan also counts the idle electrodes for later calls; the sparking one has type SPRK and
    // is left out.
    EXPECT_EQ(sim->etrdLife0Count, 2);
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), right) << "a short particle range is scanned again";
    // With more particles than offsets, the counted frame walks the offset list.
    for (int k = 0; k < 400; k++)
        Place(PT_DMND, 300 + k % 200, 300 + k / 200);
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), left);
    // Both electrodes still stand idle, so the -1 comes from the count alone, without a search.
    sim->etrdLife0Count = 0;
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), -1) << "no idle electrode counted";
}

TEST_F(ConductorTest, ElectrodeBeyondTheOffsetsIsFoundByTheFallbackScan)
{
    const int spark = SparkOn(PT_ETRD, X, Y, 1);
    for (int k = 0; k < 400; k++)
        Place(PT_DMND, 300 + k % 200, 300 + k / 200);
    // Too far away for the offset list. The first call scans and counts; the second walks the
    // list, finds nothing there and must scan after all instead of returning -1.
    const int far = Place(PT_ETRD, X + 100, Y);
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), far);
    EXPECT_EQ(Element_ETRD::NearestElectrode(sim, spark), far);
}

TEST_F(ConductorTest, CoilMakesNoLightningAtStrengthFourOrLess)
{
    for (int strength = 0; strength <= 4; strength++)
    {
        SetUp();
        const int spark = SparkOn(PT_TESC, X, Y);
        P(spark).tmp = strength;
        // At strength 5, eight tries at 1 in 7 would give about 229 bolts in 200 updates, so a
        // count of 0 is no accident.
        for (int k = 0; k < 200; k++)
        {
            P(spark).life = 3;
            Update(spark);
        }
        EXPECT_EQ(sim->elementCount[PT_LIGH], 0) << strength;
    }
}

TEST_F(ConductorTest, CoilStrengthIsCutTo300)
{
    const int spark = SparkOn(PT_TESC, X, Y);
    P(spark).tmp = 1000;
    Update(spark);
    EXPECT_EQ(P(spark).tmp, 300);
}

// Removes every LIGH in the 5 x 5 block around (X, Y); returns how many there were.
int ClearBolts(Simulation *sim)
{
    int bolts = 0;
    for (int y = ElectricityTest::Y - 2; y <= ElectricityTest::Y + 2; y++)
        for (int x = ElectricityTest::X - 2; x <= ElectricityTest::X + 2; x++)
            if (TYP(sim->pmap[y][x]) == PT_LIGH)
            {
                sim->KillPart(ID(sim->pmap[y][x]));
                bolts++;
            }
    return bolts;
}

TEST_F(ConductorTest, CoilLightningFrequency)
{
    // Strength 5: each of the eight tries fires with chance 1 in 7.
    const int spark = SparkOn(PT_TESC, X, Y);
    int bolts = 0;
    const int updates = 2000;
    for (int k = 0; k < updates; k++)
    {
        // Life, strength and temperature are all put back, so that every update starts from the
        // same coil; a bolt, for one, takes heat from it.
        P(spark).life = 3;
        P(spark).tmp = 5;
        P(spark).temp = 295.15f;
        Update(spark);
        // Bolts are removed after each update to free their pixels and to be counted once.
        bolts += ClearBolts(sim);
    }
    // The expected number is 2000 * 8 / 7 = 2285 in whole numbers, and a quarter either way gives
    // the bounds 1713 and 2856.
    EXPECT_GT(bolts, updates * 8 / 7 * 3 / 4);
    EXPECT_LT(bolts, updates * 8 / 7 * 5 / 4);
}

TEST_F(ConductorTest, CoilBoltIsBoundedAndAimedAwayFromTheCoil)
{
    // At full strength a try fires about once in 4506 and a bolt would live up to 63.
    const int spark = SparkOn(PT_TESC, X, Y);
    bool seen = false;
    for (int k = 0; k < 100000 && !seen; k++)
    {
        P(spark).life = 3;
        P(spark).tmp = 300;
        P(spark).temp = 295.15f;
        Update(spark);
        // Only the pixel straight above is examined, because the expected angle is known there;
        // bolts on other sides are just cleared.
        const int r = sim->pmap[Y - 2][X];
        if (TYP(r) == PT_LIGH)
        {
            // The reference points into the particle array, so the bolt has to be read before
            // ClearBolts removes it.
            const Particle &bolt = sim->parts[ID(r)];
            EXPECT_GE(bolt.life, 42);
            EXPECT_LE(bolt.life, 60);
            EXPECT_EQ(bolt.tmp2, 1);
            EXPECT_EQ(bolt.tmp, 180) << "straight up";
            // A bolt of life 50 from strength 300 has 50 * 300 * 0.4 = 6000 K.
            EXPECT_FLOAT_EQ(bolt.temp, float(bolt.life * 300) * 0.4f);
            // The coil pays with a fifth of its own temperature, here 59.03, and twice its
            // strength, 600.
            EXPECT_FLOAT_EQ(P(spark).temp, 295.15f - 0.2f * 295.15f - 600.0f);
            seen = true;
        }
        ClearBolts(sim);
    }
    EXPECT_TRUE(seen);
}

TEST_F(ConductorTest, IronSparkSplitsWaterRarely)
{
    const int spark = SparkOn(PT_IRON, X, Y);
    int water[8];
    int n = 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                water[n++] = Place(PT_WATR, X + dx, Y + dy);
    int oxygen = 0, hydrogen = 0;
    const int updates = 1000;
    for (int k = 0; k < updates; k++)
    {
        P(spark).life = 3;
        Update(spark);
        for (int w : water)
        {
            oxygen += P(w).type == PT_O2;
            hydrogen += P(w).type == PT_H2;
            // Split water is turned back at once, so each update again draws on eight waters.
            if (P(w).type != PT_WATR)
            {
                // Positions are floats; adding 0.5 before cutting off gives the nearest pixel,
                // which the type change needs.
                const int x = int(P(w).x + 0.5f), y = int(P(w).y + 0.5f);
                sim->ChangePartType(w, x, y, PT_WATR);
                P(w).life = 0;
            }
        }
    }
    // 8000 draws: 1 % oxygen, 2 % hydrogen.
    EXPECT_GT(oxygen, 40);
    // About 80 oxygen and 160 hydrogen are expected, with standard deviations near 9 and 12.
    EXPECT_LT(oxygen, 130);
    EXPECT_GT(hydrogen, 100);
    EXPECT_LT(hydrogen, 230);
}

TEST_F(ConductorTest, SparkGraphicsGlowsInHalfItsColour)
{
    Particle p{};
    p.type = PT_SPRK;
    int mode = PMODE_FLAT, a = 255, r = 255, g = 255, b = 128, fa = 0, fr = 0, fg = 0, fb = 0;
    // No simulation is passed, so the graphics function must manage with the particle and the
    // colour alone.
    EXPECT_EQ(sim->elements[PT_SPRK].Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 1);
    EXPECT_EQ(fa, 60);
    // Halving is done in whole numbers: 255 / 2 = 127 and 128 / 2 = 64.
    EXPECT_EQ(fr, 127);
    EXPECT_EQ(fg, 127);
    EXPECT_EQ(fb, 64);
    // The glow flag is added to the mode already set and does not replace it.
    EXPECT_EQ(mode, PMODE_FLAT | FIRE_SPARK);
}
} // namespace
