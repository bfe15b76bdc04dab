// Changing a live particle's type: validation, the counts, the two maps and the
// side tables of the old and the new type.
#include "LifecycleFixture.h"

namespace
{
// The property class given here decides which map a type lives in: TYPE_ENERGY goes to the photon
// map, the others to the particle map. The base set-up runs first so that it cannot undo these
// entries.
class ChangePartTypeTest : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SetProperties(PT_DUST, TYPE_PART);
        SetProperties(PT_WATR, TYPE_LIQUID);
        SetProperties(PT_PHOT, TYPE_ENERGY);
        SetProperties(PT_SOAP, TYPE_LIQUID);
    }
};

// Each case breaks one argument and leaves the rest valid, so a missing check shows up on its own.
// Both upper limits and lower limits are covered, since XRES, YRES, PT_NUM and NPART are
// themselves already out of range.
TEST_F(ChangePartTypeTest, BadArgumentsAreIgnored)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    struct Case
    {
        int index, x, y, type;
    };
    const Case cases[] = {{i, -1, 10, PT_WATR},     {i, 10, -1, PT_WATR},  {i, XRES, 10, PT_WATR},
                          {i, 10, YRES, PT_WATR},   {i, 10, 10, -1},       {i, 10, 10, PT_NUM},
                          {NPART, 10, 10, PT_WATR}, {-1, 10, 10, PT_WATR}, {i + 1, 10, 10, PT_WATR}};
    for (const Case &c : cases)
    {
        sim->ChangePartType(c.index, c.x, c.y, c.type);
        EXPECT_EQ(sim->parts[i].type, PT_DUST) << c.index << " " << c.x << "," << c.y << " " << c.type;
    }
    // Slot i + 1 is free and heads the free list. Giving it a type would make a slot look live
    // while it is still waiting to be handed out.
    EXPECT_EQ(sim->parts[i + 1].type, 0);
    EXPECT_EQ(sim->freeListHead, i + 1);
    EXPECT_EQ(sim->elementCount[PT_DUST], 1);
}

TEST_F(ChangePartTypeTest, CountsAndMapEntryFollowTheNewType)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    sim->parts[i].life = 9;
    sim->ChangePartType(i, 10, 10, PT_WATR);
    EXPECT_EQ(sim->parts[i].type, PT_WATR);
    EXPECT_EQ(sim->parts[i].life, 9); // only the type changes
    EXPECT_EQ(sim->elementCount[PT_DUST], 0);
    EXPECT_EQ(sim->elementCount[PT_WATR], 1);
    // A map entry packs the slot index together with the type, so it has to be rewritten even
    // though the particle neither moved nor changed slot.
    EXPECT_EQ(PmapAt(10, 10), PMAP(i, PT_WATR));
}

TEST_F(ChangePartTypeTest, EnergyTypesMoveBetweenTheMaps)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    // The pixel and the slot stay the same, but the entry must leave one map and appear in the
    // other, or the particle would be found twice.
    sim->ChangePartType(i, 10, 10, PT_PHOT);
    EXPECT_EQ(PhotonAt(10, 10), PMAP(i, PT_PHOT));
    EXPECT_EQ(PmapAt(10, 10), 0);
    sim->ChangePartType(i, 10, 10, PT_DUST);
    EXPECT_EQ(PmapAt(10, 10), PMAP(i, PT_DUST));
    EXPECT_EQ(PhotonAt(10, 10), 0);

    // Another particle's entry is replaced but not cleared from the other map.
    const int other = sim->CreatePart(-3, 20, 20, PT_PHOT);
    const int j = sim->CreatePart(-3, 20, 20, PT_DUST);
    sim->ChangePartType(j, 20, 20, PT_WATR);
    EXPECT_EQ(PhotonAt(20, 20), PMAP(other, PT_PHOT));
}

TEST_F(ChangePartTypeTest, NothingOrADisabledTypeRemovesTheParticle)
{
    sim->elements[PT_WATR].Enabled = 0;
    // Three routes lead to removal: type 0, a known type that is switched off, and a number no
    // element has claimed.
    for (int type : {0, int(PT_WATR), 200})
    {
        const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
        sim->ChangePartType(i, 10, 10, type);
        EXPECT_EQ(sim->parts[i].type, 0) << type;
        EXPECT_EQ(PmapAt(10, 10), 0);
        // The freed slot becomes the head of the list, so the next round of the loop is given the
        // same index again.
        EXPECT_EQ(sim->freeListHead, i);
        EXPECT_EQ(sim->elementCount[PT_DUST], 0);
    }
}

TEST_F(ChangePartTypeTest, SingleFiguresAndSpawnPointsAreNotDuplicated)
{
    struct Case
    {
        const char *what;
        int type;
        // A plain function pointer is enough because the lambdas capture nothing; they can reach
        // the simulation since it is static.
        void (*existing)();
    };
    const Case cases[] = {
        {"STKM counted", PT_STKM, [] { sim->elementCount[PT_STKM] = 1; }},
        {"STKM spawned", PT_STKM, [] { sim->player.spawned = 1; }},
        {"STKM2 spawned", PT_STKM2, [] { sim->player2.spawned = 1; }},
        {"SPAWN", PT_SPAWN, [] { sim->CreatePart(-3, 50, 50, PT_SPAWN); }},
        {"SPAWN2", PT_SPAWN2, [] { sim->CreatePart(-3, 50, 50, PT_SPAWN2); }},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this, a counted or spawned figure from one case would cause the refusal in the
        // next.
        sim->Clear();
        c.existing();
        const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
        sim->ChangePartType(i, 10, 10, c.type);
        // The refused change does not leave the dust in place: the particle is removed and its
        // pixel emptied.
        EXPECT_EQ(sim->parts[i].type, 0);
        EXPECT_EQ(PmapAt(10, 10), 0);
    }
}

TEST_F(ChangePartTypeTest, NewFiguresGetLegsButAreNotMarkedSpawned)
{
    const int i = sim->CreatePart(-3, 100, 50, PT_DUST);
    // A leftover command shows whether the figure's state is reset along with its legs.
    sim->player.command = 3;
    sim->ChangePartType(i, 100, 50, PT_STKM);
    EXPECT_EQ(sim->parts[i].type, PT_STKM);
    EXPECT_EQ(sim->player.spawned, 0);
    // The legs are placed relative to the pixel passed in: 100 - 1 = 99 across and 50 + 6 = 56
    // down.
    EXPECT_EQ(sim->player.legs[0], 99.0f);
    EXPECT_EQ(sim->player.legs[1], 56.0f);
    EXPECT_EQ(sim->player.command, 0);
    EXPECT_EQ(PmapAt(100, 50), PMAP(i, PT_STKM)); // figures are mapped here

    const int f = sim->CreatePart(-3, 200, 50, PT_DUST);
    sim->parts[f].tmp = 4;
    sim->ChangePartType(f, 200, 50, PT_FIGH);
    // The particle's tmp of 4 selects the fighter entry, and its last leg lands at 200 + 3 = 203.
    EXPECT_EQ(sim->fighters[4].legs[12], 203.0f);
    EXPECT_EQ(sim->fighters[4].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 0);
}

TEST_F(ChangePartTypeTest, OldFiguresAndSpawnPointsAreReleased)
{
    const int figure = sim->CreatePart(-1, 100, 50, PT_STKM);
    // The index is read before any change, because releasing the spawn point sets it to -1, the
    // value for none.
    const int spawn = sim->player.spawnIndex;
    sim->ChangePartType(figure, 100, 50, PT_DUST);
    EXPECT_EQ(sim->player.spawned, 0);
    sim->ChangePartType(spawn, 100, 50, PT_DUST);
    EXPECT_EQ(sim->player.spawnIndex, -1);
    EXPECT_EQ(sim->elementCount[PT_SPAWN], 0);

    // A new spawn point is taken when none is set.
    const int dust = sim->CreatePart(-3, 10, 10, PT_DUST);
    sim->ChangePartType(dust, 10, 10, PT_SPAWN2);
    EXPECT_EQ(sim->player2.spawnIndex, dust);

    const int fighter = sim->CreatePart(-3, 300, 50, PT_FIGH);
    sim->ChangePartType(fighter, 300, 50, PT_DUST);
    // The first fighter uses entry 0; turning it into dust must free that entry and lower the
    // count with it.
    EXPECT_EQ(sim->fighters[0].spawned, 0);
    EXPECT_EQ(sim->fighterCount, 0);
}

TEST_F(ChangePartTypeTest, IdleElectrodesAreCountedBothWays)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    // Only electrodes with life 0 are counted. The dust's life carries over unchanged, so this one
    // counts at once, while the later change with life 2 does not.
    sim->ChangePartType(i, 10, 10, PT_ETRD);
    EXPECT_EQ(sim->etrdLife0Count, 1);
    sim->ChangePartType(i, 10, 10, PT_DUST);
    EXPECT_EQ(sim->etrdLife0Count, 0);
    sim->parts[i].life = 2;
    sim->ChangePartType(i, 10, 10, PT_ETRD);
    EXPECT_EQ(sim->etrdLife0Count, 0);
}

// A SOAP particle that leaves (removal, type change, conversion) unlinks the
// partners that point back at it.
TEST_F(ChangePartTypeTest, SoapLeavingItsChainUnlinksItsPartners)
{
    enum Way
    {
        Kill,
        ChangeType,
        Convert
    };
    for (Way way : {Kill, ChangeType, Convert})
    {
        SCOPED_TRACE(int(way));
        sim->Clear();
        const int before = sim->CreatePart(-3, 10, 10, PT_SOAP);
        const int middle = sim->CreatePart(-3, 11, 10, PT_SOAP);
        const int after = sim->CreatePart(-3, 12, 10, PT_SOAP);
        // In ctype, bit 2 says that tmp holds a partner and bit 4 says the same for tmp2. The
        // chain is linked both ways: the first points forward through tmp, the last points back
        // through tmp2, and the middle uses both.
        sim->parts[before].ctype = 1 | 2, sim->parts[before].tmp = middle;
        sim->parts[middle].ctype = 1 | 2 | 4, sim->parts[middle].tmp = after,
        sim->parts[middle].tmp2 = before;
        sim->parts[after].ctype = 1 | 4, sim->parts[after].tmp2 = middle;

        if (way == Kill)
            sim->KillPart(middle);
        else if (way == ChangeType)
            sim->ChangePartType(middle, 11, 10, PT_WATR);
        else
            sim->CreatePart(middle, 11, 10, PT_WATR);
        // Only the bit that pointed at the middle goes: 3 becomes 1 here, and 5 becomes 1 for the
        // particle on the other side.
        EXPECT_EQ(sim->parts[before].ctype, 1);
        EXPECT_EQ(sim->parts[after].ctype, 1);
    }
}

TEST_F(ChangePartTypeTest, SoapBondsToOtherTypesOrOutOfRangeAreLeftAlone)
{
    const int soap = sim->CreatePart(-3, 10, 10, PT_SOAP);
    const int water = sim->CreatePart(-3, 11, 10, PT_WATR);
    // The value 6 holds both link bits, so unlinking without a check of the partner's type would
    // visibly change it.
    sim->parts[water].ctype = 6;
    // Both links are claimed, one to water and one to NPART, which is one past the last slot. The
    // index must be checked before the partner is read.
    sim->parts[soap].ctype = 7, sim->parts[soap].tmp = water, sim->parts[soap].tmp2 = NPART;
    sim->KillPart(soap);
    EXPECT_EQ(sim->parts[water].ctype, 6);
    EXPECT_EQ(sim->parts[soap].ctype, 0);
}
} // namespace
