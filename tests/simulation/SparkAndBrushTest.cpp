// Creating SPRK sparks the conductor on the pixel; drawing with the brush onto an
// occupied pixel sets the occupant's ctype by the brush rules.
#include "LifecycleFixture.h"

namespace
{
// Gives the element records just the property bits these tests need, so the outcome does not
// depend on the full element definitions.
class SparkTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        // INST is left out of this list on purpose of the checks below: it has to spark without
        // PROP_CONDUCTS.
        for (int type : {int(PT_METL), int(PT_WATR), int(PT_IRON)})
            SetProperties(type, TYPE_SOLID | PROP_CONDUCTS);
        SetProperties(PT_CLNE, TYPE_SOLID | PROP_DRAWONCTYPE);
        SetProperties(PT_INST, TYPE_SOLID);
        SetProperties(PT_DUST, TYPE_PART);
    }

    static int Place(int type, int life, float temp)
    {
        // Index -3 asks for a new particle. Life and temperature are written afterwards, so they
        // replace whatever start values creation gave.
        const int i = sim->CreatePart(-3, 40, 40, type);
        sim->parts[i].life = life;
        sim->parts[i].temp = temp;
        return i;
    }
};

TEST_F(SparkTest, IdleConductorBecomesASparkInPlace)
{
    const int metal = Place(PT_METL, 0, 300.0f);
    // Index -1 is how a spark is created without the brush. The returned index is that of the
    // conductor, because no particle is added.
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), metal);
    const Particle &p = sim->parts[metal];
    EXPECT_EQ(p.type, PT_SPRK);
    // The conductor's type moves into ctype, which is the record of what the spark was before.
    EXPECT_EQ(p.ctype, PT_METL);
    EXPECT_EQ(p.life, 4);
    EXPECT_EQ(p.temp, 310.0f);
    EXPECT_EQ(PmapAt(40, 40), PMAP(metal, PT_SPRK));
    // The counts wait for the recount.
    EXPECT_EQ(sim->elementCount[PT_METL], 1);
    EXPECT_EQ(sim->elementCount[PT_SPRK], 0);
    // The chain still starts right behind the metal, so the spark used no slot of its own.
    EXPECT_EQ(sim->freeListHead, metal + 1);
}

TEST_F(SparkTest, HeatingFollowsTypeTemperatureAndLegacyMode)
{
    struct Case
    {
        int type;
        float temp;
        int legacy;
        float expected;
    };
    // Heating adds 10 degrees and stops being applied at 663: 662 becomes 672, while 663 stays as
    // it is.
    const Case cases[] = {
        {PT_METL, 300.0f, 1, 300.0f}, // legacy mode: no heating
        {PT_METL, 663.0f, 0, 663.0f}, // already hot
        {PT_METL, 662.0f, 0, 672.0f}, {PT_IRON, 300.0f, 0, 310.0f},
        {PT_WATR, 300.0f, 0, 300.0f}, // conducts but is not a heated metal
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.temp);
        sim->Clear();
        // Set after Clear and before the spark, for each case, so one row's mode cannot carry over
        // to the next.
        sim->legacyEnable = c.legacy;
        const int i = Place(c.type, 0, c.temp);
        EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), i);
        EXPECT_EQ(sim->parts[i].temp, c.expected);
    }
}

TEST_F(SparkTest, RefusedOnBusyConductorsInsulatorsAndEmptyPixels)
{
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), -1);
    EXPECT_EQ(sim->CreatePart(-2, 40, 40, PT_SPRK), -1);
    // A life of 2 marks the metal as busy; the idle conductors in the other tests have life 0.
    const int busy = Place(PT_METL, 2, 300.0f);
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), -1);
    EXPECT_EQ(sim->parts[busy].type, PT_METL);
    sim->Clear();
    Place(PT_DUST, 0, 300.0f);
    EXPECT_EQ(sim->CreatePart(-2, 40, 40, PT_SPRK), -1);
    // Without the brush a CLNE is just a non-conductor.
    sim->Clear();
    Place(PT_CLNE, 0, 300.0f);
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), -1);
    // After Clear the first particle takes slot 0, so parts[0] is the CLNE, and its ctype shows
    // that the refused spark wrote nothing.
    EXPECT_EQ(sim->parts[0].ctype, 0);
}

TEST_F(SparkTest, WireTakesCurrentInsteadOfBecomingASpark)
{
    // Life 3 would make METL busy, but it does not stop a WIRE from accepting the spark: the type
    // stays and ctype becomes 1.
    const int wire = Place(PT_WIRE, 3, 300.0f);
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), wire);
    EXPECT_EQ(sim->parts[wire].type, PT_WIRE);
    EXPECT_EQ(sim->parts[wire].ctype, 1);
}

TEST_F(SparkTest, BrushSetsTheCtypeOfCtypeDrawnElementsAndCray)
{
    // CLNE is accepted through the PROP_DRAWONCTYPE bit from SetUp, while SetUp gives CRAY no such
    // bit. The nonzero life does not matter to either.
    for (int type : {int(PT_CLNE), int(PT_CRAY)})
    {
        sim->Clear();
        const int i = Place(type, 5, 300.0f);
        // Drawing SPRK returns the occupant's index, unlike the brush rules for other types
        // further down, which return -1 even when they change the ctype.
        EXPECT_EQ(sim->CreatePart(-2, 40, 40, PT_SPRK), i) << type;
        EXPECT_EQ(sim->parts[i].type, type);
        EXPECT_EQ(sim->parts[i].ctype, PT_SPRK);
    }
}

TEST_F(SparkTest, InstantConductorSparksInPlaceOrFloodsWithTheBrush)
{
    const int inst = Place(PT_INST, 0, 300.0f);
    EXPECT_EQ(sim->CreatePart(-1, 40, 40, PT_SPRK), inst);
    EXPECT_EQ(sim->parts[inst].type, PT_SPRK);
    EXPECT_EQ(sim->parts[inst].ctype, PT_INST);

    sim->Clear();
    const int flooded = Place(PT_INST, 0, 300.0f);
    // With the brush the call still reports the particle on the pixel, so callers see the same
    // index by either way in.
    EXPECT_EQ(sim->CreatePart(-2, 40, 40, PT_SPRK), flooded);
}

TEST_F(SparkTest, SparkActsOnThePixelWhateverTheIndex)
{
    const int other = sim->CreatePart(-3, 10, 10, PT_DUST);
    const int metal = Place(PT_METL, 0, 300.0f);
    // The index passed in belongs to the DUST at (10, 10). For SPRK it is not a conversion target:
    // the pixel alone decides which particle changes.
    EXPECT_EQ(sim->CreatePart(other, 40, 40, PT_SPRK), metal);
    EXPECT_EQ(sim->parts[other].type, PT_DUST);
    EXPECT_EQ(sim->parts[metal].type, PT_SPRK);
}

// Adds no setup of its own, since each row of the table below brings the properties it needs.
class BrushRulesTest : public LifecycleTest
{
};

TEST_F(BrushRulesTest, DrawingOntoAParticleSetsItsCtypeByTheRoutes)
{
    constexpr int none = -1; // keep the record's own bits
    struct Case
    {
        const char *what;
        int occupant;
        int occupantProperties;
        int type;
        int typeProperties;
        // Passed on as the last argument of CreatePart; -1 means that no value is given.
        int value;
        int ctype;
        int tmp;
    };
    const int solid = TYPE_SOLID;
    const int drawOn = TYPE_SOLID | PROP_DRAWONCTYPE;
    // The packed form keeps the life type above the low eight bits: 5 << 8 is 1280, with PT_LIFE
    // added in the low byte.
    const int life5 = (5 << 8) | PT_LIFE;
    // LIFE shows which route was taken. Ctype-drawn occupants and DTEC store plain PT_LIFE with
    // the value in tmp, CONV, DRAY and CRAY pack both into ctype, and STOR drops the value. In the
    // last row the PROP_DRAWONCTYPE bit wins over DRAY's own route.
    const Case cases[] = {
        {"same type", PT_DUST, TYPE_PART, PT_DUST, TYPE_PART, -1, 0, 0},
        {"plain solid", PT_METL, solid, PT_WATR, TYPE_LIQUID, -1, 0, 0},
        {"ctype-drawn", PT_CLNE, drawOn, PT_WATR, TYPE_LIQUID, -1, PT_WATR, 0},
        {"ctype-drawn life", PT_CLNE, drawOn, PT_LIFE, solid, 5, PT_LIFE, 5},
        {"life value 24 is no life type", PT_CLNE, drawOn, PT_LIFE, solid, 24, PT_LIFE, 0},
        {"no-ctype-draw type", PT_CLNE, drawOn, PT_STKM, PROP_NOCTYPEDRAW, -1, 0, 0},
        {"conv life", PT_CONV, drawOn, PT_LIFE, solid, 5, life5, 0},
        {"stor takes non-solids", PT_STOR, solid, PT_WATR, TYPE_LIQUID, -1, PT_WATR, 0},
        {"stor life keeps tmp", PT_STOR, solid, PT_LIFE, 0, 5, PT_LIFE, 0},
        {"stor refuses solids", PT_STOR, solid, PT_METL, solid, -1, 0, 0},
        {"pcln", PT_PCLN, solid, PT_WATR, TYPE_LIQUID, -1, PT_WATR, 0},
        {"pcln nscn", PT_PCLN, solid, PT_NSCN, solid, -1, 0, 0},
        {"pbcn nscn", PT_PBCN, solid, PT_NSCN, solid, -1, 0, 0},
        {"pcln pscn", PT_PCLN, solid, PT_PSCN, solid, -1, 0, 0},
        {"dtec", PT_DTEC, solid, PT_WATR, TYPE_LIQUID, -1, PT_WATR, 0},
        {"dtec pscn", PT_DTEC, solid, PT_PSCN, solid, -1, PT_PSCN, 0},
        {"dtec life", PT_DTEC, solid, PT_LIFE, solid, 5, PT_LIFE, 5},
        {"dray", PT_DRAY, solid, PT_WATR, TYPE_LIQUID, -1, PT_WATR, 0},
        {"dray life", PT_DRAY, solid, PT_LIFE, solid, 5, life5, 0},
        {"pstn", PT_PSTN, solid, PT_DMND, solid, -1, PT_DMND, 0},
        {"pstn frme", PT_PSTN, solid, PT_FRME, solid, -1, 0, 0},
        {"cray life", PT_CRAY, solid, PT_LIFE, solid, 5, life5, 0},
        {"cray ligh", PT_CRAY, solid, PT_LIGH, none, -1, 0x1E57, 0},
        {"ctype-drawn dray", PT_DRAY, drawOn, PT_LIFE, solid, 5, PT_LIFE, 5},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Property changes must not leak between rows: DRAY, for example, appears both with and
        // without PROP_DRAWONCTYPE.
        RestoreRecords();
        if (c.occupantProperties != none)
            SetProperties(c.occupant, c.occupantProperties);
        if (c.typeProperties != none)
            SetProperties(c.type, c.typeProperties);
        const int i = sim->CreatePart(-3, 40, 40, c.occupant);
        const float temp = sim->parts[i].temp;
        // The result is -1 in every row, also where the ctype was set, because no new particle
        // comes into being. Callers cannot tell the two outcomes apart from it.
        EXPECT_EQ(sim->CreatePart(-2, 40, 40, c.type, c.value), -1);
        EXPECT_EQ(sim->parts[i].type, c.occupant);
        EXPECT_EQ(sim->parts[i].ctype, c.ctype);
        EXPECT_EQ(sim->parts[i].tmp, c.tmp);
        // CRAY is exempt because it takes over the drawn type's temperature, as the next test
        // checks.
        if (c.occupant != PT_CRAY)
        {
            EXPECT_EQ(sim->parts[i].temp, temp);
        }
        EXPECT_EQ(sim->freeListHead, i + 1);
        // Frees the pixel and the slot, so the next row's occupant does not share them with this
        // one.
        sim->KillPart(i);
    }
}

TEST_F(BrushRulesTest, CrayTakesTheDrawnTypesTemperature)
{
    // A value set by hand in the record proves that the temperature comes from there and not from
    // the CRAY or a constant.
    sim->elements[PT_WATR].Temperature = 321.0f;
    const int cray = sim->CreatePart(-3, 40, 40, PT_CRAY);
    sim->CreatePart(-2, 40, 40, PT_WATR);
    EXPECT_EQ(sim->parts[cray].ctype, PT_WATR);
    EXPECT_EQ(sim->parts[cray].temp, 321.0f);
}
} // namespace
