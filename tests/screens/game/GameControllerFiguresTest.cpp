// Stick figures through the game controller: a figure that died comes back at its spawn
// point carrying the element the controller gave it while it was gone.
#include "GameControllerFixture.h"

#include "simulation/elements/ElementTypes.h"

namespace
{
TEST_F(GameControllerTest, AFigureRespawnedWithAWallInTheSecondSlotCarriesDust)
{
    controller->SetPaused(false);
    controller->SetActiveTool(1, ToolNamed("DEFAULT_WL_WALL"));
    Simulation &sim = Sim();
    const int figure = sim.CreatePart(-1, 200, 300, PT_STKM);
    ASSERT_GE(figure, 0);
    ASSERT_GE(sim.player.spawnIndex, 0);
    sim.player.element = PT_WATR;
    sim.parts[figure].x = 400.0f; // walked away from its spawn point,
    sim.parts[figure].life = 0;   // and dies in its next step

    controller->Update();
    EXPECT_FALSE(sim.player.spawned);
    EXPECT_EQ(Count(PT_WATR), 16) << "the death ring of what it carried";
    EXPECT_EQ(sim.player.element, PT_DUST) << "given while the figure was gone";

    controller->Update();
    ASSERT_TRUE(sim.player.spawned) << "back at its spawn point";
    int carried = -1;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        if (sim.parts[i].type == PT_STKM)
            carried = sim.parts[i].ctype;
    EXPECT_EQ(carried, PT_DUST);
}
} // namespace
