// The stick-figure engine on the real simulation: body heat, death, using the carried
// element, healing and neutrons, jets, the take-up of elements, the touch rules and the
// fighter controller. Figures are steered by their command bits as the game screen
// steers them, and stepped through their records' updates.
#include <gtest/gtest.h>

#include <algorithm>

#include "ElementUpdateFixture.h"
#include "simulation/elements/Element_STKM.h"

namespace
{
// Runs stick figures through single updates and compares the results with tables of exact values.
// A figure is two linked things: a particle holding life, temp and ctype, and a StickmanState
// record holding the carried element, the command bits, the frame counter and the legs. A test
// writes to both, runs the particle's update and reads both back. Table cases share one
// simulation, so those that place or kill particles empty the scene first and then make a new
// figure. Where a single contact matters, TouchPixel is called directly on a particle at (300,
// 300), far from the figure's own scan.
class StickFigureTest : public ElementUpdateTest
{
protected:
    // The first player's figure at (x, y), placed as the brush places it, carrying DUST.
    static int Player(int x, int y)
    {
        const int i = sim->CreatePart(-1, x, y, PT_STKM);
        EXPECT_GE(i, 0);
        // Set after creation so that every test starts from a known element; an update that takes
        // nothing up must leave DUST here.
        sim->player.element = PT_DUST;
        return i;
    }

    // Makes a fighter and leaves its record as creation set it up; tests that need a certain
    // carried element write it through FighterOf.
    static int Fighter(int x, int y)
    {
        const int i = sim->CreatePart(-1, x, y, PT_FIGH);
        EXPECT_GE(i, 0);
        return i;
    }

    // The fighter particle's tmp is the index of its record, so call this only while tmp still
    // holds the slot given at creation.
    static StickmanState &FighterOf(int i) { return sim->fighters[P(i).tmp]; }

    // A player record standing at (x, y) as the fighter controller sees it.
    static void PlayerRecordAt(StickmanState &figure, float x, float y)
    {
        // Only the record is filled in and no particle is made, so a test that uses this has to
        // clear the record itself afterwards.
        figure.spawned = 1;
        figure.legs[2] = x;
        figure.legs[3] = y;
    }

    // Counts over a square, not a circle, with both edges included: radius 2 looks at 5 x 5 = 25
    // pixels.
    static int CountType(int type, int x, int y, int radius)
    {
        int count = 0;
        for (int py = y - radius; py <= y + radius; py++)
            for (int px = x - radius; px <= x + radius; px++)
                count += TypeAt(px, py) == type;
        return count;
    }
};

// Three bands meet at 243 and just above 309.5. Below 243 the figure loses one life and stays
// cold, from 243 it warms by one degree an update, and from 309.6 on nothing changes. The pairs
// 242.9 / 243.0 and 309.5 / 309.6 pin the two edges.
TEST_F(StickFigureTest, BodyHeatFreezesOrWarmsTheFigure)
{
    struct Case
    {
        float temp;
        int life;
        float tempAfter;
    } cases[] = {
        {100.0f, 99, 100.0f},  {242.9f, 99, 242.9f},  {243.0f, 100, 244.0f}, {300.0f, 100, 301.0f},
        {309.5f, 100, 310.5f}, {309.6f, 100, 309.6f}, {350.0f, 100, 350.0f},
    };
    const int i = Player(100, 100);
    for (const Case &c : cases)
    {
        // One figure serves all cases, so life and temperature are both set again; otherwise the
        // life lost in a cold case would carry over into the next.
        P(i).life = 100;
        P(i).temp = c.temp;
        RunUpdate(i);
        EXPECT_EQ(P(i).life, c.life) << c.temp;
        EXPECT_FLOAT_EQ(P(i).temp, c.tempAfter) << c.temp;
    }
}

TEST_F(StickFigureTest, PressureKillsUnlessTheFigureCarriesAir)
{
    // 4.49 and 4.5 show that the limit itself already kills, and 200 shows that a figure carrying
    // air has no higher limit within reach of the table.
    struct Case
    {
        float pressure;
        int element;
        bool dies;
    } cases[] = {
        {4.49f, PT_DUST, false},
        {4.5f, PT_DUST, true},
        {4.5f, FIGURE_AIR, false},
        {200.0f, FIGURE_AIR, false},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        sim->player.element = c.element;
        SetPressure(100, 100, c.pressure);
        // The update returns 0 even when the figure dies of pressure, so death has to be read from
        // the particle's type and the record's spawned flag.
        EXPECT_EQ(RunUpdate(i), 0);
        EXPECT_EQ(P(i).type == 0, c.dies) << c.pressure << " carrying " << c.element;
        EXPECT_EQ(bool(sim->player.spawned), !c.dies);
    }
    // The last case leaves 200 in this cell, which is put back to zero by hand.
    SetPressure(100, 100, 0.0f);
}

TEST_F(StickFigureTest, DeathLeavesTheCarriedElementOnTheRing)
{
    const int i = Player(100, 100);
    sim->player.element = PT_DUST;
    P(i).life = 0;
    RunUpdate(i);
    EXPECT_EQ(P(i).type, 0);
    // The ring is the border of the 5 x 5 square around the figure: 25 pixels less the inner 9
    // gives 16. The counts at radius 1 and radius 4 then prove that none of the dust lies inside
    // or outside that border.
    EXPECT_EQ(CountType(PT_DUST, 100, 100, 2), 16);
    EXPECT_EQ(CountType(PT_DUST, 100, 100, 1), 0) << "nothing inside the ring";
    EXPECT_EQ(CountType(PT_DUST, 100, 100, 4), 16) << "nothing outside it";

    // Air raises the pressure instead.
    EmptyScene();
    const int j = Player(200, 100);
    sim->player.element = FIGURE_AIR;
    P(j).life = 0;
    RunUpdate(j);
    EXPECT_EQ(P(j).type, 0);
    EXPECT_EQ(CountType(PT_DUST, 200, 100, 3), 0);
    EXPECT_GT(sim->pressure[100 / CELL][200 / CELL], 0.0f);
}

// The frame counter goes up by one on an update that makes nothing and returns to 0 on one that
// does. Lightning also needs the counter to have reached 29: entering with 28 ends at 29 without a
// bolt, entering with 29 fires and ends at 0.
TEST_F(StickFigureTest, UsingTheElementResetsFramesOnlyWhenSomethingWasMade)
{
    struct Case
    {
        const char *what;
        int element;
        int frames;
        bool solidAhead, wallAhead;
        int framesAfter;
        int made; // type expected at the spawn pixel, 0 none
    } cases[] = {
        {"lightning too early", PT_LIGH, 28, false, false, 29, 0},
        {"lightning ready", PT_LIGH, 29, false, false, 0, PT_LIGH},
        {"dust", PT_DUST, 5, false, false, 0, PT_DUST},
        {"spark into a solid", PT_DUST, 5, true, false, 0, PT_SPRK},
        {"air", FIGURE_AIR, 5, false, false, 6, 0},
        {"creation refused", PT_DUST, 5, false, true, 6, 0},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        StickmanState &figure = sim->player;
        figure.element = c.element;
        figure.frames = c.frames;
        // Bit 0x8 is the command to use the element, while the side comes from the previous
        // command, so both have to be set before the update.
        figure.command = 0x8;
        figure.previousCommand = 0x2; // facing right: (103, 99) or (103, 97)
        if (c.solidAhead)
        {
            // The element may appear at either of two heights, so both pixels are filled; blocking
            // just one would let the result depend on chance.
            Place(PT_METL, 103, 99);
            Place(PT_METL, 103, 97);
        }
        if (c.wallAhead)
            SetWall(103 / CELL, 99 / CELL, WL_WALL), SetWall(103 / CELL, 97 / CELL, WL_WALL);
        RunUpdate(i);
        EXPECT_EQ(figure.frames, c.framesAfter) << c.what;
        int made = 0;
        for (int y : {97, 99})
        {
            // Some particles are entered in the photon map instead of pmap, so that map is read
            // when pmap is empty at the pixel.
            const int r = sim->pmap[y][103] ? sim->pmap[y][103] : sim->photons[y][103];
            // The METL placed as an obstacle is not something the figure made. When it is sparked
            // its type becomes PT_SPRK, which does count.
            if (TYP(r) && TYP(r) != PT_METL)
                made = TYP(r);
        }
        EXPECT_EQ(made, c.made) << c.what;
    }
}

// With no side bit in the previous command the element appears in the figure's own column, 4 or 6
// pixels up. The height varies between updates, which is why many trials are needed.
TEST_F(StickFigureTest, FigureThatNeverFacedASideUsesItsElementAboveItsHead)
{
    const int i = Player(100, 100);
    int seen4 = 0, seen6 = 0;
    for (int trial = 0; trial < 60; trial++)
    {
        sim->player.command = 0x8;
        RunUpdate(i);
        seen4 += TypeAt(100, 96) == PT_DUST;
        seen6 += TypeAt(100, 94) == PT_DUST;
        // Clears rows 94 to 96, which hold both possible pixels, so each trial starts empty and
        // the count below finds only dust that landed elsewhere.
        ClearAround(100, 95, 1);
        EXPECT_EQ(CountType(PT_DUST, 100, 100, 8), 0) << "only straight up the column";
    }
    // The two counts add up to the number of trials, so no use of the element was lost; the lower
    // bounds of 10 show that both heights really occur.
    EXPECT_EQ(seen4 + seen6, 60);
    EXPECT_GT(seen4, 10);
    EXPECT_GT(seen6, 10);
}

// A photon gets a speed of exactly 3 towards the facing side and no vertical speed. A figure that
// never faced a side fires from its own column, with the speed of one facing right.
TEST_F(StickFigureTest, FiredPhotonsFlyToTheFacingSideAndSomeVanish)
{
    struct Case
    {
        int facing, x;
        float vx;
    } cases[] = {{0x2, 103, 3.0f}, {0x1, 97, -3.0f}, {0x0, 100, 3.0f}};
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        int flying = 0;
        constexpr int trials = 300;
        for (int trial = 0; trial < trials; trial++)
        {
            StickmanState &figure = sim->player;
            // The element and both commands are written again before each shot, so no trial
            // depends on what the previous update left in the record.
            figure.element = PT_PHOT;
            figure.command = 0x8;
            figure.previousCommand = c.facing;
            RunUpdate(i);
            for (int y = 93; y <= 99; y++)
                if (const int r = sim->photons[y][c.x])
                {
                    EXPECT_EQ(P(ID(r)).vx, c.vx) << c.facing;
                    EXPECT_EQ(P(ID(r)).vy, 0.0f) << c.facing;
                    // Removed at once so that a later trial cannot count the same photon again.
                    sim->KillPart(ID(r));
                    flying++;
                }
        }
        // Of 300 shots about 200 should fly. The bounds of 150 and 250 are wide enough for chance
        // but still fail if all photons fly or if half of them vanish.
        EXPECT_GT(flying, trials / 2) << "about two in three fly";
        EXPECT_LT(flying, trials * 5 / 6);
    }
}

// A plant gives 5 life, capped at 100, and a figure at full life leaves it uneaten. Neutron damage
// grows as life falls: 100 loses 1 and 60 loses 21, which fits (102 - life) / 2. Above 100 another
// rule holds, as 101 drops to 90.
TEST_F(StickFigureTest, PlantsHealAndNeutronsHurt)
{
    struct Case
    {
        int neighbour, life, lifeAfter;
        bool eaten;
    } cases[] = {
        {PT_PLNT, 50, 55, true},    {PT_PLNT, 96, 100, true}, {PT_PLNT, 99, 100, true},
        {PT_PLNT, 100, 100, false}, {PT_NEUT, 100, 99, true}, {PT_NEUT, 101, 90, true},
        {PT_NEUT, 60, 39, true},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        const int n = Place(c.neighbour, 101, 99);
        P(i).life = c.life;
        RunUpdate(i);
        EXPECT_EQ(P(i).life, c.lifeAfter) << c.neighbour << " at " << c.life;
        EXPECT_EQ(P(n).type == 0, c.eaten) << c.neighbour << " at " << c.life;
        // Eating a plant leaves the carried element alone, so DUST is expected even in the cases
        // where the plant is gone.
        EXPECT_EQ(sim->player.element, c.neighbour == PT_NEUT ? PT_NEUT : PT_DUST) << "neutrons are taken up";
    }
}

TEST_F(StickFigureTest, JetsRefusePlasmaAndTwoSidesHalveTheSpeed)
{
    for (bool jets : {false, true})
    {
        EmptyScene();
        const int i = Player(100, 100);
        sim->player.jetsEnabled = jets;
        // Placed diagonally next to the figure so that the update's own scan finds it; with jets
        // on, the figure must not take plasma up.
        const int plasma = Place(PT_PLSM, 101, 101);
        P(plasma).temp = 4000.0f;
        RunUpdate(i);
        EXPECT_EQ(sim->player.element, jets ? PT_DUST : PT_PLSM) << jets;

        // Hot plasma under a foot hurts only a figure without jets.
        P(i).life = 100;
        const Particle &foot = P(Place(PT_PLSM, 300, 300));
        const_cast<Particle &>(foot).temp = 4000.0f;
        // Without jets the update above has made plasma the carried element, so DUST is put back
        // and both passes touch the foot particle under the same conditions.
        sim->player.element = PT_DUST;
        Element_STKM::TouchPixel(sim, &sim->player, i, 300, 300);
        EXPECT_EQ(P(i).life, jets ? 100 : 98) << jets;
    }

    sim->gravityMode = 1; // no gravity: the jets push against the motion
    // 0x3 holds both side bits at once. Only with jets does that brake, taking the speed from 2 to
    // 1; the other three combinations keep it, within 0.02.
    for (int command : {0x0, 0x3})
        for (bool jets : {false, true})
        {
            EmptyScene();
            const int i = Player(100, 100);
            sim->player.jetsEnabled = jets;
            sim->player.command = command;
            P(i).vx = 2.0f;
            RunUpdate(i);
            const float expected = jets && command == 0x3 ? 1.0f : 2.0f;
            EXPECT_NEAR(P(i).vx, expected, 0.02f) << "command " << command << " jets " << jets;
        }
}

// A ctype set from outside is a request that the update checks. A refused one, such as METL, a
// disabled element or plasma with jets, leaves DUST carried, and TESC is taken up as LIGH.
// Whatever the outcome, ctype then shows the carried element again.
TEST_F(StickFigureTest, CtypeIsTakenUpOnlyForEnabledCarryableElements)
{
    struct Case
    {
        int ctype;
        bool jets;
        bool disable;
        int element;
    } cases[] = {
        {PT_WATR, false, false, PT_WATR}, {PT_WATR, false, true, PT_DUST}, {PT_METL, false, false, PT_DUST},
        {PT_TESC, false, false, PT_LIGH}, {PT_PLSM, true, false, PT_DUST}, {PT_PLSM, false, false, PT_PLSM},
        {PT_LOLZ, false, false, PT_LOLZ}, {0, false, false, PT_DUST},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        sim->player.jetsEnabled = c.jets;
        // The Enabled flag belongs to the simulation's element table and not to the figure, so it
        // is restored from savedElements at the end of the case.
        sim->elements[c.ctype].Enabled = c.disable ? 0 : sim->elements[c.ctype].Enabled;
        P(i).ctype = c.ctype;
        RunUpdate(i);
        EXPECT_EQ(sim->player.element, c.element) << c.ctype;
        EXPECT_EQ(P(i).ctype, c.element) << "the carried element is written back";
        sim->elements[c.ctype].Enabled = savedElements[c.ctype].Enabled;
    }
}

// Calls the setter on a local record, with no particle involved. A refused type must leave the
// record as it was, which is why DUST is set first. Jets rule out plasma but not lightning.
TEST_F(StickFigureTest, SetFigureElementAcceptsAirAndCarryableElements)
{
    struct Case
    {
        int type;
        bool jets;
        int element;
    } cases[] = {
        {FIGURE_AIR, false, FIGURE_AIR}, {PT_PLSM, true, PT_DUST},  {PT_PLSM, false, PT_PLSM},
        {PT_TESC, false, PT_LIGH},       {PT_LIGH, true, PT_LIGH},  {PT_METL, false, PT_DUST},
        {PT_WATR, false, PT_WATR},       {PT_LOVE, false, PT_LOVE}, {0, false, PT_DUST},
    };
    for (const Case &c : cases)
    {
        StickmanState figure{};
        figure.element = PT_DUST;
        figure.jetsEnabled = c.jets;
        Element_STKM::SetFigureElement(sim, &figure, c.type);
        EXPECT_EQ(figure.element, c.element) << c.type << " jets " << c.jets;
    }
}

TEST_F(StickFigureTest, SparkDamageLiesIn32To52)
{
    const int i = Player(100, 100);
    const int spark = Place(PT_METL, 300, 300);
    sim->ChangePartType(spark, 300, 300, PT_SPRK);
    ASSERT_EQ(TypeAt(300, 300), PT_SPRK);
    // Both start outside the possible range so that the first trial replaces them.
    int lowest = 1000, highest = -1000;
    for (int trial = 0; trial < 400; trial++)
    {
        // Life starts far above any spark's damage, so the figure survives each trial and the
        // difference is the damage itself.
        P(i).life = 1000;
        Element_STKM::TouchPixel(sim, &sim->player, i, 300, 300);
        const int damage = 1000 - P(i).life;
        lowest = std::min(lowest, damage);
        highest = std::max(highest, damage);
    }
    EXPECT_GE(lowest, 32);
    EXPECT_LE(highest, 52);
    // The outer checks give the limits; these two make sure that the trials reach near both ends,
    // so a narrower range of damage would fail as well.
    EXPECT_LT(lowest, 36);
    EXPECT_GT(highest, 48);

    sim->player.element = PT_LIGH;
    P(i).life = 100;
    Element_STKM::TouchPixel(sim, &sim->player, i, 300, 300);
    EXPECT_EQ(P(i).life, 100) << "a figure carrying lightning is not hurt by sparks";
}

// One touch costs 5 life for acid and 1 for plutonium, the holes and the void remove the figure
// outright, and diamond is the harmless control.
TEST_F(StickFigureTest, DeadlyRadioactiveHolesAndVoids)
{
    struct Case
    {
        int type;
        int lifeAfter;
        bool removed;
    } cases[] = {
        {PT_ACID, 95, false}, {PT_PLUT, 99, false}, {PT_BHOL, 100, true},
        {PT_NBHL, 100, true}, {PT_VOID, 100, true}, {PT_DMND, 100, false},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Player(100, 100);
        const int q = Place(c.type, 300, 300);
        // Every type gets the same mild temperature, so that the life lost comes from what was
        // touched and not from its heat.
        P(q).temp = 295.0f;
        Element_STKM::TouchPixel(sim, &sim->player, i, 300, 300);
        EXPECT_EQ(P(i).type == 0, c.removed) << c.type;
        if (!c.removed)
        {
            EXPECT_EQ(P(i).life, c.lifeAfter) << c.type;
        }
    }
}

// Attacking needs both conditions, a target close enough and an element that harms. Acid at a
// squared distance of 596 attacks but at 601 does not, and dust or water never triggers an attack
// in the table, even in range.
TEST_F(StickFigureTest, FighterAttacksOnlyWhenNearAndArmed)
{
    struct Case
    {
        int element;
        int dx, dy; // target offset: 20, 14 is 596 squared, 24, 5 is 601
        bool attacks;
    } cases[] = {
        {PT_ACID, 20, 14, true}, {PT_ACID, 24, 5, false},  {PT_DUST, 20, 14, false},
        {PT_NEUT, 20, 14, true}, {PT_LIGH, 20, 14, true},  {PT_LAVA, 20, 14, true},
        {PT_LNTG, 20, 14, true}, {PT_WATR, 20, 14, false}, {FIGURE_AIR, 20, 14, false},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Fighter(100, 100);
        StickmanState &figure = FighterOf(i);
        figure.element = c.element;
        PlayerRecordAt(sim->player, 100.0f + c.dx, 100.0f + c.dy);
        RunUpdate(i);
        EXPECT_EQ(bool(figure.command & 0x8), c.attacks) << c.element << " at " << c.dx << "," << c.dy;
        EXPECT_EQ(figure.previousCommand, figure.command);
        // Set to 1 whenever a target was found, whether or not the fighter attacks it.
        EXPECT_EQ(P(i).tmp2, 1);
        if (!c.attacks && c.dx == 24)
        {
            EXPECT_TRUE(figure.command & 0x3) << "walks";
        }
        sim->player.spawned = 0;
    }
}

// The fighter at x = 100 compares distances: 40 against 150 is 60 against 50, so it goes right
// (0x2), while 60 against 150 is 40 against 50, so it goes left (0x1). tmp2 tells only that there
// is a target, not which player it is.
TEST_F(StickFigureTest, FighterChoosesTheNearerPlayerAndStandsWithoutOne)
{
    struct Case
    {
        bool first, second;
        float firstX, secondX;
        int command;
        int target;
    } cases[] = {
        {true, true, 50.0f, 150.0f, 0x1, 1}, // a tie: STKM, on the left
        {true, true, 40.0f, 150.0f, 0x2, 1},   {true, true, 60.0f, 150.0f, 0x1, 1},
        {false, true, 50.0f, 150.0f, 0x2, 1},  {true, false, 50.0f, 150.0f, 0x1, 1},
        {false, false, 50.0f, 150.0f, 0x0, 0},
    };
    for (const Case &c : cases)
    {
        EmptyScene();
        const int i = Fighter(100, 100);
        StickmanState &figure = FighterOf(i);
        figure.jetsEnabled = 1; // flies straight at the target
        // Starts from a command that no case expects, so a controller that left the old bits in
        // place would fail, above all in the case without players.
        figure.command = figure.previousCommand = 0x4;
        // Both records are wiped for each case; a player left spawned by the case before would
        // still be chased.
        sim->player = StickmanState{};
        sim->player2 = StickmanState{};
        if (c.first)
            PlayerRecordAt(sim->player, c.firstX, 100.0f);
        if (c.second)
            PlayerRecordAt(sim->player2, c.secondX, 100.0f);
        RunUpdate(i);
        EXPECT_EQ(figure.command, c.command) << c.first << c.second << " " << c.firstX;
        EXPECT_EQ(figure.previousCommand, c.command);
        EXPECT_EQ(P(i).tmp2, c.target);
    }
    sim->player = StickmanState{};
    sim->player2 = StickmanState{};
}

TEST_F(StickFigureTest, FighterWithoutARecordIsRemoved)
{
    const int i = Fighter(100, 100);
    // Slot 100 names no record, so the update removes the particle. Here it returns 1, unlike the
    // death by pressure, which returns 0.
    P(i).tmp = 100;
    EXPECT_EQ(RunUpdate(i), 1);
    EXPECT_EQ(P(i).type, 0);
}

TEST_F(StickFigureTest, FiguresTravelThroughPortalsWithTheirRecords)
{
    sim->CreatePart(-1, 100, 100, PT_PRTI);
    const int out = sim->CreatePart(-1, 300, 100, PT_PRTO);
    const int player = Player(102, 100); // the portal lies in its scan
    sim->player.element = PT_WATR;
    const int fighter = Fighter(98, 100);
    FighterOf(fighter).element = PT_ACID;
    const int slot = P(fighter).tmp;

    // The player goes first and so takes slot 0 of the portal's store; the fighter then finds slot
    // 1. The checks below depend on this order.
    RunUpdate(player);
    RunUpdate(fighter);
    EXPECT_EQ(P(player).type, 0);
    EXPECT_EQ(P(fighter).type, 0);
    EXPECT_EQ(sim->portalParts[3][0][0].type, PT_STKM) << "by touch, into direction 0";
    EXPECT_EQ(sim->portalParts[3][0][1].type, PT_FIGH);
    EXPECT_TRUE(sim->player.spawned) << "still spawned while inside";
    EXPECT_TRUE(sim->fighters[slot].spawned);
    EXPECT_EQ(sim->fighterCount, 1);
    // The mark tells a kept record from a new one: the fighter must come out with 42 in its legs,
    // while the player's legs are laid out afresh around the exit.
    sim->fighters[slot].legs[0] = 42.0f; // a mark on the stored fighter's own legs

    // The exit may need several updates to let both out, so it gets up to four and stops early
    // once both slots are empty.
    for (int k = 0; k < 4 && (sim->portalParts[3][0][0].type || sim->portalParts[3][0][1].type); k++)
        RunUpdate(out);
    ASSERT_EQ(sim->portalParts[3][0][0].type, 0);
    ASSERT_EQ(sim->portalParts[3][0][1].type, 0);
    int figures = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        const Particle &p = P(i);
        if (p.type == PT_STKM)
        {
            figures++;
            EXPECT_LE(std::abs(PixelOf(p.x) - 300), 1);
            EXPECT_EQ(sim->player.element, PT_WATR);
            // The first leg value is an x position one pixel left of the body, so it follows
            // wherever beside the portal the player came out.
            EXPECT_FLOAT_EQ(sim->player.legs[0], float(PixelOf(p.x) - 1)) << "fresh legs at the exit";
        }
        if (p.type == PT_FIGH)
        {
            figures++;
            EXPECT_EQ(p.tmp, slot) << "the fighter keeps its record";
            EXPECT_EQ(sim->fighters[slot].element, PT_ACID);
            EXPECT_EQ(sim->fighters[slot].legs[0], 42.0f);
        }
    }
    EXPECT_EQ(figures, 2);
    EXPECT_EQ(sim->fighterCount, 1);
    EXPECT_TRUE(sim->player.spawned);
}
} // namespace
