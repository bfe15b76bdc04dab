// Water and steam, switches, wire-world wire and wireless transmitters.
#include <gtest/gtest.h>

#include <string>

#include "simulation/elements/ElectricityFixture.h"

namespace
{
// Adds a counter for changes that come by chance. The tests compare its result with wide bounds
// around trials times chance, or with exactly zero where a change is forbidden.
class WaterAndSwitchesTest : public ElectricityTest
{
protected:
    // How often, in this many single updates, particle i turned from its type into
    // product; it is turned back after each hit.
    static int CountChanges(int i, int product, int trials)
    {
        // The starting type is read once, before the first update, because it is what every hit is
        // turned back into. Only the type is put back here, and a change into anything but product
        // is neither counted nor undone.
        const int type = P(i).type;
        int hits = 0;
        for (int k = 0; k < trials; k++)
        {
            Update(i);
            if (P(i).type == product)
            {
                hits++;
                // The particle has to stand at X, Y, since that is the position passed along with
                // its index.
                sim->ChangePartType(i, X, Y, type);
            }
        }
        return hits;
    }
};

// --- Water and steam ---

TEST_F(WaterAndSwitchesTest, WaterAndFireMadeFromWaterLeaveEachOtherAlone)
{
    // The ctype of water is what protects these fires. Without it one update would be enough to
    // put a fire out, as the next test shows, so 300 updates with both still burning prove that
    // the mark is honoured.
    const int water = Place(PT_WATR, X, Y);
    for (const int dx : {-1, 1})
        P(Place(PT_FIRE, X + dx, Y)).ctype = PT_WATR;
    for (int k = 0; k < 300; k++)
        EXPECT_EQ(Update(water), 0);
    EXPECT_EQ(TypeAt(X, Y), PT_WATR);
    EXPECT_EQ(TypeAt(X - 1, Y), PT_FIRE);
    EXPECT_EQ(TypeAt(X + 1, Y), PT_FIRE);
}

TEST_F(WaterAndSwitchesTest, WaterPutsOutOrdinaryFireAndSometimesGoesWithIt)
{
    int waterGone = 0;
    for (int k = 0; k < 3000; k++)
    {
        const int water = Place(PT_WATR, X, Y);
        Place(PT_FIRE, X + 1, Y);
        const int result = Update(water);
        EXPECT_EQ(TypeAt(X + 1, Y), 0);
        EXPECT_EQ(result, TypeAt(X, Y) == 0 ? 1 : 0);
        // The fire is always gone by now, so removing any surviving water leaves both cells empty
        // for the next round's pair.
        if (TypeAt(X, Y) == 0)
            waterGone++;
        else
            sim->KillPart(water);
    }
    EXPECT_GT(waterGone, 50); // 1 in 30: about 100
    EXPECT_LT(waterGone, 170);
}

TEST_F(WaterAndSwitchesTest, WaterTakesUpSaltAndSaltWaterAtTheirChances)
{
    const int water = Place(PT_WATR, X, Y);
    const int salt = Place(PT_SALT, X + 1, Y);
    int saltDissolved = 0;
    // CountChanges does not fit here because two particles can change in the same update. Both are
    // turned back each time, so all 5000 tries start from the same pair, and the water is plain
    // water again when the loop ends.
    const int bySalt = [&] {
        int hits = 0;
        for (int k = 0; k < 5000; k++)
        {
            Update(water);
            if (P(water).type == PT_SLTW)
            {
                hits++;
                sim->ChangePartType(water, X, Y, PT_WATR);
            }
            if (P(salt).type == PT_SLTW)
            {
                saltDissolved++;
                sim->ChangePartType(salt, X + 1, Y, PT_SALT);
            }
        }
        return hits;
    }();
    EXPECT_GT(bySalt, 60); // 1 in 50: about 100
    EXPECT_LT(bySalt, 150);
    // The bounds are in whole numbers: with 100 hits the salt must have dissolved more than 16 and
    // fewer than 66 times, around an expected 33.
    EXPECT_GT(saltDissolved, bySalt / 6); // a third of those
    EXPECT_LT(saltDissolved, bySalt * 2 / 3);

    // The same neighbour now serves as salt water. At 1 in 2000 it takes 40000 updates to expect
    // even 20 hits.
    sim->ChangePartType(salt, X + 1, Y, PT_SLTW);
    const int bySaltWater = CountChanges(water, PT_SLTW, 40000);
    EXPECT_GT(bySaltWater, 5); // 1 in 2000: about 20
    EXPECT_LT(bySaltWater, 45);
}

TEST_F(WaterAndSwitchesTest, RubidiumLightsWaterAndSteamOnlyUnderTheirOwnConditions)
{
    struct Case
    {
        int type;
        bool legacy;
        float temperature;
        bool lit;
    };
    // Water needs warmth to be lit, with the limit between 280 and 290, but in legacy mode its
    // temperature does not matter. Steam is the other way round: it is never lit in legacy mode,
    // and otherwise needs warmth too.
    for (const Case c : {Case{PT_WATR, false, 290.0f, true}, Case{PT_WATR, false, 280.0f, false},
                         Case{PT_WATR, true, 280.0f, true}, Case{PT_WTRV, false, 400.0f, true},
                         Case{PT_WTRV, true, 400.0f, false}, Case{PT_WTRV, false, 280.0f, false}})
    {
        SCOPED_TRACE(std::string(sim->elements[c.type].Name) + (c.legacy ? " legacy " : " ") +
                     std::to_string(c.temperature));
        sim->Clear();
        sim->legacyEnable = c.legacy;
        const int i = Place(c.type, X, Y);
        P(i).temp = c.temperature;
        Place(PT_RBDM, X, Y + 1);
        const int lit = CountChanges(i, PT_FIRE, 2000);
        if (c.lit)
        {
            EXPECT_GT(lit, 5); // 1 in 100: about 20
        }
        else
        {
            // Zero is a firm result: at 1 in 100, a run of 2000 updates without a single hit would
            // come up about twice in a billion.
            EXPECT_EQ(lit, 0);
        }
    }
}

TEST_F(WaterAndSwitchesTest, WaterLitByRubidiumIsFireOfWater)
{
    const int water = Place(PT_WATR, X, Y);
    P(water).temp = 300.0f;
    Place(PT_RBDM, X, Y + 1);
    // The loop stops at the first change, so ctype and life are read as the lighting left them.
    // The ctype is the same mark that keeps water and such fire from harming each other.
    for (int k = 0; k < 2000 && P(water).type == PT_WATR; k++)
        Update(water);
    ASSERT_EQ(P(water).type, PT_FIRE);
    EXPECT_EQ(P(water).ctype, PT_WATR);
    EXPECT_EQ(P(water).life, 4);
}

TEST_F(WaterAndSwitchesTest, OnlySteamCarryingFireCools)
{
    for (const int ctype : {0, PT_FIRE})
    {
        sim->Clear();
        const int steam = Place(PT_WTRV, X, Y);
        P(steam).temp = 2000.0f;
        P(steam).ctype = ctype;
        Update(steam);
        // One update takes a thousandth off, 2000 to 1998, and only when ctype is fire. Plain
        // steam must keep its heat exactly.
        EXPECT_FLOAT_EQ(P(steam).temp, ctype ? 2000.0f * 0.999f : 2000.0f) << "ctype " << ctype;
    }
}

TEST_F(WaterAndSwitchesTest, CooledSteamCondensesIntoDistilledWaterOrRime)
{
    for (const auto &[temperature, product] : {std::pair{300.0f, PT_DSTW}, std::pair{250.0f, PT_RIME}})
    {
        sim->Clear();
        P(Place(PT_WTRV, X, Y)).temp = temperature;
        // A whole frame is stepped here instead of a single Update, because the change of state
        // with temperature is expected from the frame as a whole.
        StepFrame();
        EXPECT_EQ(TypeAt(X, Y), product) << temperature;
    }
}

// --- Switches ---

TEST_F(WaterAndSwitchesTest, SwitchesCountTowardsOnAndOff)
{
    struct Case
    {
        int life, steps, expected;
    };
    // A life of 10 is on and 0 is off, and both are resting points. Values above 10 count down to
    // on, so 14 reaches 10 after four steps and stays there; values below 10 count down to off, so
    // 9 needs nine steps.
    for (const Case c : {Case{10, 5, 10}, Case{14, 3, 11}, Case{14, 4, 10}, Case{14, 6, 10}, Case{9, 8, 1},
                         Case{9, 9, 0}, Case{9, 12, 0}, Case{0, 3, 0}})
    {
        sim->Clear();
        const int i = Place(PT_SWCH, X, Y);
        P(i).life = c.life;
        for (int k = 0; k < c.steps; k++)
            Update(i);
        EXPECT_EQ(P(i).life, c.expected) << "from " << c.life << " after " << c.steps;
    }
}

TEST_F(WaterAndSwitchesTest, AnOnSwitchIsSparkedOnlyBySparksOfOtherConductors)
{
    for (const int source : {PT_METL, PT_PSCN, PT_NSCN, PT_TTAN})
    {
        sim->Clear();
        const int i = Place(PT_SWCH, X, Y);
        P(i).life = 10;
        SparkOn(source, X + 2, Y);
        Update(i);
        // Sparks on PSCN and NSCN must leave the switch a switch. Any other source here turns it
        // into a spark that keeps the switch in ctype.
        const bool sparked = source != PT_PSCN && source != PT_NSCN;
        EXPECT_EQ(P(i).type, sparked ? PT_SPRK : PT_SWCH) << sim->elements[source].Name;
        if (sparked)
        {
            EXPECT_EQ(P(i).ctype, PT_SWCH);
            EXPECT_EQ(P(i).life, 4);
        }
    }
}

TEST_F(WaterAndSwitchesTest, SwitchesPassTheirStateUnlessInsulated)
{
    struct Case
    {
        int neighbourLife, ownLife;
        bool insulated;
        int expected;
    };
    // An off switch copies the life of a neighbour at 10 or more, so 12 gives 12 and not 10. An on
    // switch beside one that is going off does not copy the 5 but starts its own countdown at 9.
    // Insulation in the cell between them stops both.
    for (const Case c : {Case{10, 0, false, 10}, Case{12, 0, false, 12}, Case{10, 0, true, 0},
                         Case{5, 10, false, 9}, Case{5, 10, true, 10}})
    {
        sim->Clear();
        const int i = Place(PT_SWCH, X, Y);
        P(i).life = c.ownLife;
        P(Place(PT_SWCH, X + 2, Y)).life = c.neighbourLife;
        if (c.insulated)
            Place(PT_INSL, X + 1, Y);
        Update(i);
        EXPECT_EQ(P(i).life, c.expected) << c.neighbourLife << " beside " << c.ownLife
                                         << (c.insulated ? " insulated" : "");
    }
}

TEST_F(WaterAndSwitchesTest, RedBeamsToggleASwitchWhoseUpperDiagonalsAreEmpty)
{
    struct Case
    {
        int life;
        bool diagonalTaken;
        int expected;
    };
    // An on switch drops to 9 and so starts to go off. One at 6 or 0 jumps to 14, from where it
    // counts down to on. At 7 the beams do nothing and the result of 6 is the ordinary countdown.
    // With a diagonal taken, 10 and 0 stay as they are.
    for (const Case c : {Case{10, false, 9}, Case{10, true, 10}, Case{7, false, 6}, Case{6, false, 14},
                         Case{0, false, 14}, Case{0, true, 0}})
    {
        sim->Clear();
        const int i = Place(PT_SWCH, X, Y);
        P(i).life = c.life;
        P(Place(PT_BRAY, X, Y - 1)).tmp = 2;
        P(Place(PT_BRAY, X - 1, Y)).tmp = 2;
        if (c.diagonalTaken)
            Place(PT_DMND, X + 1, Y - 1);
        Update(i);
        EXPECT_EQ(P(i).life, c.expected) << c.life << (c.diagonalTaken ? " diagonal taken" : "");
    }
}

// --- Wire-world wire ---

TEST_F(WaterAndSwitchesTest, WireBecomesAHeadBesideOneOrTwoHeads)
{
    // The first entries of this list are used, so with three heads, for example, the whole row
    // above the wire is taken.
    static constexpr int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int heads = 0; heads <= 4; heads++)
    {
        sim->Clear();
        const int i = Place(PT_WIRE, X, Y);
        for (int k = 0; k < heads; k++)
            P(Place(PT_WIRE, X + around[k][0], Y + around[k][1])).tmp = 1;
        Update(i);
        // The present state is in tmp and the next one goes to ctype, 1 for a head. Keeping them
        // apart lets every wire judge its neighbours by the same generation, whatever the order of
        // updates.
        EXPECT_EQ(P(i).ctype, heads == 1 || heads == 2 ? 1 : 0) << heads << " heads";
    }
}

TEST_F(WaterAndSwitchesTest, HeadsBecomeTailsAndTailsWire)
{
    for (const auto &[state, next] : {std::pair{1, 2}, std::pair{2, 0}})
    {
        sim->Clear();
        const int i = Place(PT_WIRE, X, Y);
        P(i).tmp = state;
        // The neighbouring head is there to show that it has no say: a head still becomes a tail,
        // and a tail still becomes plain wire and not a head.
        P(Place(PT_WIRE, X + 1, Y)).tmp = 1;
        Update(i);
        EXPECT_EQ(P(i).ctype, next) << state;
    }
}

TEST_F(WaterAndSwitchesTest, AHeadSparksATouchingNscnEveryStep)
{
    const int wire = Place(PT_WIRE, X, Y);
    const int nscn = Place(PT_NSCN, X + 1, Y);
    for (int step = 0; step < 3; step++)
    {
        P(wire).tmp = 1;
        Update(wire);
        EXPECT_EQ(P(nscn).type, PT_SPRK) << step;
        // The NSCN is put back with its life cleared as well, so the next step finds it as it was
        // at first and tests the wire alone, not a count left by the last spark.
        sim->ChangePartType(nscn, X + 1, Y, PT_NSCN);
        P(nscn).life = 0;
    }
}

TEST_F(WaterAndSwitchesTest, AnElectronRunsRoundAWireLoop)
{
    // A 10 by 6 ring with its corners cut (a square corner would split the electron),
    // with a head and its tail behind it.
    for (int x = 200; x < 210; x++)
        for (int y = 200; y < 206; y++)
        {
            const bool edgeX = x == 200 || x == 209, edgeY = y == 200 || y == 205;
            // Exactly one of the two must hold: both together is a corner and neither is the
            // inside. That leaves 24 wires.
            if (edgeX != edgeY)
                Place(PT_WIRE, x, y);
        }
    // The tail gives the electron its direction. It cannot become a head next, so only the wire at
    // greater x can. The states go into ctype, which a frame takes up as the present state.
    At(204, 200).ctype = 1;
    At(203, 200).ctype = 2;
    // At a cell a frame, 40 frames are one full round of 24 cells and about 16 more, so the
    // electron passes all four cut corners and does not end where it began.
    for (int frame = 1; frame <= 40; frame++)
    {
        StepFrame();
        int heads = 0, tails = 0;
        for (int x = 200; x < 210; x++)
            for (int y = 200; y < 206; y++)
                if (TypeAt(x, y) == PT_WIRE)
                {
                    heads += At(x, y).ctype == 1;
                    tails += At(x, y).ctype == 2;
                }
        ASSERT_EQ(heads, 1) << "frame " << frame;
        ASSERT_EQ(tails, 1) << "frame " << frame;
    }
    EXPECT_NE(At(204, 200).ctype, 1); // it has moved on
}

// --- Wireless ---

TEST_F(WaterAndSwitchesTest, WirelessChannelsFollowTheTemperature)
{
    struct Case
    {
        float temperature;
        int channel;
    };
    // The rows fit (temperature - 73.15) / 100 + 1, cut to a whole number: 295.15 gives 3.22 and
    // so channel 3, 73 gives just under 1 and so channel 0, and 10000 gives channel 100.
    for (const Case c : {Case{295.15f, 3}, Case{273.15f, 3}, Case{200.0f, 2}, Case{10000.0f, 100},
                         Case{73.0f, 0}, Case{0.0f, 0}, Case{1100.0f, 11}})
    {
        sim->Clear();
        const int i = Place(PT_WIFI, X, Y);
        P(i).temp = c.temperature;
        Update(i);
        EXPECT_EQ(P(i).tmp, c.channel) << c.temperature;
    }
}

TEST_F(WaterAndSwitchesTest, AChannelSetInOneFrameIsReadInTheNextAndClearInTheOneAfter)
{
    Place(PT_WIFI, X, Y);
    const int spark = SparkOn(PT_METL, X + 1, Y, 4);
    Place(PT_WIFI, 400, Y);
    const int receiver = Place(PT_NSCN, 401, Y);

    StepFrame();
    // Index 1 of a channel collects what is sent during this frame, and index 0 is what receivers
    // read. The receiver must therefore still be unlit here.
    EXPECT_EQ(sim->wireless[3][1], 1);
    EXPECT_EQ(sim->wirelessActive, 2);
    EXPECT_EQ(P(receiver).type, PT_NSCN);
    // Without its spark the transmitter sends nothing in the second frame, so the third can show
    // the channel going clear by itself.
    sim->KillPart(spark);

    StepFrame();
    EXPECT_EQ(sim->wireless[3][0], 1);
    EXPECT_EQ(P(receiver).type, PT_SPRK);
    EXPECT_EQ(P(receiver).ctype, PT_NSCN);

    StepFrame();
    EXPECT_EQ(sim->wireless[3][0], 0);
    EXPECT_EQ(sim->wireless[3][1], 0);
}

TEST_F(WaterAndSwitchesTest, NscnSparksAndFreshSparksDoNotTransmit)
{
    Place(PT_WIFI, X, Y);
    // Each spark differs in one respect from the one that transmitted in the test before: this one
    // sits on NSCN, and the next is on metal but is made with 2 in place of 4.
    SparkOn(PT_NSCN, X + 1, Y, 4);
    SparkOn(PT_METL, X - 1, Y, 2);
    Update(ID(sim->pmap[Y][X]));
    EXPECT_EQ(sim->wireless[3][1], 0);
    EXPECT_EQ(sim->wirelessActive, 0);
}
} // namespace
