// TNT, BOMB, cold explosive and DEST.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"
#include "simulation/elements/ElementUpdateCall.h"

namespace
{
// Checks the explosives mostly one update at a time: a test places particles around (X, Y), calls
// Update on one of them and reads the result from the particle store and from the position maps.
// Random outcomes are repeated many times and compared with their expected share. The store, the
// maps and the pressure belong to the one simulation the fixture shares, so table tests call SetUp
// again before each case, and repeated trials remove their own particle before placing the next.
constexpr int X = 200, Y = 200;

class ExplosivesTest : public FrameTest
{
protected:
    static int Update(int i) { return CallUpdate(*sim, i); }

    // A particle of this type at (x, y) whatever its creation rules (a spark needs no
    // conductor here).
    static int Force(int type, int x, int y)
    {
        // Diamond serves only to obtain an index. The store and pmap must both be given the new
        // type, since neighbours are found through pmap, whose entries carry the type next to the
        // index.
        const int i = Place(PT_DMND, x, y);
        P(i).type = type;
        sim->pmap[y][x] = PMAP(i, type);
        return i;
    }

    static int TypeAt(int x, int y) { return TYP(sim->pmap[y][x]); }

    // Live particles of a type, counted from the store (elementCount keeps the old
    // type of an in-place conversion until its next recount).
    static int Count(int type)
    {
        int n = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            n += P(i).type == type;
        return n;
    }
};

struct BangIgnitionCase
{
    const char *name;
    float temp;
    int neighbour; // 0 none
    int expectedTmp;
};

TEST_F(ExplosivesTest, TntIgnitesFromHeatOrAFlameBeside)
{
    // The first two rows fix the heat threshold from both sides: 673 K lights the TNT and 672.9 K
    // does not. The others keep the TNT below it, so only the neighbour can be the cause, and lava
    // at the same 300 K shows that not every hot kind counts.
    const BangIgnitionCase cases[] = {
        {"673 K", 673.0f, 0, 1},           {"672.9 K alone", 672.9f, 0, 0},    {"fire beside", 672.9f, PT_FIRE, 1},
        {"plasma beside", 300.0f, PT_PLSM, 1}, {"spark beside", 300.0f, PT_SPRK, 1}, {"lightning beside", 300.0f, PT_LIGH, 1},
        {"lava beside", 300.0f, PT_LAVA, 0},
    };
    for (const BangIgnitionCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        const int i = Place(PT_BANG, X, Y);
        P(i).temp = c.temp;
        if (c.neighbour)
            Force(c.neighbour, X + 1, Y + 1);
        EXPECT_EQ(Update(i), 0);
        EXPECT_EQ(P(i).tmp, c.expectedTmp);
    }
}

// A 12 by 6 block of TNT lit at one particle, and the TNT left after each of the
// three frames that follow.
struct BodyCase
{
    const char *name;
    bool litAtHighestIndex;
};

TEST_F(ExplosivesTest, ABodyLitAtItsHighestIndexExplodesAllAtOnceThreeUpdatesLater)
{
    for (const BodyCase c : {BodyCase{"highest index", true}, BodyCase{"lowest index", false}})
    {
        SetUp();
        SCOPED_TRACE(c.name);
        std::vector<int> body;
        for (int y = Y; y < Y + 6; y++)
            for (int x = X; x < X + 12; x++)
                body.push_back(Place(PT_BANG, x, y));
        // Place was called row by row, so the last entry is taken as the highest index and the
        // first as the lowest. Which one is lit matters because particles update in index order.
        const int lit = c.litAtHighestIndex ? body.back() : body.front();
        P(lit).tmp = 1; // ignited in the frame before
        int counts[4] = {};
        for (int frame = 1; frame <= 3; frame++)
        {
            StepFrame();
            counts[frame] = Count(PT_BANG);
        }
        if (c.litAtHighestIndex)
        {
            // Spreading and exploding are the same frames for the whole body.
            EXPECT_EQ(counts[1], 72);
            EXPECT_EQ(counts[2], 72);
            EXPECT_EQ(counts[3], 0);
        }
        else
        {
            // The flood reaches the higher indices after their update: they lag
            // behind the lit particle by no frame, it lags behind them by one.
            EXPECT_EQ(counts[1], 72);
            // The flood from the first particle arrives before the other 71 have had their turn in
            // frame 1, so they are one step ahead. They explode in frame 2 and leave the lit one
            // for frame 3.
            EXPECT_EQ(counts[2], 1);
            EXPECT_EQ(counts[3], 0);
        }
    }
}

TEST_F(ExplosivesTest, ExplodingTntBecomesSmokeFireEmbersOrNothing)
{
    int converted = 0, removed = 0;
    for (int trial = 0; trial < 600; trial++)
    {
        const int i = Place(PT_BANG, X, Y);
        // A tmp of 3 is the last stage of the fuse, so the very next update explodes without the
        // frames of spreading before it.
        P(i).tmp = 3;
        P(i).temp = 400.0f;
        EXPECT_EQ(Update(i), 1);
        const int t = P(i).type;
        if (t == PT_SMKE || t == PT_FIRE)
        {
            converted++;
            // The TNT's own temperature is added in Celsius: 400 K is 126.85, which makes 2625.85
            // for smoke and fire, and 3459.85 for an ember.
            EXPECT_FLOAT_EQ(P(i).temp, 400.0f - 273.15f + 2499.0f);
        }
        else if (t == PT_EMBR)
        {
            EXPECT_EQ(P(i).life, 50);
            EXPECT_FLOAT_EQ(P(i).temp, 400.0f - 273.15f + 3333.0f);
        }
        else
            removed++;
        // A removed particle already has type 0. The others must go too, or the next trial would
        // find (X, Y) occupied.
        if (P(i).type)
            sim->KillPart(i);
    }
    EXPECT_NEAR(converted, 200, 60); // 1 in 3
    // Of 600 trials 200 convert, and 14/15 of the remaining 400 is 373, leaving about 27 embers.
    // One standard deviation is near 12 for both counts, so the tolerances make a chance failure
    // very unlikely.
    EXPECT_NEAR(removed, 373, 70);   // 14 in 15 of the rest
}

TEST_F(ExplosivesTest, ABombOnDiamondStaysQuiet)
{
    const int bomb = Place(PT_BOMB, X, Y);
    for (int x = X - 1; x <= X + 1; x++)
        Place(PT_DMND, x, Y + 1);
    EXPECT_EQ(Update(bomb), 0);
    EXPECT_EQ(P(bomb).type, PT_BOMB);
}

TEST_F(ExplosivesTest, ABombOnStoneBlastsEverythingButTheSparedKinds)
{
    const int bomb = Place(PT_BOMB, X, Y);
    Place(PT_STNE, X, Y + 1);
    // At offset (4, 4) the squared distance is 32, well inside the blast, so the diamond survives
    // because of its kind and not because of its place.
    const int diamond = Place(PT_DMND, X + 4, Y + 4);
    Place(PT_WOOD, X - 5, Y + 2);
    EXPECT_EQ(Update(bomb), 1);
    EXPECT_EQ(TypeAt(X + 4, Y + 4), PT_DMND);
    EXPECT_EQ(P(diamond).type, PT_DMND);
    EXPECT_EQ(Count(PT_BOMB), 0);
    EXPECT_EQ(Count(PT_STNE), 0);
    EXPECT_EQ(Count(PT_WOOD), 0);
    // Within radius 8 every pixel (where particles were too) holds a dying ember.
    for (const auto &[dx, dy] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{-5, 2}, std::pair{8, 0}, std::pair{0, -8}})
    {
        SCOPED_TRACE(testing::Message() << dx << "," << dy);
        ASSERT_EQ(TypeAt(X + dx, Y + dy), PT_EMBR);
        const Particle &ember = P(ID(sim->pmap[Y + dy][X + dx]));
        // Only the bomb has been updated, so life and tmp are still exactly what the blast gave
        // the ember.
        EXPECT_EQ(ember.life, 2);
        EXPECT_EQ(ember.tmp, 2);
        EXPECT_FLOAT_EQ(ember.temp, MAX_TEMP);
    }
    // Between radius 8 and 9 the embers fly.
    for (const auto &[dx, dy] : {std::pair{9, 0}, std::pair{8, 3}, std::pair{-6, -6}})
    {
        SCOPED_TRACE(testing::Message() << dx << "," << dy);
        ASSERT_EQ(TypeAt(X + dx, Y + dy), PT_EMBR);
        const Particle &ember = P(ID(sim->pmap[Y + dy][X + dx]));
        EXPECT_EQ(ember.life, 50);
        EXPECT_EQ(ember.tmp, 0);
    }
    EXPECT_EQ(TypeAt(X + 9, Y + 1), 0);
    EXPECT_EQ(TypeAt(X + 7, Y + 7), 0); // 98 > 81
    // Sixteen shares of 0.1 add up to 1.6 in the bomb's own cell. The tolerance allows for float
    // rounding.
    EXPECT_NEAR(sim->pressure[Y / CELL][X / CELL], 16 * 0.1f, 0.01f);
}

TEST_F(ExplosivesTest, ABombAtTheEdgeSkipsPixelsOutsideTheArea)
{
    // A blast of radius 9 around (5, 5) reaches down to coordinate -4, so pixels must be checked
    // against the area before the maps are indexed. Column 0 is still inside and gets its ember.
    const int bomb = Place(PT_BOMB, 5, 5);
    Place(PT_STNE, 5, 6);
    EXPECT_EQ(Update(bomb), 1);
    EXPECT_EQ(TypeAt(0, 5), PT_EMBR);
    EXPECT_EQ(Count(PT_BOMB), 0);
}

struct ColdCase
{
    const char *name;
    int type;
    int life;
    bool setsOff;
};

TEST_F(ExplosivesTest, C5IsSetOffByColdHeatConductorsAboutOneInSix)
{
    const ColdCase cases[] = {
        {"cold metal", PT_METL, 0, true},      {"cold insulator", PT_INSL, 0, false},
        {"cold heat switch on", PT_HSWC, 10, true}, {"cold heat switch off", PT_HSWC, 0, false},
        {"cold flame", PT_CFLM, 100, true},
    };
    for (const ColdCase &c : cases)
    {
        SetUp();
        SCOPED_TRACE(c.name);
        const int n = Place(c.type, X + 2, Y - 1);
        int setOff = 0;
        for (int trial = 0; trial < 600; trial++)
        {
            const int i = Place(PT_C5, X, Y);
            // The neighbour is put back to the same cold state for every trial, so whatever an
            // update does to it cannot shift the odds of the next.
            P(n).temp = 50.0f;
            P(n).life = c.life;
            // Turning into cold flame happens in place and still returns 0; only the type tells
            // that the explosive was set off.
            EXPECT_EQ(Update(i), 0);
            if (P(i).type == PT_CFLM)
            {
                setOff++;
                EXPECT_FLOAT_EQ(P(i).temp, 0.0f);
                EXPECT_GE(P(i).life, 50);
                EXPECT_LT(P(i).life, 200);
            }
            sim->KillPart(i);
        }
        if (c.setsOff)
            EXPECT_NEAR(setOff, 100, 40);
        else
            EXPECT_EQ(setOff, 0);
    }
}

TEST_F(ExplosivesTest, C5LetsItsHeldPhotonOutWhenItsCountdownEnds)
{
    const int i = Place(PT_C5, X, Y);
    P(i).ctype = 0x3FFFFFFF;
    // Each int packs two signed 16-bit numbers in steps of 1/255, y in the high half and x in the
    // low: 510 / 255 = 2 and -255 / 255 = -1. Masking the low half keeps the sign bits of a
    // negative x from overwriting y.
    P(i).tmp = (int(-255) << 16) | (510 & 0xFFFF);  // vx 2, vy -1
    P(i).tmp2 = (int(51) << 16) | (-102 & 0xFFFF);  // x - 0.4, y + 0.2
    P(i).temp = 321.0f;
    P(i).life = 1;
    Update(i);
    EXPECT_EQ(TYP(sim->photons[Y][X]), 0) << "held while its life runs";
    P(i).life = 0;
    Update(i);
    // The photon starts at (199.6, 200.2), which rounds to (X, Y), so it is found in the photon
    // map at the pixel of its holder.
    ASSERT_EQ(TYP(sim->photons[Y][X]), PT_PHOT);
    const Particle &photon = P(ID(sim->photons[Y][X]));
    EXPECT_EQ(photon.ctype, 0x3FFFFFFF);
    EXPECT_FLOAT_EQ(photon.vx, 2.0f);
    EXPECT_FLOAT_EQ(photon.vy, -1.0f);
    EXPECT_NEAR(photon.x, X - 0.4f, 1e-4f);
    EXPECT_NEAR(photon.y, Y + 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(photon.temp, 321.0f);
    // Releasing the photon clears all three fields that stored it, so a later update has nothing
    // left to let out.
    EXPECT_EQ(P(i).ctype, 0);
    EXPECT_EQ(P(i).tmp, 0);
    EXPECT_EQ(P(i).tmp2, 0);
}

TEST_F(ExplosivesTest, DestBesideACloneDoesNothing)
{
    const int i = Place(PT_DEST, X, Y);
    // Clones fill all 24 other pixels of the 5 by 5 block, so whichever neighbour is picked is a
    // clone.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
            if (rx || ry)
                Place(PT_BCLN, X + rx, Y + ry);
    for (int k = 0; k < 100; k++)
        EXPECT_EQ(Update(i), 0);
    EXPECT_EQ(P(i).life, 0);
    EXPECT_FLOAT_EQ(P(i).temp, sim->elements[PT_DEST].Temperature);
    EXPECT_EQ(sim->elementCount[PT_BCLN], 24);
}

TEST_F(ExplosivesTest, DestSpendsTwelvePerRemovedSolidAndFourOtherwise)
{
    for (const auto &[type, cost] : {std::pair{PT_BRCK, 12}, std::pair{PT_WATR, 4}})
    {
        SetUp();
        SCOPED_TRACE(type);
        const int i = Place(PT_DEST, X, Y);
        for (int rx = -2; rx <= 2; rx++)
            for (int ry = -2; ry <= 2; ry++)
                if (rx || ry)
                    Place(type, X + rx, Y + ry);
        int removals = 0;
        // An update may remove nothing, so the loop runs until five removals, with 200 tries as
        // the limit. Stopping at five of 24 neighbours keeps targets around throughout.
        for (int k = 0; k < 200 && removals < 5; k++)
        {
            P(i).life = 30;
            const int before = sim->elementCount[type];
            Update(i);
            if (sim->elementCount[type] < before)
            {
                removals++;
                // Starting from 30, removing brick leaves 18 and removing water leaves 26. An
                // update without a removal costs nothing, yet it still heats the particle to the
                // maximum, as the last check of the loop shows.
                EXPECT_EQ(P(i).life, 30 - cost);
            }
            else
                EXPECT_EQ(P(i).life, 30);
            EXPECT_FLOAT_EQ(P(i).temp, MAX_TEMP);
        }
        EXPECT_EQ(removals, 5);
    }
}

struct PixelLook
{
    int mode, r, g, b, fireA, fireR, fireG, fireB, result;
};

// The renderer argument is null, so this helper only suits graphics functions that do not read it.
// The colours start at 0 and the mode at startMode, which shows what a function adds and what it
// replaces.
PixelLook Look(ElementGraphicsFunction graphics, Particle &p, int startMode)
{
    PixelLook look{startMode, 0, 0, 0, 0, 0, 0, 0, 0};
    int a = 255;
    look.result = graphics(nullptr, &p, 0, 0, &look.mode, &a, &look.r, &look.g, &look.b, &look.fireA, &look.fireR,
                           &look.fireG, &look.fireB);
    return look;
}

TEST_F(ExplosivesTest, GraphicsOfBombC5AndDest)
{
    Particle p{};
    EXPECT_EQ(Look(sim->elements[PT_BOMB].Graphics, p, PMODE_FLAT).mode, PMODE_FLAT | PMODE_FLARE);
    EXPECT_EQ(Look(sim->elements[PT_BOMB].Graphics, p, PMODE_FLAT).result, 1);
    p.life = 0;
    EXPECT_EQ(Look(sim->elements[PT_DEST].Graphics, p, PMODE_FLAT).mode, PMODE_FLAT | PMODE_SPARK);
    p.life = 5;
    EXPECT_EQ(Look(sim->elements[PT_DEST].Graphics, p, PMODE_FLAT).mode, PMODE_FLAT | PMODE_LFLARE);

    p.ctype = 0;
    const PixelLook plain = Look(sim->elements[PT_C5].Graphics, p, PMODE_FLAT);
    EXPECT_EQ(plain.mode, PMODE_FLAT);
    EXPECT_EQ(plain.result, 0);
    // A held photon looks like a photon, and its decoration is hidden even with the
    // photon's decoration flag.
    p.ctype = 0x3FFFFFFF;
    p.flags = FLAG_PHOTDECO;
    const PixelLook held = Look(sim->elements[PT_C5].Graphics, p, PMODE_FLAT);
    Particle photon = p;
    const PixelLook asPhoton = Look(sim->elements[PT_PHOT].Graphics, photon, PMODE_FLAT);
    // The flat mode passed in is gone, so the held photon's look replaces the mode and does not
    // add to it. Only the colours are compared with the real photon, because the decoration flag
    // may change its mode.
    EXPECT_EQ(held.mode, PMODE_ADD | NO_DECO | FIRE_ADD);
    EXPECT_EQ(held.r, asPhoton.r);
    EXPECT_EQ(held.g, asPhoton.g);
    EXPECT_EQ(held.b, asPhoton.b);
    EXPECT_EQ(held.fireA, 100);
    EXPECT_EQ(held.fireR, held.r);
}
} // namespace
