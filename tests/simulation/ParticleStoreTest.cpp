// The particle store's bookkeeping: slot order, the free chain, highestLiveIndex,
// the two maps and elementCount, through creation and removal.
#include <cmath>
#include <limits>

#include "LifecycleFixture.h"

namespace
{
class ParticleStoreTest : public LifecycleTest
{
};

TEST_F(ParticleStoreTest, SlotsAreHandedOutInIndexOrderAfterClear)
{
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(sim->CreatePart(-3, 10 + k, 20, PT_DUST), k);
    EXPECT_EQ(sim->highestLiveIndex, 2);
    EXPECT_EQ(sim->freeListHead, 3);
    EXPECT_EQ(sim->elementCount[PT_DUST], 3);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(PmapAt(10 + k, 20), PMAP(k, PT_DUST));

    // Clear starts the order over.
    sim->Clear();
    EXPECT_EQ(sim->CreatePart(-3, 10, 20, PT_WATR), 0);
    EXPECT_EQ(sim->elementCount[PT_DUST], 0);
}

TEST_F(ParticleStoreTest, KilledSlotIsReusedFirstAndTheChainGoesOnAfterIt)
{
    for (int k = 0; k < 3; k++)
        sim->CreatePart(-3, 10 + k, 20, PT_DUST);
    sim->KillPart(1);

    EXPECT_EQ(sim->parts[1].type, 0);
    EXPECT_EQ(sim->freeListHead, 1);
    EXPECT_EQ(sim->parts[1].life, 3);
    EXPECT_EQ(PmapAt(11, 20), 0);
    EXPECT_EQ(PmapAt(10, 20), PMAP(0, PT_DUST));
    EXPECT_EQ(sim->elementCount[PT_DUST], 2);
    EXPECT_EQ(sim->highestLiveIndex, 2); // lowered only by the map rebuild

    EXPECT_EQ(sim->CreatePart(-3, 30, 20, PT_DUST), 1);
    EXPECT_EQ(sim->CreatePart(-3, 31, 20, PT_DUST), 3);
    EXPECT_EQ(sim->highestLiveIndex, 3);
}

TEST_F(ParticleStoreTest, EnergyParticlesLiveInThePhotonMap)
{
    SetProperties(PT_PHOT, TYPE_ENERGY);
    SetProperties(PT_DUST, TYPE_PART);
    const int dust = sim->CreatePart(-3, 40, 40, PT_DUST);
    const int photon = sim->CreatePart(-3, 40, 40, PT_PHOT);
    EXPECT_EQ(PmapAt(40, 40), PMAP(dust, PT_DUST));
    EXPECT_EQ(PhotonAt(40, 40), PMAP(photon, PT_PHOT));

    sim->KillPart(photon);
    EXPECT_EQ(PhotonAt(40, 40), 0);
    EXPECT_EQ(PmapAt(40, 40), PMAP(dust, PT_DUST));
}

// Slot 0's entries look like (0 << 8) | type; an empty particle-map entry must not
// be taken for slot 0's, or its photon entry would be left behind.
TEST_F(ParticleStoreTest, KillingSlotZeroInThePhotonMapClearsItsEntry)
{
    SetProperties(PT_PHOT, TYPE_ENERGY);
    ASSERT_EQ(sim->CreatePart(-3, 50, 50, PT_PHOT), 0);
    sim->KillPart(0);
    EXPECT_EQ(PhotonAt(50, 50), 0);
    EXPECT_EQ(sim->parts[0].type, 0);
}

TEST_F(ParticleStoreTest, KillClearsOnlyAnEntryThatNamesTheParticle)
{
    const int a = sim->CreatePart(-3, 60, 60, PT_DUST);
    const int b = sim->CreatePart(-3, 61, 60, PT_DUST);
    sim->parts[a].x = 61.0f; // moved without updating the map
    sim->KillPart(a);
    EXPECT_EQ(PmapAt(61, 60), PMAP(b, PT_DUST));
    EXPECT_EQ(sim->parts[a].type, 0);
    EXPECT_EQ(sim->freeListHead, a);
}

// A particle whose position left the area (a script, a bad save) is freed without
// touching memory outside the maps.
TEST_F(ParticleStoreTest, KillOutsideTheAreaFreesTheSlotWithoutMapWrites)
{
    const float positions[][2] = {{-5.0f, 10.0f},
                                  {10.0f, 5000.0f},
                                  {1599.6f, 10.0f},
                                  {-1.5f, 10.0f},
                                  {std::numeric_limits<float>::quiet_NaN(), 10.0f},
                                  {std::numeric_limits<float>::infinity(), 10.0f}};
    for (const auto &position : positions)
    {
        SCOPED_TRACE(testing::Message() << position[0] << "," << position[1]);
        const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
        sim->parts[i].x = position[0];
        sim->parts[i].y = position[1];
        sim->KillPart(i);
        EXPECT_EQ(sim->parts[i].type, 0);
        EXPECT_EQ(sim->freeListHead, i);
        sim->pmap[10][10] = 0;
    }
    // (int)(-0.4 + 0.5) is pixel 0: inside, so its entry goes.
    const int i = sim->CreatePart(-3, 0, 10, PT_DUST);
    sim->parts[i].x = -0.4f;
    sim->KillPart(i);
    EXPECT_EQ(PmapAt(0, 10), 0);
}

TEST_F(ParticleStoreTest, DetachingAFreeSlotLeavesTheChainAlone)
{
    sim->CreatePart(-3, 10, 10, PT_DUST);
    sim->DetachPart(5);
    sim->KillPart(5);
    EXPECT_EQ(sim->freeListHead, 1);
    EXPECT_EQ(sim->parts[5].life, 6);
    EXPECT_EQ(sim->CreatePart(-3, 11, 10, PT_DUST), 1);
}

TEST_F(ParticleStoreTest, DetachKeepsTheMapsAndNeverTakesACountBelowZero)
{
    const int i = sim->CreatePart(-3, 10, 10, PT_DUST);
    sim->elementCount[PT_DUST] = 0; // as after a recount that missed it
    sim->DetachPart(i);
    EXPECT_EQ(sim->elementCount[PT_DUST], 0);
    EXPECT_EQ(PmapAt(10, 10), PMAP(i, PT_DUST));
}

TEST_F(ParticleStoreTest, FullStoreRefusesEveryModeThatNeedsASlot)
{
    const int live = sim->CreatePart(-3, 10, 10, PT_DUST);
    sim->freeListHead = -1;
    EXPECT_EQ(sim->CreatePart(-1, 20, 20, PT_DUST), -1);
    EXPECT_EQ(sim->CreatePart(-2, 20, 20, PT_DUST), -1);
    EXPECT_EQ(sim->CreatePart(-3, 20, 20, PT_DUST), -1);
    EXPECT_EQ(PmapAt(20, 20), 0);
    EXPECT_EQ(sim->elementCount[PT_DUST], 1);
    // Converting in place needs no new slot.
    EXPECT_EQ(sim->CreatePart(live, 20, 20, PT_WATR), live);
}

TEST_F(ParticleStoreTest, LastSlotEndsTheChain)
{
    sim->freeListHead = NPART - 1;
    EXPECT_EQ(sim->CreatePart(-3, 10, 10, PT_DUST), NPART - 1);
    EXPECT_EQ(sim->highestLiveIndex, NPART - 1);
    EXPECT_EQ(sim->freeListHead, -1);
    EXPECT_EQ(sim->CreatePart(-3, 11, 10, PT_DUST), -1);
    sim->KillPart(NPART - 1);
    EXPECT_EQ(sim->freeListHead, NPART - 1);
    EXPECT_EQ(sim->parts[NPART - 1].life, -1);
}
} // namespace
