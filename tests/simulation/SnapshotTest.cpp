/*
 * Takes a snapshot of a small scene, changes the simulation, restores the snapshot and compares
 * the result with the scene. The fixture works on one simulation shared between tests, so SetUp
 * clears it before each of them, and BuildScene then puts a recognisable value into many kinds of
 * state. One test checks the sizes and layout of the snapshot's arrays, one the full round trip,
 * and one the gravity grids, whose restoring depends on whether gravity is enabled at that moment.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/SceneParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class SnapshotTest : public SharedSimulationTest
{
protected:
    void SetUp() override
    {
        // The simulation outlives a test, so the switch is set here rather than assumed; the
        // gravity test depends on starting with it off.
        sim->newtonianGravity->enabled = 0;
        sim->Clear();
    }

    // Ten particles, a wall, air, a fan, electricity, portal and wireless
    // contents, a figure and two signs.
    static void BuildScene()
    {
        // Even n gives PHOT and odd n gives DUST, at x = 100, 103, up to 127, so both the photon
        // map and the particle map have entries to rebuild.
        for (int n = 0; n < 10; n++)
            AddParticle(*sim, n % 2 ? PT_DUST : PT_PHOT, float(100 + 3 * n), 200.0f);
        sim->wallMap[10][20] = 8;
        sim->electricityMap[11][21] = 16;
        sim->fanVelocityX[12][22] = 1.5f;
        sim->fanVelocityY[12][22] = -2.5f;
        sim->air->pressure[13][23] = 7.0f;
        sim->air->velocityX[13][23] = 3.0f;
        sim->air->velocityY[13][23] = -3.0f;
        sim->air->ambientHeat[13][23] = 500.0f;
        sim->portalParts[5][3][7].type = PT_DUST;
        sim->wireless[42][1] = 1;
        sim->player.spawned = 1;
        sim->player.legs[3] = 12.5f;
        sim->fighters[99].element = PT_WATR;
        sim->signs.push_back(Sign("kept", 10, 20, 1));
        sim->signs.push_back(Sign("deleted later", 30, 40, 0));
    }
};

TEST_F(SnapshotTest, SnapshotHoldsTheParticlesUpToTheHighestLiveIndex)
{
    BuildScene();
    std::unique_ptr<Snapshot> snap(sim->MakeSnapshot());
    EXPECT_EQ(snap->particles.size(), 10u);
    EXPECT_EQ(snap->airPressure.size(), std::size_t(XCELLS * YCELLS));
    EXPECT_EQ(snap->gravityMass.size(), std::size_t(XCELLS * YCELLS));
    EXPECT_EQ(snap->portalParticles.size(), 101u * 8 * 80);
    EXPECT_EQ(snap->wirelessData.size(), 202u);
    // The fighters come first under their own index, so fighters[99] is at 99, and the player
    // takes index 101, the last of the 102.
    ASSERT_EQ(snap->stickmen.size(), 102u);
    EXPECT_EQ(snap->stickmen[99].element, PT_WATR);
    EXPECT_EQ(snap->stickmen[101].spawned, 1) << "player last";
    EXPECT_TRUE(snap->authors.isNull());
    EXPECT_EQ(snap->signs.size(), 2u);
}

TEST_F(SnapshotTest, RestoreBringsBackTheStateAtTheSameSlots)
{
    BuildScene();
    Particle before[10];
    // A byte copy lets the later memcmp cover whole records, including fields this test never
    // names.
    std::memcpy(before, sim->parts, sizeof(before));
    std::unique_ptr<Snapshot> snap(sim->MakeSnapshot());

    // Change everything the snapshot holds.
    for (int n = 0; n < 1000; n++)
        AddParticle(*sim, PT_SAND, float(100 + n % 500), float(300 + n / 500));
    // Particle 3 is the DUST at x = 100 + 3 * 3 = 109, so its map entry is removed along with it.
    sim->parts[3].type = 0;
    sim->pmap[200][109] = 0;
    sim->wallMap[10][20] = 0;
    // This cell had no wall in the snapshot: restoring must also erase what came later, not just
    // put back what is gone.
    sim->wallMap[50][50] = 3;
    sim->electricityMap[11][21] = 0;
    sim->fanVelocityX[12][22] = 0.0f;
    sim->air->pressure[13][23] = -1.0f;
    sim->air->ambientHeat[13][23] = 0.0f;
    sim->portalParts[5][3][7].type = 0;
    sim->wireless[42][1] = 0;
    sim->player.spawned = 0;
    sim->player.legs[3] = 0.0f;
    sim->fighters[99].element = 0;
    sim->fighterCount = 7;
    sim->signs.erase(sim->signs.begin() + 1);
    sim->signs.push_back(Sign("added later", 1, 1, 0));

    // Restoring twice shows that the snapshot is not used up or altered by the first restore.
    for (int pass = 0; pass < 2; pass++)
    {
        // Both flags are lowered first so that finding them raised afterwards proves the restore
        // raised them.
        sim->elementRecountRequested = false;
        sim->stackingCheckRequested = false;
        sim->RestoreSnapshot(*snap);
        EXPECT_EQ(std::memcmp(before, sim->parts, sizeof(before)), 0) << pass;
        EXPECT_EQ(sim->highestLiveIndex, 9) << pass;
        EXPECT_EQ(sim->liveParticleCount, 10) << pass;
        // Slots 0 to 9 are in use again, so the free chain must start at 10, although the added
        // sand had taken the slots behind them.
        EXPECT_EQ(sim->freeListHead, 10) << pass;
        for (int i = 10; i < 1010; i++)
            ASSERT_EQ(sim->parts[i].type, 0) << i;
        for (int n = 0; n < 10; n++)
        {
            const int x = 100 + 3 * n;
            // Photons are looked up in their own map: n = 2 is read from photons at x = 106, n = 3
            // from pmap at x = 109.
            const int entry = n % 2 ? sim->pmap[200][x] : sim->photons[200][x];
            EXPECT_EQ(entry, PMAP(n, n % 2 ? PT_DUST : PT_PHOT)) << pass << " " << n;
        }
        EXPECT_EQ(sim->pmap[300][100], 0);
        EXPECT_TRUE(sim->elementRecountRequested);
        EXPECT_TRUE(sim->stackingCheckRequested);
        EXPECT_EQ(sim->wallMap[10][20], 8);
        EXPECT_EQ(sim->wallMap[50][50], 0);
        EXPECT_EQ(sim->electricityMap[11][21], 16);
        EXPECT_FLOAT_EQ(sim->fanVelocityX[12][22], 1.5f);
        EXPECT_FLOAT_EQ(sim->fanVelocityY[12][22], -2.5f);
        // The values were written through sim->air and are read through sim here, so both ways
        // must lead to the restored grids.
        EXPECT_FLOAT_EQ(sim->pressure[13][23], 7.0f);
        EXPECT_FLOAT_EQ(sim->velocityX[13][23], 3.0f);
        EXPECT_FLOAT_EQ(sim->velocityY[13][23], -3.0f);
        EXPECT_FLOAT_EQ(sim->ambientHeat[13][23], 500.0f);
        EXPECT_EQ(sim->portalParts[5][3][7].type, PT_DUST);
        EXPECT_EQ(sim->wireless[42][1], 1);
        EXPECT_EQ(sim->player.spawned, 1);
        EXPECT_FLOAT_EQ(sim->player.legs[3], 12.5f);
        EXPECT_EQ(sim->fighters[99].element, PT_WATR);
        EXPECT_EQ(sim->fighterCount, 7) << "not part of a snapshot";
        ASSERT_EQ(sim->signs.size(), 2u);
        EXPECT_EQ(sim->signs[0].text, "kept");
        EXPECT_EQ(sim->signs[1].text, "deleted later");
        // A second restore starts from a changed state again.
        sim->parts[0].temp = 1.0f;
        sim->signs.clear();
    }
}

TEST_F(SnapshotTest, GravityGridsComeBackOnlyWhileGravityIsOn)
{
    // The grids are recorded even though gravity is off while the snapshot is made; the last two
    // checks depend on that.
    sim->newtonianGravity->gravityX[5] = 2.0f;
    sim->newtonianGravity->massMap[6] = 3.0f;
    std::unique_ptr<Snapshot> snap(sim->MakeSnapshot());
    sim->newtonianGravity->gravityX[5] = -4.0f;
    sim->newtonianGravity->massMap[6] = -5.0f;

    sim->RestoreSnapshot(*snap);
    EXPECT_FLOAT_EQ(sim->newtonianGravity->gravityX[5], -4.0f) << "gravity off: left as it is";
    EXPECT_FLOAT_EQ(sim->newtonianGravity->massMap[6], -5.0f);

    sim->newtonianGravity->enabled = 1;
    sim->RestoreSnapshot(*snap);
    // Switched off again before the checks, so that a failure cannot leave gravity on for the next
    // user of the shared simulation.
    sim->newtonianGravity->enabled = 0;
    EXPECT_FLOAT_EQ(sim->newtonianGravity->gravityX[5], 2.0f);
    EXPECT_FLOAT_EQ(sim->newtonianGravity->massMap[6], 3.0f);
}
} // namespace
