/*
 * Checks where particles may go: the table of move answers, the run-time decisions of EvaluateMove
 * that build on it, the walls, the lookup between two particles, and the flood that levels
 * liquids. Most tests use the fixture's shared simulation, with its own plain element records, and
 * place particles or set a wall, pressure or life before asking for an answer. One test builds a
 * fresh simulation to check the built-in records. The liquid tests compare the flood with a small
 * recursive version and then run it on a body too deep for recursion.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "simulation/MoveTestFixture.h"
#include "simulation/PlacedParticles.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class MovementRulesTest : public MoveTest
{
};

// The answers are 0 for blocked, 1 for entering or displacing, 2 for sharing or passing through,
// and 3 for a pair that the table leaves to the state of the target at run time.
struct MoveCase
{
    int mover;
    int target;
    int expected;
    const char *decidedBy;
};

TEST_F(MovementRulesTest, MoveTableEntriesComeFromTheStepThatDecidesThem)
{
    const MoveCase cases[] = {
        {PT_NONE, PT_DUST, 0, "type 0 never moves"},
        {PT_DUST, PT_NONE, 1, "any type enters an empty pixel"},
        {PT_SAND, PT_WATR, 1, "the heavier displaces the lighter"},
        {PT_WATR, PT_SAND, 0, "the lighter is blocked"},
        {PT_DUST, PT_DUST, 0, "equal weights block: a type never displaces its own kind"},
        {PT_SAND, PT_GEL, 0, "GEL is never displaced"},
        {PT_PHOT, PT_NONE, 1, "light into an empty pixel stays 1"},
        {PT_PHOT, PT_METL, 0, "light is lighter than matter"},
        {PT_PHOT, PT_WATR, 2, "light passes transparent types"},
        {PT_PHOT, PT_ELEC, 2, "energy passes energy"},
        {PT_PHOT, PT_INVIS, 2, "the light list overrides the INVIS rule"},
        {PT_NEUT, PT_GLAS, 2, "neutrons pass PROP_NEUTPASS"},
        {PT_NEUT, PT_PLUT, 1, "neutrons displace PROP_NEUTPENETRATE"},
        {PT_NEUT, PT_COAL, 1, "neutrons enter PROP_NEUTABSORB"},
        {PT_PLUT, PT_NEUT, 0, "penetrable matter does not displace neutrons"},
        {PT_DUST, PT_NEUT, 1, "other matter displaces neutrons by weight"},
        {PT_STKM, PT_WATR, 2, "figures walk through liquids"},
        {PT_STKM2, PT_GAS, 2, "figures walk through gases"},
        {PT_FIGH, PT_SPAWN, 2, "figures walk through spawn points"},
        {PT_STKM, PT_NONE, 2, "figures share empty pixels"},
        {PT_STKM, PT_METL, 0, "figures are blocked by solids"},
        {PT_SPRK, PT_NONE, 0, "sparks never move"},
        {PT_METL, PT_BHOL, 1, "holes swallow even heavier movers"},
        {PT_DUST, PT_STKM, 0, "nothing enters a figure"},
        {PT_DUST, PT_INVIS, 3, "INVIS is decided by pressure"},
        {PT_DUST, PT_VOID, 3, "VOID is decided by its ctype"},
        {PT_DUST, PT_PVOD, 3, "PVOD is decided by its state"},
        {PT_DEST, PT_CNCT, 0, "nothing displaces concrete"},
        {PT_EMBR, PT_NONE, 1, "embers enter empty pixels"},
        {PT_EMBR, PT_DUST, 0, "embers displace nothing"},
        {PT_DEST, PT_EMBR, 0, "nothing displaces embers"},
        {PT_EMBR, PT_EMBR, 2, "embers share with embers"},
        {PT_PHOT, PT_VIBR, 1, "energy is absorbed by VIBR"},
        {PT_DUST, PT_SAWD, 0, "powders do not displace sawdust"},
        {PT_WATR, PT_SAWD, 1, "liquids displace sawdust by weight"},
        {PT_PROT, PT_NONE, 2, "protons pass empty pixels"},
        {PT_PROT, PT_METL, 2, "protons pass matter"},
        {PT_GRVT, PT_DMND, 0, "gravitons stop at diamond"},
        {PT_PROT, PT_INSL, 0, "protons stop at insulator"},
        {PT_DEST, PT_DMND, 0, "fixed pair: DEST never takes DMND"},
        {PT_NEUT, PT_INVIS, 2, "fixed pair: neutrons pass INVIS"},
        {PT_PHOT, PT_LCRY, 3, "fixed pair: LCRY decides light by its state"},
        {PT_ELEC, PT_DEUT, 1, "fixed pair: electrons enter DEUT"},
        {PT_ANAR, PT_WHOL, 1, "fixed pair: ANAR enters WHOL"},
        {PT_TRON, PT_SWCH, 3, "fixed pair: SWCH decides TRON by its state"},
    };
    // Entries are read straight from the table, so a 3 is compared as it stands and no particle
    // has to be placed.
    for (const MoveCase &c : cases)
        EXPECT_EQ(sim->can_move[c.mover][c.target], c.expected)
            << sim->elements[c.mover].Name << " into " << sim->elements[c.target].Name << ": " << c.decidedBy;
}

TEST(MoveTableOfTheElementTable, LightAndMatterMoveAsTheirRecordsSay)
{
    // A simulation of its own is needed here because the fixture replaces the element records of
    // the shared one.
    const auto fresh = std::make_unique<Simulation>();
    const MoveCase cases[] = {
        {PT_PHOT, PT_NONE, 1, "light into an empty pixel"},
        {PT_PHOT, PT_METL, 0, "light off metal"},
        {PT_PHOT, PT_WATR, 2, "light through water"},
        {PT_PHOT, PT_GLAS, 2, "light through glass"},
        {PT_PHOT, PT_ELEC, 2, "light through electrons"},
        {PT_SAND, PT_WATR, 1, "sand sinks in water"},
        {PT_WATR, PT_SAND, 0, "water does not lift sand"},
        {PT_WATR, PT_WATR, 0, "water does not swap water"},
        {PT_NEUT, PT_WATR, 2, "neutrons pass water"},
        {PT_STKM, PT_WATR, 2, "figures wade through water"},
        {PT_DUST, PT_BHOL, 1, "holes swallow dust"},
        {PT_SPRK, PT_WATR, 0, "sparks stay"},
    };
    for (const MoveCase &c : cases)
        EXPECT_EQ(fresh->can_move[c.mover][c.target], c.expected)
            << fresh->elements[c.mover].Name << " into " << fresh->elements[c.target].Name << ": "
            << c.decidedBy;
}

TEST_F(MovementRulesTest, EvaluateMoveReportsTheOccupantsRealType)
{
    const int i = PlaceParticle(*sim, PT_WATR, 100, 100);
    // A stale map byte: the particle itself has become OIL.
    sim->parts[i].type = PT_OIL;
    unsigned r = 0;
    // The answer and the reported occupant both follow the particle's own type, while the map
    // still says water. For an empty pixel the report is 0.
    EXPECT_EQ(sim->EvaluateMove(PT_SAND, 100, 100, &r), 1);
    EXPECT_EQ(r, unsigned(PMAP(i, PT_OIL)));
    EXPECT_EQ(sim->EvaluateMove(PT_SAND, 101, 100, &r), 1);
    EXPECT_EQ(r, 0u);
    // PT_NUM is one past the last type and is refused even for an empty pixel. The report pointer
    // may be null when the caller has no use for the occupant.
    EXPECT_EQ(sim->EvaluateMove(PT_NUM, 101, 100, nullptr), 0);
}

TEST_F(MovementRulesTest, InvisOpensOnlyBeyondItsPressureThreshold)
{
    const int i = PlaceParticle(*sim, PT_INVIS, 200, 200);
    struct
    {
        int tmp;
        float pressure;
        // The size of the pressure counts, not its sign, and it must be strictly above the
        // threshold. A positive tmp is the threshold itself, so 10 stays shut at 9.9 and opens at
        // 10.5, while 0 and -3 both behave as a threshold of 4.
        int expected;
    } cases[] = {{0, 4.0f, 0},  {0, 4.01f, 2},  {0, -4.0f, 0}, {0, -4.01f, 2},
                 {10, 9.9f, 0}, {10, 10.5f, 2}, {-3, 4.5f, 2}, {-3, 3.5f, 0}};
    for (const auto &c : cases)
    {
        sim->parts[i].tmp = c.tmp;
        sim->pressure[200 / CELL][200 / CELL] = c.pressure;
        EXPECT_EQ(sim->EvaluateMove(PT_DUST, 200, 200, nullptr), c.expected)
            << "tmp " << c.tmp << " pressure " << c.pressure;
    }
}

TEST_F(MovementRulesTest, VoidSwallowsByCtypeAndTmp)
{
    const int i = PlaceParticle(*sim, PT_VOID, 50, 50);
    struct
    {
        // A ctype of 0 takes in the water it is tried with. Otherwise only the named type is
        // taken, unless the lowest bit of tmp turns the choice round: tmp 3 has that bit set, so a
        // DUST filter lets water in just as tmp 1 does.
        int ctype, tmp, mover, expected;
    } cases[] = {
        {0, 0, PT_WATR, 1},       {PT_DUST, 0, PT_DUST, 1}, {PT_DUST, 0, PT_WATR, 0},
        {PT_DUST, 1, PT_DUST, 0}, {PT_DUST, 1, PT_WATR, 1}, {PT_DUST, 3, PT_WATR, 1},
    };
    for (const auto &c : cases)
    {
        sim->parts[i].ctype = c.ctype;
        sim->parts[i].tmp = c.tmp;
        EXPECT_EQ(sim->EvaluateMove(c.mover, 50, 50, nullptr), c.expected)
            << "ctype " << c.ctype << " tmp " << c.tmp << " mover " << c.mover;
    }

    // PVOD acts as VOID only while powered (life 10).
    const int p = PlaceParticle(*sim, PT_PVOD, 60, 50);
    // A life of 9 is one short of powered, so nothing enters although the ctype would allow it. At
    // 10 the ctype filter applies, which then refuses water and takes dust.
    sim->parts[p].life = 9;
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 60, 50, nullptr), 0);
    sim->parts[p].life = 10;
    sim->parts[p].ctype = PT_DUST;
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 60, 50, nullptr), 0);
    EXPECT_EQ(sim->EvaluateMove(PT_DUST, 60, 50, nullptr), 1);
}

TEST_F(MovementRulesTest, StateTargetsDecideTheirOwnMovers)
{
    const int lcry = PlaceParticle(*sim, PT_LCRY, 10, 10);
    const int gpmp = PlaceParticle(*sim, PT_GPMP, 12, 10);
    const int swch = PlaceParticle(*sim, PT_SWCH, 14, 10);
    struct
    {
        // The field is the value written to the target's life, and x is the column the target
        // stands in on row 10. Each target is tried on both sides of its limit: LCRY passes light
        // at 6 but not at 5, GPMP at 9 but not at 10, and SWCH passes TRON at 10 but not at 9.
        int index, field, mover, x, expected;
    } cases[] = {
        {lcry, 6, PT_PHOT, 10, 2},  {lcry, 5, PT_PHOT, 10, 0},  {gpmp, 9, PT_PHOT, 12, 2},
        {gpmp, 10, PT_PHOT, 12, 0}, {swch, 10, PT_TRON, 14, 2}, {swch, 9, PT_TRON, 14, 0},
    };
    for (const auto &c : cases)
    {
        sim->parts[c.index].life = c.field;
        EXPECT_EQ(sim->EvaluateMove(c.mover, c.x, 10, nullptr), c.expected)
            << "life " << c.field << " at x " << c.x;
    }
    // A script-written 3 that no target rule covers stays 3.
    sim->can_move[PT_DUST][PT_LCRY] = 3;
    EXPECT_EQ(sim->EvaluateMove(PT_DUST, 10, 10, nullptr), 3);
    // The fixture does not restore the move table between tests, so it is rebuilt here to drop the
    // entry written by hand above.
    sim->InitMoveTable();
}

TEST_F(MovementRulesTest, WallsKeepOutTheKindsTheyBlock)
{
    struct
    {
        int wall;
        int type;
        int blocks;
    } cases[] = {
        {WL_WALL, PT_PHOT, 1},        {WL_WALLELEC, PT_DUST, 1},    {WL_ALLOWAIR, PT_GAS, 1},
        {WL_EWALL, PT_DUST, 1},       {WL_ALLOWLIQUID, PT_WATR, 0}, {WL_ALLOWLIQUID, PT_DUST, 1},
        {WL_ALLOWPOWDER, PT_DUST, 0}, {WL_ALLOWPOWDER, PT_WATR, 1}, {WL_ALLOWGAS, PT_GAS, 0},
        {WL_ALLOWGAS, PT_WATR, 1},    {WL_ALLOWENERGY, PT_PHOT, 0}, {WL_ALLOWENERGY, PT_DUST, 1},
        {WL_FAN, PT_DUST, 0},         {WL_STREAM, PT_WATR, 0},      {WL_DETECT, PT_GAS, 0},
    };
    for (const auto &c : cases)
    {
        // Walls cover whole cells. With CELL 4, the pixel (301, 302) falls in cell 75 on both
        // axes, the same one as 300, so the wall set here applies to it. The pixel is empty, so
        // without a block the answer is 1 for every mover tried.
        sim->wallMap[300 / CELL][300 / CELL] = c.wall;
        EXPECT_EQ(sim->WallBlocks(301, 302, c.type), c.blocks) << "wall " << c.wall << " type " << c.type;
        EXPECT_EQ(sim->EvaluateMove(c.type, 301, 302, nullptr), c.blocks ? 0 : 1)
            << "wall " << c.wall << " type " << c.type;
    }
    // A powered E-wall opens.
    sim->wallMap[300 / CELL][300 / CELL] = WL_EWALL;
    // Any type tried before would still find the wall cell filled; it is the electricity in the
    // same cell that changes the answer.
    sim->electricityMap[300 / CELL][300 / CELL] = 5;
    EXPECT_EQ(sim->WallBlocks(300, 300, PT_DUST), 0);
}

TEST_F(MovementRulesTest, UnpoweredEholeLetsNonSolidsPileUp)
{
    sim->wallMap[20][20] = WL_EHOLE;
    PlaceParticle(*sim, PT_DUST, 81, 81);
    PlaceParticle(*sim, PT_METL, 82, 81);
    // A liquid shares the pixel of a powder and of an empty pixel ...
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 81, 81, nullptr), 2);
    // Cell 20 spans the pixels 80 to 83, so all the positions used here lie under the same wall.
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 80, 81, nullptr), 2);
    // ... but a solid target keeps the table's answer, and so does a solid mover.
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 82, 81, nullptr), 0);
    EXPECT_EQ(sim->EvaluateMove(PT_METL, 80, 81, nullptr), 1);
    // With power on, the sharing stops and the table decides again: water is lighter than dust, so
    // it is blocked.
    sim->electricityMap[20][20] = 1;
    EXPECT_EQ(sim->EvaluateMove(PT_WATR, 81, 81, nullptr), 0);
}

TEST_F(MovementRulesTest, TronEntersSwitchBeforeTheWallTest)
{
    const int swch = PlaceParticle(*sim, PT_SWCH, 40, 40);
    sim->wallMap[10][10] = WL_WALL;
    sim->parts[swch].life = 10;
    // The pixel is in wall cell 10, which would keep everything out. TRON still gets 2 because the
    // switch is asked first, while dust has no such shortcut and meets the wall.
    EXPECT_EQ(sim->EvaluateMove(PT_TRON, 40, 40, nullptr), 2);
    EXPECT_EQ(sim->EvaluateMove(PT_DUST, 40, 40, nullptr), 0);
}

TEST_F(MovementRulesTest, EvaluateMoveCheckedRefusesPixelsOutsideTheArea)
{
    const struct
    {
        int x, y;
    } outside[] = {{1600, 10}, {-1, 10}, {10, 900}, {10, -1}};
    for (const auto &p : outside)
    {
        // The marker value must survive a refusal, which shows that the report is left unwritten
        // for a pixel outside the area. The points tried are the first ones beyond each edge.
        unsigned r = 0xDEADBEEF;
        EXPECT_EQ(sim->EvaluateMoveChecked(PT_DUST, p.x, p.y, &r), 0) << p.x << "," << p.y;
        EXPECT_EQ(r, 0xDEADBEEF) << p.x << "," << p.y;
    }
    unsigned r = 0xDEADBEEF;
    // This is the last pixel inside the area, so it goes through to the normal answer and the
    // report is overwritten with 0.
    EXPECT_EQ(sim->EvaluateMoveChecked(PT_DUST, 1599, 899, &r), 1);
    EXPECT_EQ(r, 0u);
}

TEST_F(MovementRulesTest, TypeBetweenLooksHalfwayBetweenTwoParticles)
{
    const int a = PlaceParticle(*sim, PT_METL, 100, 100);
    const int b = PlaceParticle(*sim, PT_METL, 104, 100);
    // The middle of 100 and 104 is 102, which is still empty, so there is nothing to report.
    EXPECT_EQ(sim->TypeBetween(a, b, PT_INSL), 0);
    // INSL asks for whatever lies between, not for INSL itself.
    PlaceParticle(*sim, PT_DUST, 102, 100);
    EXPECT_EQ(sim->TypeBetween(a, b, PT_INSL), PT_DUST);
    EXPECT_EQ(sim->TypeBetween(a, b, PT_DUST), PT_DUST);
    // For a type other than INSL, the pixel must hold exactly that type. Dust lies there, so a
    // question about metal gets 0.
    EXPECT_EQ(sim->TypeBetween(a, b, PT_METL), 0);

    // The two forms round differently: rounded pixels halved, or the raw mean + 0.5.
    const int c = PlaceParticle(*sim, PT_METL, 200, 100);
    const int d = PlaceParticle(*sim, PT_METL, 203, 100);
    // An odd distance makes the two forms differ. Halving the whole pixels gives (200 + 203) / 2 =
    // 201, used for INSL, while the mean 201.5 plus 0.5 gives 202, used for the other types. A
    // different particle on each pixel tells which one was read.
    PlaceParticle(*sim, PT_INSL, 201, 100);
    PlaceParticle(*sim, PT_PSCN, 202, 100);
    EXPECT_EQ(sim->TypeBetween(c, d, PT_INSL), PT_INSL);
    EXPECT_EQ(sim->TypeBetween(c, d, PT_PSCN), PT_PSCN);

    // A particle at a position that is no number has nothing between.
    sim->parts[d].x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(sim->TypeBetween(c, d, PT_INSL), 0);
    EXPECT_EQ(sim->TypeBetween(c, d, PT_PSCN), 0);
}

class EqualiseLiquidTest : public MovementRulesTest
{
protected:
    static int BuildUTube(int rightTop);
};

// A U-tube: a left column from row 100 down to 200, a bottom row to x 110 under a
// block of metal, and a right column from row rightTop down. Returns the top index.
int EqualiseLiquidTest::BuildUTube(int rightTop)
{
    // The metal fills everything above the bottom row between the columns. Without it, the flood
    // would find a free pixel at row 199 right above that row and would never need to climb the
    // right column.
    for (int y = 101; y < 200; y++)
        for (int x = 101; x < 110; x++)
            PlaceParticle(*sim, PT_METL, x, y);
    Fill(PT_WATR, 100, 100, 100, 200);
    Fill(PT_WATR, 101, 109, 200, 200);
    Fill(PT_WATR, 110, 110, rightTop, 200);
    // The index is read back from the map, so it is the particle at the top of the left column
    // whatever order the body was filled in.
    return ID(sim->pmap[100][100]);
}

TEST_F(EqualiseLiquidTest, MovesTheParticleToAFreePixelBelowItsStart)
{
    const int top = BuildUTube(150);
    // A result of 0 means that the particle was moved. The flood goes down the left column, along
    // the bottom and up to the right surface at row 150, where row 149 is free and lies below the
    // starting row 100. The old pixel must be emptied as well.
    EXPECT_EQ(sim->EqualiseLiquid(100, 100, top, 100, 0), 0);
    EXPECT_EQ(sim->parts[top].x, 110.0f);
    EXPECT_EQ(sim->parts[top].y, 149.0f);
    EXPECT_EQ(sim->pmap[149][110], PMAP(top, PT_WATR));
    EXPECT_EQ(sim->pmap[100][100], 0);
}

TEST_F(EqualiseLiquidTest, LeavesTheParticleWhenNoFreePixelLiesBelowItsStart)
{
    // The right column's surface, row 89, is no lower than the start.
    const int top = BuildUTube(90);
    EXPECT_EQ(sim->EqualiseLiquid(100, 100, top, 100, 0), 1);
    EXPECT_EQ(sim->parts[top].x, 100.0f);
    EXPECT_EQ(sim->parts[top].y, 100.0f);
    // Every particle of the body was marked, flipping its visit bit.
    for (int y = 100; y <= 200; y++)
        EXPECT_TRUE(sim->parts[ID(sim->pmap[y][100])].flags & FLAG_EQUALISED) << y;
    for (int y = 90; y <= 200; y++)
        EXPECT_TRUE(sim->parts[ID(sim->pmap[y][110])].flags & FLAG_EQUALISED) << y;
}

// The flood as a recursion, straight from its definition: the reference order.
int RecursiveEqualise(Simulation &s, int x, int y, int i, int startY, int check)
{
    // A Falldown of 2 is what counts as liquid, so a span runs on across different liquids and
    // ends at an empty pixel or at a powder or solid.
    auto liquid = [&](int px, int py) { return s.elements[TYP(s.pmap[py][px])].Falldown == 2; };
    if (!s.pmap[y][x])
        return 1;
    // The span is widened in both directions before anything is marked or moved. The limits on x1
    // and x2 keep the look at the next pixel inside the map.
    int x1 = x, x2 = x;
    while (x1 >= 4 && liquid(x1 - 1, y))
        x1--;
    while (x2 <= 1595 && liquid(x2 + 1, y))
        x2++;
    for (int xx = x1; xx <= x2; xx++)
    {
        Particle &p = s.parts[ID(s.pmap[y][xx])];
        // A particle counts as unvisited while its bit equals check, and marking flips the bit.
        // That lets a second flood run with check set to the flag and clear the marks again, with
        // no separate reset pass.
        p.flags = check ? p.flags & ~FLAG_EQUALISED : p.flags | FLAG_EQUALISED;
        // Rows grow downwards, so the free pixel above the span must have a row number larger than
        // startY, meaning it lies strictly lower than the start. A pixel level with the start
        // would gain nothing.
        if (y - 1 > startY && !s.pmap[y - 1][xx] && s.EvaluateMove(s.parts[i].type, xx, y - 1, nullptr))
        {
            // The old pixel has to be worked out before the position is overwritten, as it is
            // needed to move the map entry across and to empty the pixel left behind.
            const int ox = int(s.parts[i].x + 0.5), oy = int(s.parts[i].y + 0.5);
            s.pmap[y - 1][xx] = s.pmap[oy][ox];
            s.pmap[oy][ox] = 0;
            s.parts[i].x = float(xx);
            s.parts[i].y = float(y - 1);
            return 0;
        }
    }
    for (int dy : {-1, 1})
    {
        // Row 4 is the highest row entered and row 895 the lowest. The row above is searched
        // completely before the one below, an order that decides which free pixel is found first.
        if (dy < 0 ? y < 5 : y > 894)
            continue;
        // A 0 from any branch means that the particle has moved, so it is passed straight up and
        // no other span is visited.
        for (int xx = x1; xx <= x2; xx++)
            if (liquid(xx, y + dy) && int(s.parts[ID(s.pmap[y + dy][xx])].flags & FLAG_EQUALISED) == check &&
                !RecursiveEqualise(s, xx, y + dy, i, startY, check))
                return 0;
    }
    return 1;
}

TEST_F(EqualiseLiquidTest, VisitsSpansInTheOrderOfTheRecursiveFlood)
{
    // A ragged body with pockets: which free pixel the particle reaches depends on
    // the order in which spans are visited.
    std::mt19937 random(7);
    for (int y = 300; y < 360; y++)
        for (int x = 300; x < 380; x++)
            if (random() % 100 < 72)
                PlaceParticle(*sim, PT_WATR, x, y);
    // Each flood flips marks and may move a particle, so the particles and the map are both saved.
    // The reference and the code under test must start from the same state, and so must the next
    // starting pixel.
    const std::vector<Particle> savedParts(sim->parts, sim->parts + sim->highestLiveIndex + 1);
    std::vector<int> savedMap(&sim->pmap[0][0], &sim->pmap[0][0] + XRES * YRES);
    auto restore = [&]
    {
        std::copy(savedParts.begin(), savedParts.end(), sim->parts);
        std::copy(savedMap.begin(), savedMap.end(), &sim->pmap[0][0]);
    };

    int moved = 0;
    // This tries up to 120 starting pixels, ten rows of twelve. The row of each start is also its
    // startY, so starts higher up have more room to find a lower free pixel.
    for (int y = 300; y < 330; y += 3)
        for (int x = 300; x < 380; x += 7)
        {
            if (!sim->pmap[y][x])
                continue;
            const int i = ID(sim->pmap[y][x]);
            const int expected = RecursiveEqualise(*sim, x, y, i, y, 0);
            const float ex = sim->parts[i].x, ey = sim->parts[i].y;
            restore();
            EXPECT_EQ(sim->EqualiseLiquid(x, y, i, y, 0), expected) << x << "," << y;
            EXPECT_EQ(sim->parts[i].x, ex) << x << "," << y;
            EXPECT_EQ(sim->parts[i].y, ey) << x << "," << y;
            moved += expected == 0;
            restore();
        }
    // If hardly any start led to a move, matching results would prove little about the order, so a
    // minimum number of moves is required.
    EXPECT_GT(moved, 10);
}

TEST_F(EqualiseLiquidTest, FloodsABodyTooDeepForRecursion)
{
    // A serpentine of one-pixel columns joined alternately at the bottom and the top:
    // a recursive flood would nest once per pixel of the path, some 700,000 deep.
    for (int x = 5; x <= 1593; x += 2)
    {
        Fill(PT_WATR, x, x, 5, 894);
        // The first column, x 5, gives 5 / 2 = 2 and joins at the bottom, and x 7 gives 3 and
        // joins at the top, so the path has to run the full height of each column in between.
        const bool bottom = (x / 2) % 2 == 0;
        if (x + 2 <= 1593)
            PlaceParticle(*sim, PT_WATR, x + 1, bottom ? 894 : 5);
    }
    // Starting in row 894 with startY 894 means that no free pixel can qualify, so nothing moves
    // and the whole body is visited. The 795 columns of 890 pixels make 707,550 particles before
    // the joints are added. The last column is entered from its top, so a mark at (1593, 5) shows
    // that the flood got that far.
    const int i = ID(sim->pmap[894][5]);
    EXPECT_EQ(sim->EqualiseLiquid(5, 894, i, 894, 0), 1);
    EXPECT_TRUE(sim->parts[ID(sim->pmap[5][1593])].flags & FLAG_EQUALISED);
    // The second pass treats marked particles as unvisited and clears their bits over the same
    // path, leaving the body as it was at first.
    EXPECT_EQ(sim->EqualiseLiquid(5, 894, i, 894, FLAG_EQUALISED), 1);
    EXPECT_FALSE(sim->parts[ID(sim->pmap[5][1593])].flags & FLAG_EQUALISED);
}
} // namespace
