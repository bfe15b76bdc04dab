// The game screen's stand-in: the view's strokes paint and erase through the controller,
// its tick steps the simulation and its draw renders it into the engine's Canvas.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/Canvas.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

namespace
{
class GameControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Engine::Instance().Canvas = canvas.get();
        controller = std::make_unique<GameController>();
    }
    void TearDown() override
    {
        controller.reset();
        ui::Engine::Instance().Canvas = nullptr;
    }

    Simulation &Sim() { return *controller->GetModel()->GetSimulation(); }
    int TypeAt(int x, int y) { return TYP(Sim().pmap[y][x]); }
    // Particles of the type within the square of half-width 5 around the point.
    int CountAround(int x, int y, int type)
    {
        int count = 0;
        for (int dy = -5; dy <= 5; dy++)
            for (int dx = -5; dx <= 5; dx++)
                count += TypeAt(x + dx, y + dy) == type;
        return count;
    }

    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
    std::unique_ptr<GameController> controller;
};
} // namespace

TEST_F(GameControllerTest, TheViewCoversTheFrame)
{
    GameView *view = controller->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Position, ui::Point(0, 0));
    EXPECT_EQ(view->Size, ui::Point(1617, 940));
}

TEST_F(GameControllerTest, LeftPaintsDustWithTheRadiusFourEllipseAndRightErases)
{
    GameView *view = controller->GetView();
    view->OnMouseDown(200, 300, 1);
    view->OnMouseUp(200, 300, 1);
    // The radius-4 ellipse: the 49 cells with dx² + dy² ≤ 16.
    EXPECT_EQ(CountAround(200, 300, PT_DUST), 49);
    EXPECT_EQ(TypeAt(200, 300), PT_DUST);
    EXPECT_EQ(TypeAt(205, 300), PT_NONE);
    EXPECT_EQ(TypeAt(200, 305), PT_NONE);

    // A held button paints along the pointer's way.
    view->OnMouseDown(400, 300, 1);
    view->OnMouseMove(440, 300, 40, 0);
    view->OnMouseUp(440, 300, 1);
    for (int x = 400; x <= 440; x += 10)
        EXPECT_EQ(TypeAt(x, 300), PT_DUST) << x;

    view->OnMouseDown(200, 300, 3);
    view->OnMouseUp(200, 300, 3);
    EXPECT_EQ(CountAround(200, 300, PT_DUST), 0);
    // Without a button held the pointer draws nothing; the middle button paints nothing.
    view->OnMouseMove(600, 300, 1, 1);
    view->OnMouseDown(700, 300, 2);
    EXPECT_EQ(CountAround(600, 300, PT_DUST) + CountAround(700, 300, PT_DUST), 0);
    // Presses outside the simulation area (the tool bar's rows) paint nothing.
    view->OnMouseDown(200, 905, 1);
    view->OnMouseUp(200, 905, 1);
    EXPECT_EQ(CountAround(200, 894, PT_DUST), 0);
}

TEST_F(GameControllerTest, TickStepsAndDrawRenders)
{
    GameView *view = controller->GetView();
    view->OnMouseDown(300, 100, 1);
    view->OnMouseUp(300, 100, 1);
    const auto lowestDust = [&] {
        int lowest = -1;
        for (int y = 0; y < 900; y++)
            for (int x = 280; x < 321; x++)
                if (TypeAt(x, y) == PT_DUST)
                    lowest = y;
        return lowest;
    };
    EXPECT_EQ(lowestDust(), 104);
    for (int frame = 0; frame < 20; frame++)
        view->DispatchTick(1);
    EXPECT_GT(lowestDust(), 104) << "dust falls";

    canvas->Clear();
    view->DispatchDraw();
    int lit = 0;
    for (int y = 90; y < 200; y++)
        for (int x = 280; x < 321; x++)
            lit += canvas->GetFrame()[y * 1617 + x] != 0;
    EXPECT_GT(lit, 40);
}
