// Reactions whose product type a script has disabled: the type change removes the
// particle instead, and nothing may be written to its slot afterwards, since its life
// then links the free list. Each reaction runs with its product disabled; the free list
// must still hold every free slot once and no live one, and new particles must not
// land on live ones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "simulation/Air.h"
#include "simulation/elements/ElementUpdateFixture.h"

namespace
{
// Centre of the scenes in the table. Their particles sit at X - 1 to X + 4 on row Y, within the
// radius of 4 that the test passes to ClearAround between trials; a scene that reaches farther
// needs a larger radius there, or its leftovers stay for the next trial.
constexpr int X = 100;
constexpr int Y = 100;

// The particle whose step runs and the particle the reaction changes (-1 when the
// reaction makes a new one).
struct Scene
{
    // Slot index handed to the reaction's run function, or to RunUpdate when the row has none.
    int actor;
    // Slot index looked at after the step: type 0 there means the reaction happened, because a
    // change into a disabled type removes the particle. It equals actor when a particle changes
    // itself.
    int target;
};

struct Reaction
{
    // Goes into the failure trace, the one thing that tells which row of the table failed.
    const char *name;
    // Switched off only while the step runs. The scene is built with the type still enabled, so a
    // scene may itself contain the product, as with ANAR beside CFLM or a row that disables
    // PT_SPRK and starts from a spark.
    int disabled; // the product type
    // One trial that reacts is enough for the row to count, so a chance reaction needs enough
    // trials that a run without any is very unlikely. Rows that react at the first step use 1.
    int trials;   // scenes built and run; chance reactions need many
    // Places the particles, sets temperature or pressure, and returns the indices. It runs again
    // for each trial on a cleared patch, so it must set up all that the reaction depends on.
    std::function<Scene()> build;
    // An empty std::function tests as false, which is how the test loop picks RunUpdate. Rows set
    // it when the change happens outside the element's own update, or in a function that must be
    // called directly.
    std::function<void(int)> run = {}; // none: the actor's element update
};
} // namespace

// Builders that put a small scene around (X, Y), and two checks on the particle slots.
// FreeListIntact follows the links themselves; CreationsSpareLiveParticles looks at the effect of
// a bad link, a live particle replaced by a new one.
class DisabledTargetTypeTest : public ElementUpdateTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines after it write through sim.
        ElementUpdateTest::SetUp();
        // Drops the electrode count kept in the simulation, so that this test doesn't start from
        // one left by other scenes. This runs once for the whole reaction table, so the electrode
        // scene clears the flag again itself.
        sim->etrdCountValid = false;
        sim->etrdLife0Count = 0;
    }

    // A spark on a conductor of this type, with the given life.
    static int Spark(int conductor, int x, int y, int life)
    {
        // The spark is made in two steps: the conductor is placed, then changed into PT_SPRK in
        // the same slot. ctype keeps the conductor's type, and both ctype and life are written
        // after the change so that these values are the final ones. Both types must be enabled at
        // this point, which holds because scenes are built before the product is disabled.
        const int i = Place(conductor, x, y);
        sim->ChangePartType(i, x, y, PT_SPRK);
        P(i).ctype = conductor;
        P(i).life = life;
        return i;
    }

    static int PlaceWithLife(int type, int x, int y, int life)
    {
        // Life is written after the placement, so it replaces whatever life the creation gave.
        const int i = Place(type, x, y);
        P(i).life = life;
        return i;
    }

    // A particle of the type at (X, Y) that changes itself, beside the neighbour type
    // at (X + 1, Y) that sets it off (PT_SPRK: a spark on metal).
    static Scene ChangesBeside(int type, int neighbour)
    {
        // A spark has to sit on a conductor and remember it in ctype, so it goes through Spark
        // with life 3 and not through a plain Place.
        if (neighbour == PT_SPRK)
            Spark(PT_METL, X + 1, Y, 3);
        else
            Place(neighbour, X + 1, Y);
        // The particle under test is placed last, with its neighbour already there, and is both
        // actor and target: its own update is what should remove it.
        const int i = Place(type, X, Y);
        return Scene{i, i};
    }

    // A particle of the type at (X, Y), given this life when not -1, that changes the
    // neighbour at (X + 1, Y).
    static Scene ChangesNeighbour(int type, int neighbour, int life = -1)
    {
        // Here the two indices differ: the step runs on the particle at (X, Y), while the slot
        // that must end up empty is the neighbour's.
        const int target = Place(neighbour, X + 1, Y);
        // A negative life means "leave it as created", so 0 can still be asked for. SHLD3 and
        // SHLD4 are given 5 and DTEC is given 1, while BTRY, GLOW, FRZZ, THDR and WIFI keep the
        // life they are created with.
        const int i = life < 0 ? Place(type, X, Y) : PlaceWithLife(type, X, Y, life);
        return Scene{i, target};
    }

    // Every free slot on the free list exactly once, and no live slot on it.
    static ::testing::AssertionResult FreeListIntact()
    {
        // One flag for each slot, so that a repeated slot ends the walk. Without it a list that
        // loops back on itself would be followed for ever; with it the walk visits at most NPART
        // slots.
        std::vector<bool> listed(NPART);
        int length = 0;
        // A free slot's life holds the index of the next free slot and -1 ends the list. A
        // reaction that writes life after the removal therefore rewrites a link: if slot 7 pointed
        // to 8 and gets life 4, the walk goes from 7 to 4 and loses the rest of the chain from 8
        // on.
        for (int k = sim->freeListHead; k != -1; k = P(k).life)
        {
            // The range test comes before the other two because both index arrays with k. It
            // catches lives that are no slot number at all, such as -5.
            if (k < 0 || k >= NPART)
                return ::testing::AssertionFailure() << "the list links to " << k;
            // Either a stray life led the walk to a live particle, or a type was written into a
            // slot that had already been freed.
            if (P(k).type)
                return ::testing::AssertionFailure()
                       << "live slot " << k << " of type " << P(k).type << " is on the free list";
            // A stray life can also point back into the part already walked. Creating particles
            // from such a list would hand out the same slot twice.
            if (listed[k])
                return ::testing::AssertionFailure() << "slot " << k << " is on the free list twice";
            listed[k] = true;
            length++;
        }
        // Counts the free slots from their types alone, independently of the links, over the whole
        // array.
        int free = 0;
        for (int k = 0; k < NPART; k++)
            free += !P(k).type;
        // The walk has shown that the listed slots are free and distinct, so equal counts mean
        // that none is missing. This catches links that look valid but cut the list short: a stray
        // life of -1 ends the walk early without failing a check in the loop.
        if (length != free)
            return ::testing::AssertionFailure() << length << " of " << free << " free slots are on the list";
        return ::testing::AssertionSuccess();
    }

    // A few new particles take free slots only: every live particle keeps its type and
    // place.
    static ::testing::AssertionResult CreationsSpareLiveParticles()
    {
        // What a live particle looked like before the creations. Type and position are enough to
        // notice that its slot was given to a new particle.
        struct Kept
        {
            int index, type;
            float x, y;
        };
        // The snapshot must be complete before the first creation, since afterwards an overwritten
        // slot would look like an ordinary live particle.
        std::vector<Kept> live;
        // Slots above highestLiveIndex hold no live particle, so the search stops there instead of
        // going through all NPART.
        for (int k = 0; k <= sim->highestLiveIndex; k++)
            if (P(k).type)
                live.push_back({k, P(k).type, P(k).x, P(k).y});
        // Index -1 asks for a new particle in a free slot. The four go to x = 300, 302, 304 and
        // 306 on row 300, far from the scene at (100, 100), so a change to an old particle comes
        // from a shared slot and not from two particles meeting at one pixel.
        for (int n = 0; n < 4; n++)
            sim->CreatePart(-1, 300 + 2 * n, 300, PT_DMND);
        // No step runs between the snapshot and this loop, so nothing has moved and the positions
        // can be compared exactly, without a tolerance.
        for (const Kept &k : live)
            if (P(k.index).type != k.type || P(k.index).x != k.x || P(k.index).y != k.y)
                return ::testing::AssertionFailure()
                       << "the particle in slot " << k.index << " was overwritten";
        return ::testing::AssertionSuccess();
    }
};

// Goes through a table of reactions, one row each. For each trial a scene is built, the product is
// disabled, one step runs and the product is enabled again; the slots are checked once after the
// row's last trial, so damage from any of its trials can add up until then.
TEST_F(DisabledTargetTypeTest, AReactionIntoADisabledTypeLeavesTheFreeListWhole)
{
    // For changes that don't come from the element's own update function: the pressure transition
    // of DESL, the heat transition of WAX and the current a conductor takes from a powered cell.
    // These rows need the particle's full step, where RunUpdate is not enough.
    const auto wholeStep = [](int i) { UpdateOne(i); };
    // Each row gives name, disabled product, trials and scene, in the order of Reaction's fields.
    // The fifth value, the run function, is left out in rows that use the element update.
    const std::vector<Reaction> reactions = {
        {"QRTZ cracking into PQRT", PT_PQRT, 1,
         []
         {
             // The crack comes from a pressure jump: pavg1, the earlier value, is 0 while the
             // pressure now is 10. TUNG further down uses the same pair of values.
             const int q = Place(PT_QRTZ, X, Y);
             P(q).pavg1 = 0.0f;
             SetPressure(X, Y, 10.0f);
             return Scene{q, q};
         }},
        {"DSTW burning beside RBDM", PT_FIRE, 1000, [] { return ChangesBeside(PT_DSTW, PT_RBDM); }},
        {"SLTW burning beside RBDM", PT_FIRE, 1000, [] { return ChangesBeside(PT_SLTW, PT_RBDM); }},
        {"CBNW burning beside RBDM", PT_FIRE, 2000, [] { return ChangesBeside(PT_CBNW, PT_RBDM); }},
        {"CBNW fizzing out beside RBDM", PT_CO2, 3000,
         []
         {
             // Needs both the RBDM neighbour and a pressure below zero, so ChangesBeside alone
             // won't do. It has the same neighbour as the burning row above, but a different
             // product is disabled.
             Place(PT_RBDM, X + 1, Y);
             const int c = Place(PT_CBNW, X, Y);
             SetPressure(X, Y, -1.0f);
             return Scene{c, c};
         }},
        {"PLNT catching fire from LAVA", PT_FIRE, 1000, [] { return ChangesBeside(PT_PLNT, PT_LAVA); }},
        {"FOG freezing into RIME beside a spark", PT_RIME, 300,
         []
         {
             // FOG sits between DMND and a spark, so a single update meets both neighbours. With
             // the default build of ChangesBeside only the spark would be there.
             Place(PT_DMND, X - 1, Y);
             Spark(PT_METL, X + 1, Y, 3);
             const int f = Place(PT_FOG, X, Y);
             return Scene{f, f};
         }},
        {"RIME turning into FOG at a spark", PT_FOG, 1, [] { return ChangesBeside(PT_RIME, PT_SPRK); }},
        {"RIME turning into FOG beside fog", PT_FOG, 1,
         []
         {
             // The neighbour is of the very type that is disabled for the step. It can be placed
             // because the build comes first, and it carries a life of 30 when RIME's update looks
             // at it.
             PlaceWithLife(PT_FOG, X + 1, Y, 30);
             const int r = Place(PT_RIME, X, Y);
             return Scene{r, r};
         }},
        {"SHLD1 charged by a spark", PT_SHLD2, 300, [] { return ChangesBeside(PT_SHLD1, PT_SPRK); }},
        {"SHLD1 beside SHLD3", PT_SHLD2, 100, [] { return ChangesBeside(PT_SHLD1, PT_SHLD3); }},
        {"SHLD2 charged by a spark", PT_SHLD3, 300, [] { return ChangesBeside(PT_SHLD2, PT_SPRK); }},
        {"SHLD2 beside SHLD4", PT_SHLD3, 100, [] { return ChangesBeside(PT_SHLD2, PT_SHLD4); }},
        {"SHLD3 charged by a spark", PT_SHLD4, 3000, [] { return ChangesBeside(PT_SHLD3, PT_SPRK); }},
        {"SHLD3 charging SHLD1", PT_SHLD2, 1, [] { return ChangesNeighbour(PT_SHLD3, PT_SHLD1, 5); }},
        {"SHLD4 charging SHLD2", PT_SHLD3, 1, [] { return ChangesNeighbour(PT_SHLD4, PT_SHLD2, 5); }},
        {"ACID meeting an explosive", PT_FIRE, 1, [] { return ChangesBeside(PT_ACID, PT_GUNP); }},
        {"ACID meeting steam", PT_CAUS, 2000, [] { return ChangesBeside(PT_ACID, PT_WTRV); }},
        {"ANAR meeting cold flame", PT_CFLM, 100, [] { return ChangesBeside(PT_ANAR, PT_CFLM); }},
        {"BREC turning exotic", PT_EXOT, 2000,
         []
         {
             // Life, heat and pressure are set together, as this change depends on the state of
             // the particle and its cell and not on a neighbour. It is still a matter of chance,
             // hence the 2000 trials.
             const int b = PlaceWithLife(PT_BREC, X, Y, 1);
             P(b).temp = 9500.0f;
             SetPressure(X, Y, 31.0f);
             return Scene{b, b};
         }},
        {"GOLD taking a spark", PT_SPRK, 1,
         []
         {
             // The spark is four pixels away, the farthest particle in the table: GOLD picks it up
             // at a distance, not by touching it. This is what sets the smallest usable
             // ClearAround radius.
             Spark(PT_METL, X + 4, Y, 2);
             const int g = Place(PT_GOLD, X, Y);
             return Scene{g, g};
         }},
        {"BTRY sparking a conductor", PT_SPRK, 1, [] { return ChangesNeighbour(PT_BTRY, PT_METL); }},
        {"DTEC sparking a conductor", PT_SPRK, 1, [] { return ChangesNeighbour(PT_DTEC, PT_METL, 1); }},
        {"GLOW turning water into DEUT", PT_DEUT, 2000, [] { return ChangesNeighbour(PT_GLOW, PT_WATR); }},
        {"FRZZ freezing water", PT_FRZW, 300, [] { return ChangesNeighbour(PT_FRZZ, PT_WATR); }},
        {"SPRK arcing to an electrode", PT_SPRK, 1,
         []
         {
             // SetUp cleared this flag once, but many scenes have run since then. Cleared here,
             // the count can't date from before this scene's two electrodes.
             sim->etrdCountValid = false;
             // The second electrode is placed before the first is sparked, and lies three pixels
             // off, so the spark has to arc across a gap to reach it.
             const int t = Place(PT_ETRD, X + 3, Y);
             return Scene{Spark(PT_ETRD, X, Y, 1), t};
         }},
        {"SPRK passing to metal", PT_SPRK, 1,
         []
         {
             // Actor and target are both METL; the actor is the spark at life 3, and the plain
             // metal beside it is what would become a spark.
             const int t = Place(PT_METL, X + 1, Y);
             return Scene{Spark(PT_METL, X, Y, 3), t};
         }},
        {"SPRK passing into water", PT_SPRK, 1,
         []
         {
             // Same layout as the metal row, but the spark's life is 2 here and not 3.
             const int t = Place(PT_WATR, X + 1, Y);
             return Scene{Spark(PT_METL, X, Y, 2), t};
         }},
        {"SPRK turning a switch spark back into SWCH", PT_SWCH, 1,
         []
         {
             // The target is itself a spark, with SWCH in ctype, and turning it back means
             // changing it into its conductor's type. So the disabled type is PT_SWCH and not
             // PT_SPRK. The actor is a spark on NSCN at life 3.
             const int t = Spark(PT_SWCH, X + 1, Y, 2);
             return Scene{Spark(PT_NSCN, X, Y, 3), t};
         }},
        {"DRAY copying a spark", PT_SPRK, 1,
         []
         {
             // DRAY copies into a new particle instead of changing an existing one, so there is no
             // slot to look at and target is -1. The row is judged by the two slot checks alone.
             Spark(PT_METL, X - 1, Y, 3);
             Spark(PT_METL, X + 1, Y, 3);
             return Scene{Place(PT_DRAY, X, Y), -1};
         }},
        {"DESL igniting under pressure in legacy mode", PT_FIRE, 1,
         []
         {
             // Runs LegacyModeUpdate by hand through the row's own function, with the scene's
             // fixed position and 0 for the two arguments after it. The pressure of 13 is set for
             // this path; the transition row below uses 6.
             const int d = Place(PT_DESL, X, Y);
             SetPressure(X, Y, 13.0f);
             return Scene{d, d};
         },
         [](int i) { Element::LegacyModeUpdate(sim, i, X, Y, 0, 0, sim->parts, sim->pmap); }},
        {"DESL igniting by its pressure transition", PT_FIRE, 1,
         []
         {
             // No neighbour and no flame: pressure 6 alone must set it off, through the transition
             // in the whole step.
             const int d = Place(PT_DESL, X, Y);
             SetPressure(X, Y, 6.0f);
             return Scene{d, d};
         },
         wholeStep},
        {"a conductor touching a powered cell", PT_SPRK, 1,
         []
         {
             // Plain metal, not sparked: the current has to come from the map set on the next
             // line.
             const int m = Place(PT_METL, X, Y);
             // Powers the cell diagonally up and left of the metal's own cell. The metal gets its
             // spark from a cell it touches, so the powered one need not be the one it lies in.
             sim->electricityMap[Y / CELL - 1][X / CELL - 1] = 12;
             return Scene{m, m};
         },
         wholeStep},
        {"WATR dissolving SALT", PT_SLTW, 1000, [] { return ChangesBeside(PT_WATR, PT_SALT); }},
        {"WATR burning beside RBDM", PT_FIRE, 1000, [] { return ChangesBeside(PT_WATR, PT_RBDM); }},
        {"WATR turning salty beside SLTW", PT_SLTW, 8000, [] { return ChangesBeside(PT_WATR, PT_SLTW); }},
        {"WTRV burning beside RBDM", PT_FIRE, 1000, [] { return ChangesBeside(PT_WTRV, PT_RBDM); }},
        {"TUNG melting", PT_LAVA, 300,
         []
         {
             // 4000 is above TUNG's highTemperature of 3695. The row uses the element update and
             // not the whole step, so it is TUNG's own update that melts it, by chance over 300
             // trials.
             const int t = Place(PT_TUNG, X, Y);
             P(t).temp = 4000.0f;
             return Scene{t, t};
         }},
        {"TUNG shattering at a pressure jump", PT_BRMT, 1,
         []
         {
             // Earlier pressure 0 and pressure now 10, a jump that breaks it in a single trial.
             // The temperature stays as created, so melting plays no part.
             const int t = Place(PT_TUNG, X, Y);
             P(t).pavg1 = 0.0f;
             SetPressure(X, Y, 10.0f);
             return Scene{t, t};
         }},
        {"C5 meeting cold flame", PT_CFLM, 200, [] { return ChangesBeside(PT_C5, PT_CFLM); }},
        {"SWCH taking a spark", PT_SPRK, 1,
         []
         {
             // The switch gets life 10 beside a metal spark at life 3; ChangesBeside can't be used
             // because it leaves the life as created.
             Spark(PT_METL, X + 1, Y, 3);
             const int s = PlaceWithLife(PT_SWCH, X, Y, 10);
             return Scene{s, s};
         }},
        {"THDR striking a conductor", PT_SPRK, 1, [] { return ChangesNeighbour(PT_THDR, PT_METL); }},
        {"WIFI sparking PSCN", PT_SPRK, 1,
         []
         {
             // WIFI's channel depends on its temperature. Marking all channels as active means the
             // scene needn't work out which one a newly placed WIFI listens to.
             for (auto &channel : sim->wireless)
                 channel[0] = 1;
             return ChangesNeighbour(PT_WIFI, PT_PSCN);
         }},
        {"YEST turning into DYST", PT_DYST, 300, [] { return ChangesBeside(PT_YEST, PT_DYST); }},
        {"VIRS cured into a disabled type", PT_WOOD, 100,
         []
         {
             // The type VIRS returns to is kept in tmp2, so the product here is chosen by the
             // scene. PT_WOOD must stay the same in tmp2 and in the row's disabled type, or the
             // step would change into an enabled type and no removal would be seen.
             const int v = Place(PT_VIRS, X, Y);
             P(v).pavg0 = 1.0f;
             P(v).tmp2 = PT_WOOD;
             return Scene{v, v};
         }},
        {"VINE turning into PLNT", PT_PLNT, 50,
         []
         {
             // Needs no neighbour: the change is part of VINE's own update, by chance over 50
             // trials.
             const int v = Place(PT_VINE, X, Y);
             return Scene{v, v};
         }},
        {"PROT turning into PHOT in LCRY", PT_PHOT, 300,
         []
         {
             // LCRY and PROT share one pixel, since the reaction happens inside the crystal and
             // not beside it. The crystal goes in first, with life 10, and the proton is the one
             // that changes.
             PlaceWithLife(PT_LCRY, X, Y, 10);
             const int p = Place(PT_PROT, X, Y);
             return Scene{p, p};
         }},
        {"WAX melting by its heat transition", PT_MWAX, 500,
         []
         {
             // 400 is above WAX's highTemperature of 319, so the heat transition in the whole step
             // applies. It may take several tries, hence 500 trials.
             const int w = Place(PT_WAX, X, Y);
             P(w).temp = 400.0f;
             return Scene{w, w};
         },
         wholeStep},
        {"a conductor sparked at its pixel", PT_SPRK, 1,
         []
         {
             // The function under test finds its conductor by position and type and not by index,
             // so the run function ignores its argument. The metal must therefore be exactly at
             // (X, Y).
             const int m = Place(PT_METL, X, Y);
             return Scene{m, m};
         },
         [](int) { sim->SparkConductorAt(X, Y, PT_METL); }},
    };

    // The checks in this loop are EXPECTs, so one failing reaction doesn't keep the rows after it
    // from running.
    for (const Reaction &reaction : reactions)
    {
        SCOPED_TRACE(reaction.name);
        // Keeps damage from one row out of the next, and also removes the diamonds that the
        // creation check left behind. Between the trials of a row only the small patch is cleared,
        // which costs far less.
        sim->Clear(); // a fresh free list for each reaction
        int reacted = 0;
        // Declared outside the trial loop because the target of the last scene is needed after it,
        // to tell whether the row has a particle to watch.
        Scene scene{};
        for (int k = 0; k < reaction.trials; k++)
        {
            // Empties the patch where the last trial's scene lay. The particles removed here go
            // through the same free list, so a link broken by an earlier trial stays part of what
            // is checked at the end.
            ClearAround(X, Y, 4);
            // Must come before the build, because several scenes set a pressure of their own and
            // would lose it if the air were calmed afterwards.
            sim->air->ClearPressureVelocity();
            scene = reaction.build();
            // Off only now, after the build: disabled earlier, scenes that contain the product
            // could not be set up.
            sim->elements[reaction.disabled].Enabled = 0;
            if (reaction.run)
                reaction.run(scene.actor);
            else
                RunUpdate(scene.actor);
            // Back on before the next build, which may place this very type, and before later rows
            // that use it as an ordinary ingredient.
            sim->elements[reaction.disabled].Enabled = 1;
            // Adds 1 when the target's slot has become empty. The test for a negative index comes
            // first, so P is not called with -1.
            reacted += scene.target >= 0 && !P(scene.target).type;
        }
        // All scenes of a row agree on whether there is a target, so the last one can speak for
        // them. Only the DRAY row has none.
        if (scene.target >= 0)
        {
            // Guards against a row that passes for the wrong reason: if the reaction never ran,
            // the free list would be intact without anything having been tested. One reaction in
            // all the trials is enough, so a rare one doesn't fail by bad luck on single steps.
            EXPECT_GT(reacted, 0) << "the reaction never happened";
        }
        // Comes before the creations, which take slots off the list, so that it sees the list just
        // as the reactions left it.
        EXPECT_TRUE(FreeListIntact());
        EXPECT_TRUE(CreationsSpareLiveParticles());
    }
}
