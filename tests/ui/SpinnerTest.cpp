// The spinner through the engine: its turning and its 24 spokes, read back from the
// frame over a red background.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "ui/Spinner.h"
#include "ui/WidgetFixture.h"

namespace
{
// Paints its rectangle red, so that the black and grey spokes show.
class RedBackground : public ui::Component
{
public:
    using ui::Component::Component;
    void Draw(const ui::Point &screenPos) override
    {
        GetCanvas()->FillRect(screenPos.X, screenPos.Y, Size.X, Size.Y, 255, 0, 0, 255);
    }
};

// A 40 by 40 spinner at (20, 30) of the window: centre (140, 150) on the frame, spokes
// from radius 20 to 23.
class SpinnerTest : public WidgetTest
{
protected:
    static constexpr int CentreX = WindowX + 40;
    static constexpr int CentreY = WindowY + 50;

    void SetUp() override
    {
        WidgetTest::SetUp();
        Add(new RedBackground({0, 0}, {100, 100}));
        spinner = Add(new ui::Spinner({20, 30}, {40, 40}));
        spinner->Enabled = false; // out of the hover test, so it stays beneath nothing
    }

    // Every grey pixel around the centre, by grey level, as its angle (sin towards x,
    // cos towards y).
    static std::map<int, std::vector<float>> SpokeAngles()
    {
        std::map<int, std::vector<float>> angles;
        for (int y = CentreY - 25; y <= CentreY + 25; y++)
            for (int x = CentreX - 25; x <= CentreX + 25; x++)
            {
                const auto [r, g, b] = Rgb(x, y);
                if (r == g && g == b)
                    angles[r].push_back(std::atan2(float(x - CentreX), float(y - CentreY)));
            }
        return angles;
    }
    // The difference of two angles, folded into −π .. π.
    static float AngleBetween(float a, float b)
    {
        return std::remainder(a - b, 2 * float(M_PI));
    }

    ui::Spinner *spinner = nullptr;
};

TEST_F(SpinnerTest, TurnsAQuarterRadianEveryFourthTick)
{
    Ticks(3);
    EXPECT_FLOAT_EQ(spinner->rotation, 0);
    EXPECT_EQ(spinner->tickCount, 3);
    Ticks(1);
    EXPECT_FLOAT_EQ(spinner->rotation, 0.25f);
    EXPECT_EQ(spinner->tickCount, 0);
    Ticks(8);
    EXPECT_FLOAT_EQ(spinner->rotation, 0.75f);
}

TEST_F(SpinnerTest, TheDarkestSpokeLiesAtTheRotationAndTheyLightenGoingRound)
{
    int turned = 0;
    for (int turns : {0, 5, 13})
    {
        Ticks(4 * (turns - turned));
        turned = turns;
        const float rotation = spinner->rotation;
        ASSERT_FLOAT_EQ(rotation, 0.25f * float(turns));
        Draw();
        const auto angles = SpokeAngles();
        ASSERT_EQ(angles.size(), 24u) << turns;
        for (int k = 0; k < 24; k++)
        {
            const float s = 0.25f * float(k);
            const int grey = int(s * 42.5f);
            ASSERT_TRUE(angles.count(grey)) << turns << " " << k;
            for (float angle : angles.at(grey))
                EXPECT_LT(std::fabs(AngleBetween(angle, rotation + s)), 0.15f) << turns << " " << k;
        }
        EXPECT_EQ(angles.begin()->first, 0);
        EXPECT_EQ(angles.rbegin()->first, 244);
    }
}

TEST_F(SpinnerTest, Picture)
{
    window->GetComponent(0)->Visible = false; // as it looks on a screen's black
    Ticks(4 * 3);
    Draw();
    const ImageBuffer picture = FramePart(canvas->GetFrame(), CentreX - 30, CentreY - 30, 60, 60);
    WritePng(picture, "spinner.png");
    // Spokes in many greys on the ring, nothing in its middle.
    std::map<int, std::vector<float>> spokes = SpokeAngles();
    spokes.erase(0);
    EXPECT_GE(spokes.size(), 10u);
    EXPECT_EQ(CountOther(picture, 0, 18, 18, 24, 24), 0);
}
} // namespace
