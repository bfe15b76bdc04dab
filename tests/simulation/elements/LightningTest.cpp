// Lightning: a bolt point's effect on its block, the bolt line and its stops.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"
#include "simulation/elements/Element_LIGH.h"

namespace
{
// A lightning particle is either a tip, which draws a further segment of the bolt, or a point of
// its body, which only acts on the block around it; tmp2 tells them apart. The tests build one
// with a chosen strength, direction and role, update it once and inspect the neighbours or the new
// particles. Directions are jittered by chance, so the checks use columns, ranges and counts
// instead of exact paths.
constexpr int X = 400, Y = 300;

class LightningTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    // A bolt tip at (x, y) heading in this direction (degrees).
    static int Tip(int x, int y, int strength, int direction)
    {
        const int i = Place(PT_LIGH, x, y);
        P(i).life = strength;
        // 150 K for each unit of strength, so strength 30 gives the 4500 K on which the expected
        // powers below are based.
        P(i).temp = float(strength * 150);
        P(i).tmp = direction;
        P(i).tmp2 = 4;
        return i;
    }

    // The rightmost and leftmost columns holding lightning.
    static std::pair<int, int> BoltColumns()
    {
        // Starting values outside the area, so that a scene without lightning gives a left column
        // greater than the right one.
        int lowest = XRES, highest = -1;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_LIGH)
            {
                lowest = std::min(lowest, int(P(i).x));
                highest = std::max(highest, int(P(i).x));
            }
        return {lowest, highest};
    }
};

TEST_F(LightningTest, AStrokeOfStrengthOneHeatsAndSparksAroundItAndDrawsNothing)
{
    const int tip = Tip(X, Y, 1, 270);
    const int metal = Place(PT_METL, X + 1, Y);
    const int stone = Place(PT_STNE, X - 2, Y + 2);
    const float stoneTemp = P(stone).temp;
    EXPECT_EQ(Update(tip), 1);
    // 1 / 40 is an integer division and gives 0, so the power is 150 × 0.65 = 97.5, truncated to
    // 97.
    const int power = int((1 / 40 + 1) * 150.0f * 0.65); // 97
    EXPECT_EQ(P(metal).type, PT_SPRK);
    EXPECT_NEAR(P(stone).temp, stoneTemp + power * 0.7692308f, 1e-3f);
    // -1 marks a spent point. It stays visible until its next update, which only removes it.
    EXPECT_EQ(P(tip).tmp2, -1);
    int lightning = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        lightning += P(i).type == PT_LIGH;
    // Just the tip itself: at strength 1 no segment is drawn.
    EXPECT_EQ(lightning, 1);
    EXPECT_EQ(Update(tip), 1);
    EXPECT_EQ(P(tip).type, 0) << "spent points are removed in their next update";
}

TEST_F(LightningTest, MetalIsSparkedOnlyAtLifeZero)
{
    for (const auto &[life, sparked] : {std::pair{0, true}, std::pair{3, false}})
    {
        SetUp();
        const int tip = Tip(X, Y, 1, 270);
        const int metal = Place(PT_METL, X, Y + 2);
        // Metal with a life above 0 is still recovering from an earlier spark and must not take
        // another one.
        P(metal).life = life;
        Update(tip);
        EXPECT_EQ(P(metal).type == PT_SPRK, sparked) << life;
    }
}

TEST_F(LightningTest, AmbientHeatRisesOnlyWhileEnabled)
{
    for (const int enabled : {0, 1})
    {
        SetUp();
        sim->aheatEnable = enabled;
        sim->ambientHeat[Y / CELL][X / CELL] = 300.0f;
        const int tip = Tip(X, Y, 30, 270);
        P(tip).temp = 4500.0f;
        // As a body point it acts on its surroundings without drawing a segment.
        P(tip).tmp2 = 0;
        Update(tip);
        const int power = int(4500.0 * 0.65);
        // The power is 2925, and 2925 / 50 is an integer division, so the cell rises by 58 to 358.
        EXPECT_FLOAT_EQ(sim->ambientHeat[Y / CELL][X / CELL], enabled ? 300.0f + power / 50 : 300.0f);
    }
}

TEST_F(LightningTest, AFigureCarryingLightningTakesNoDamage)
{
    for (const auto &[carried, hurt] : {std::pair{PT_LIGH, false}, std::pair{PT_DUST, true}})
    {
        SetUp();
        const int figure = sim->CreatePart(-1, X + 2, Y, PT_STKM);
        ASSERT_GE(figure, 0);
        // The map entry is written by hand because the point finds its neighbours through the map,
        // and the figure has to be found at this cell.
        sim->pmap[Y][X + 2] = PMAP(figure, PT_STKM); // above its spawn point
        sim->player.element = carried;
        const int life = P(figure).life;
        const int tip = Tip(X, Y, 30, 270);
        P(tip).temp = 4500.0f;
        P(tip).tmp2 = 0;
        Update(tip);
        // 2925 / 100 gives 29 points of damage in integers, or none when the figure carries
        // lightning.
        EXPECT_EQ(P(figure).life, hurt ? life - int(4500.0 * 0.65) / 100 : life) << carried;
    }
}

TEST_F(LightningTest, NearbyReactionsByType)
{
    const int tip = Tip(X, Y, 30, 270);
    P(tip).temp = 4500.0f;
    P(tip).tmp2 = 0;
    const int coal = Place(PT_COAL, X + 1, Y);
    const int diamond = Place(PT_DMND, X - 1, Y);
    const float diamondTemp = P(diamond).temp;
    Update(tip);
    const int power = int(4500.0 * 0.65);
    EXPECT_EQ(P(coal).life, 99);
    // Diamond warms by a tenth of the power, 292 after the integer division, not by the larger
    // share that stone takes.
    EXPECT_FLOAT_EQ(P(diamond).temp, diamondTemp + power / 10);
}

// The three numbers are copied into each obstacle particle. For a void, ctype names the type it
// applies to and a tmp of 1 reverses that choice; for a powered void, life 10 is on and 9 is off.
struct StopCase
{
    const char *name;
    int type;
    int ctype, tmp, life;
    bool stops;
};

TEST_F(LightningTest, ABoltStopsAtVoidsAndHolesAndPassesWhatItCannotReplace)
{
    const StopCase cases[] = {
        {"void keeping nothing", PT_VOID, 0, 0, 0, true},
        {"void keeping lightning", PT_VOID, PT_LIGH, 0, 0, true},
        {"void keeping another type", PT_VOID, PT_WATR, 0, 0, false},
        {"void keeping all but another type", PT_VOID, PT_WATR, 1, 0, true},
        {"vacuum", PT_BHOL, 0, 0, 0, true},
        {"black hole", PT_NBHL, 0, 0, 0, true},
        {"unpowered powered void", PT_PVOD, 0, 0, 9, false},
        {"powered powered void", PT_PVOD, 0, 0, 10, true},
        {"diamond", PT_DMND, 0, 0, 0, false},
    };
    // Twenty columns to the right of the tip, well within the reach of a bolt of strength 30.
    constexpr int wall = X + 20;
    for (const StopCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        // A full column of the obstacle, so that every jittered direction meets it.
        for (int y = 4; y < YRES - 4; y++)
        {
            const int i = Place(c.type, wall, y);
            P(i).ctype = c.ctype;
            P(i).tmp = c.tmp;
            P(i).life = c.life;
        }
        const int tip = Tip(X, Y, 30, 0);
        // A tip of this kind draws its segment within this single update.
        P(tip).tmp2 = 1;
        EXPECT_EQ(Update(tip), 1);
        const auto [left, right] = BoltColumns();
        // Direction 0 points right, so the tip itself stays the leftmost lightning.
        EXPECT_EQ(left, X);
        // A stopped bolt ends before the column. One that passes leaves the obstacle where it is
        // and goes on behind it, so its rightmost point lies beyond.
        if (c.stops)
            EXPECT_LT(right, wall);
        else
            EXPECT_GT(right, wall);
    }
}

TEST_F(LightningTest, ABoltStopsAtTheEdgeOfTheArea)
{
    // At strength 55 the segment is longer than the 20 columns left, so it has to be cut off at
    // the border.
    const int tip = Tip(XRES - 20, Y, 55, 0);
    P(tip).tmp2 = 1;
    EXPECT_EQ(Update(tip), 1);
    const auto [left, right] = BoltColumns();
    EXPECT_EQ(left, XRES - 20);
    EXPECT_LT(right, XRES);
    EXPECT_GT(right, XRES - 20);
}

TEST_F(LightningTest, ATipWithAnOutOfRangeStrengthAndDirectionStopsAtTheEdge)
{
    // Values a save or a script may hold.
    const int tip = Tip(X, Y, 0, 0);
    // Set afterwards instead of through the helper, whose strength * 150 would overflow an int.
    P(tip).life = 2147483647;
    P(tip).tmp = 2147483647;
    P(tip).temp = 9999.0f;
    P(tip).tmp2 = 2;
    EXPECT_EQ(Update(tip), 1);
    const auto [left, right] = BoltColumns();
    // Nothing is said about the path, only that every point lies inside the area.
    EXPECT_GE(left, 0);
    EXPECT_LT(right, XRES);
}

TEST_F(LightningTest, ATipDrawsASegmentWhoseEndIsTheNextTip)
{
    const int tip = Tip(X, Y, 30, 270); // downward
    P(tip).tmp2 = 1;
    Update(tip);
    int body = 0, tips = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        const Particle &p = P(i);
        if (p.type != PT_LIGH || i == tip)
            continue;
        // y grows downward, so direction 270 leads to larger values.
        EXPECT_GT(p.y, Y);
        if (p.tmp2 == 0)
        {
            body++;
            // Body points keep the strength of the tip that drew them, while the new tip below
            // falls to about two thirds: 30 / 1.5 = 20, or one less.
            EXPECT_EQ(p.life, 30);
        }
        else
        {
            tips++;
            EXPECT_TRUE(p.tmp2 == 1 || p.tmp2 == 2);
            EXPECT_TRUE(p.life == 20 || p.life == 19);
        }
        EXPECT_FLOAT_EQ(p.temp, 4500.0f);
        // The direction strays by up to 30 degrees from 270.
        EXPECT_GE(p.tmp, 240);
        EXPECT_LT(p.tmp, 300);
    }
    EXPECT_EQ(tips, 1);
    // Set a little below the shortest length of 45, since the end of the segment is counted as a
    // tip.
    EXPECT_GE(body, 40); // 45 to 75 pixels long
}

TEST_F(LightningTest, NewTipsForkAbout139TimesIn200)
{
    int forks = 0, tips = 0;
    for (int trial = 0; trial < 300; trial++)
    {
        const int tip = Tip(X, Y, 6, 270);
        P(tip).tmp2 = 1;
        Update(tip);
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            if (P(i).type == PT_LIGH)
            {
                if (i != tip && P(i).tmp2)
                {
                    tips++;
                    // A tmp2 of 2 marks a tip that will fork, 1 one that will not.
                    forks += P(i).tmp2 == 2;
                }
                // Removes the old tip as well as the new bolt, so that the next trial starts empty
                // and counts only its own tip.
                sim->KillPart(i);
            }
    }
    EXPECT_EQ(tips, 300);
    // The expected value is 208 in integers.
    EXPECT_NEAR(forks, 300 * 139 / 200, 40);
}

TEST_F(LightningTest, Graphics)
{
    Particle p{};
    int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
    // A null renderer and a zeroed particle are enough, as the look depends on neither.
    EXPECT_EQ(Element_LIGH::Graphics(nullptr, &p, 0, 0, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb), 1);
    // The flags are added to the mode passed in, so the flat pixel is kept.
    EXPECT_EQ(mode, PMODE_FLAT | FIRE_ADD | PMODE_GLOW);
    EXPECT_EQ(r, 235);
    EXPECT_EQ(g, 245);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(fa, 120);
    EXPECT_EQ(fr, 235);
    EXPECT_EQ(fg, 245);
    EXPECT_EQ(fb, 255);
}
} // namespace
