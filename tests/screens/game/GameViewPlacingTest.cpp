// Copying, stamping and placing saves through the game window's keys and mouse, with
// the real controller, model, simulation and stamp files in the test's working folder;
// and the authorship record shown to staff.
#include "GamePaintFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <json/json.h>

#include "client/GameSave.h"
#include "client/User.h"
#include "graphics/PictureFiles.h"
#include "ui/Label.h"
#include "ui/LabelTexts.h"
#include "ui/Panel.h"
#include "ui/dialogues/InformationMessage.h"

namespace
{
enum ArrowKey
{
    KeyUp = 273,
    KeyDown = 274,
    KeyRight = 275,
    KeyLeft = 276
};

// Where the copied area (96, 96)..(127, 111) puts the two marker particles: DUST at
// (2, 1) and METL at the area's last pixel (31, 15). The area is 8 cells by 4, 32 by 16.
constexpr ui::Point AreaFrom{96, 96};
constexpr ui::Point AreaTo{127, 111};
constexpr ui::Point Dust{2, 1};
constexpr ui::Point Metal{31, 15};

class GameViewPlacingTest : public GamePaintTest
{
protected:
    void SetUp() override
    {
        GamePaintTest::SetUp();
        Client::Instance().ReadStampList();
        Client::Instance().SetAuthorInfo(Json::Value());
        Client::Instance().SetAuthUser(User());
    }
    void TearDown() override
    {
        // The Client's stamp list forgets this test's stamps.
        std::filesystem::remove_all("stamps");
        Client::Instance().ReadStampList();
        Client::Instance().SetAuthorInfo(Json::Value());
        Client::Instance().SetAuthUser(User());
        GamePaintTest::TearDown();
    }

    void PutMarkers()
    {
        ASSERT_GE(sim->CreatePart(-1, AreaFrom.X + Dust.X, AreaFrom.Y + Dust.Y, PT_DUST, 0), 0);
        ASSERT_GE(sim->CreatePart(-1, AreaFrom.X + Metal.X, AreaFrom.Y + Metal.Y, PT_METL, 0), 0);
    }
    // ctrl+c and a drag over the marked area.
    void CopyMarkedArea()
    {
        PutMarkers();
        Key('c', false, true);
        Drag(AreaFrom, AreaTo);
        ASSERT_NE(model->GetClipboard(), nullptr);
        ASSERT_EQ(view->GetSelectMode(), 0);
    }
    // The particles of the type, read from the particle list (the map is rebuilt only
    // by the next frame), as rounded pixel positions.
    std::vector<ui::Point> Where(int type) const
    {
        std::vector<ui::Point> points;
        for (int i = 0; i < NPART; i++)
            if (sim->parts[i].type == type)
                points.emplace_back(int(sim->parts[i].x + 0.5f), int(sim->parts[i].y + 0.5f));
        return points;
    }
    std::vector<std::string> CurrentTexts() const
    {
        return WindowLabelTexts(Engine().CurrentWindow);
    }
};

TEST_F(GameViewPlacingTest, ACopyIsPastedCentredOnTheClickedPoint)
{
    CopyMarkedArea();
    sim->Clear();
    Key('v', false, true);
    ASSERT_EQ(view->GetSelectMode(), 4);
    Click({500, 300});
    // The 32 by 16 save's corner at (500 - 16, 300 - 8).
    EXPECT_EQ(Where(PT_DUST), std::vector<ui::Point>{ui::Point(486, 293)});
    EXPECT_EQ(Where(PT_METL), std::vector<ui::Point>{ui::Point(515, 307)});
    EXPECT_EQ(view->GetSelectMode(), 0);
    EXPECT_NE(model->GetPlaceSave(), nullptr) << "leaving place mode keeps the save";
    // One undo step for the paste.
    controller->HistoryRestore();
    EXPECT_TRUE(Where(PT_DUST).empty());
}

TEST_F(GameViewPlacingTest, AReleaseOnTheBottomRowPlacesNothingAndEndsPlacing)
{
    CopyMarkedArea();
    sim->Clear();
    Key('v', false, true);
    ASSERT_EQ(view->GetSelectMode(), 4);
    Click({800, 924});
    EXPECT_TRUE(Where(PT_DUST).empty());
    EXPECT_TRUE(Where(PT_METL).empty());
    EXPECT_TRUE(model->GetHistory().empty()) << "no paste, no undo step";
    EXPECT_EQ(view->GetSelectMode(), 0);

    // The row above still places.
    Key('v', false, true);
    Click({800, 923});
    EXPECT_EQ(Where(PT_DUST).size(), 1u);
}

TEST_F(GameViewPlacingTest, APlacedSaveStaysInsideTheArea)
{
    CopyMarkedArea();
    struct Case
    {
        ui::Point click;
        ui::Point dust, metal;
    };
    const Case cases[] = {
        // Pushed back: the save ends at x 1600 and y 900.
        {{1598, 898}, {1570, 885}, {1599, 899}},
        {{1590, 300}, {1570, 293}, {1599, 307}},
        {{500, 895}, {486, 885}, {515, 899}},
        // The corner stops at 0.
        {{3, 3}, {2, 1}, {31, 15}},
        {{10, 300}, {2, 293}, {31, 307}},
    };
    for (const Case &c : cases)
    {
        sim->Clear();
        Key('v', false, true);
        Click(c.click);
        EXPECT_EQ(Where(PT_DUST), std::vector<ui::Point>{c.dust}) << c.click.X << "," << c.click.Y;
        EXPECT_EQ(Where(PT_METL), std::vector<ui::Point>{c.metal}) << c.click.X << "," << c.click.Y;
    }
}

TEST_F(GameViewPlacingTest, KeysTurnMirrorAndMoveThePlacedSave)
{
    CopyMarkedArea();
    struct Case
    {
        const char *name;
        int key;
        bool shift, ctrl;
        // Where the markers land when the save is placed by a click at (500, 300); a
        // marker moved off the save's area is gone (count 0).
        std::vector<ui::Point> dust, metal;
    };
    const std::vector<Case> cases = {
        // A quarter turn: 16 by 32, (x, y) -> (y, 31 - x), corner (492, 284).
        {"r", 'r', false, false, {{493, 313}}, {{507, 284}}},
        {"ctrl+r", 'r', false, true, {{493, 313}}, {{507, 284}}},
        // Left-right: (31 - x, y); top-bottom: (x, 15 - y); corner (484, 292).
        {"shift+r", 'r', true, false, {{513, 293}}, {{484, 307}}},
        {"ctrl+shift+r", 'r', true, true, {{486, 306}}, {{515, 292}}},
        // The arrows move the content by one pixel inside the save's area.
        {"left", KeyLeft, false, false, {{485, 293}}, {{514, 307}}},
        {"up", KeyUp, false, false, {{486, 292}}, {{515, 306}}},
        {"right", KeyRight, false, false, {{487, 293}}, {}},
        {"down", KeyDown, false, false, {{486, 294}}, {}},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        sim->Clear();
        Key('v', false, true);
        ASSERT_EQ(view->GetSelectMode(), 4);
        Key(c.key, c.shift, c.ctrl);
        ASSERT_EQ(view->GetSelectMode(), 4);
        Click({500, 300});
        EXPECT_EQ(Where(PT_DUST), c.dust);
        EXPECT_EQ(Where(PT_METL), c.metal);
    }
    EXPECT_FALSE(view->IsRecording()) << "r turns the save instead of recording";
    EXPECT_EQ(sim->player.command, 0) << "the arrows do not steer the figure";
}

TEST_F(GameViewPlacingTest, SMakesAStampAndLPlacesTheNewest)
{
    PutMarkers();
    Key('s');
    ASSERT_EQ(view->GetSelectMode(), 1);
    Drag(AreaFrom, AreaTo);
    const std::vector<std::string> stamps = Client::Instance().GetStamps(0, 1);
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists("stamps/" + stamps[0] + ".stm"));

    sim->Clear();
    Engine().ForwardMouseMove(700, 400);
    Key('l');
    ASSERT_EQ(view->GetSelectMode(), 4);
    EXPECT_EQ(view->GetSelectPoint2(), ui::Point(700, 400)) << "the save shows under the pointer at once";
    Click({700, 400});
    EXPECT_EQ(Where(PT_DUST), std::vector<ui::Point>{ui::Point(686, 393)});
    EXPECT_EQ(Where(PT_METL), std::vector<ui::Point>{ui::Point(715, 407)});
}

TEST_F(GameViewPlacingTest, LWithoutStampsOpensTheStampBrowser)
{
    Key('l');
    EXPECT_NE(Engine().CurrentWindow, view);
    EXPECT_EQ(view->GetSelectMode(), 0);
}

TEST_F(GameViewPlacingTest, CtrlAShowsStaffTheAuthorshipAsIndentedJson)
{
    Json::Value record(Json::objectValue);
    record["type"] = "save";
    record["username"] = "maker";
    record["id"] = 1234;
    Client::Instance().SetAuthorInfo(record);

    Key('a', false, true);
    EXPECT_EQ(Engine().CurrentWindow, view) << "not for an ordinary user";

    Client::Instance().SetAuthUser(User(7, "staff", "sid", "key", User::ElevationModerator));
    Key('a', false, true);
    ASSERT_NE(dynamic_cast<InformationMessage *>(Engine().CurrentWindow), nullptr);
    const std::vector<std::string> texts = CurrentTexts();
    const std::string expected = "{\n\t\"id\" : 1234,\n\t\"type\" : \"save\",\n\t\"username\" : \"maker\"\n}";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Save authorship info"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << ::testing::PrintToString(texts);
}

TEST_F(GameViewPlacingTest, AStampBeingPlacedIsDrawnHalfSeenInADottedFrame)
{
    HideHelp();
    // A scene: a pool of water, a wall line and the stamp's piece of dust and metal.
    sim->CreatePartBox(300, 500, 900, 600, PT_WATR, 0);
    sim->CreatePartBox(AreaFrom.X, AreaFrom.Y, AreaTo.X, AreaTo.Y, PT_DUST, 0);
    sim->CreatePartBox(AreaFrom.X + 8, AreaFrom.Y + 4, AreaTo.X - 8, AreaTo.Y - 4, PT_METL, 0);
    Key('s');
    Drag(AreaFrom, AreaTo);
    ASSERT_EQ(Client::Instance().GetStampCount(), 1);
    Frame();
    const Pixel water = At(600, 550);
    ASSERT_NE(water, 0u);

    Engine().ForwardMouseMove(600, 550);
    Key('l');
    ASSERT_EQ(view->GetSelectMode(), 4);
    Draw();
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "placing.png");
    // Half the preview over half the water.
    const Pixel blended = At(600, 550);
    EXPECT_NE(blended, water);
    EXPECT_NE(PixB(blended), 0) << "the water shows through";
    // The 32 by 16 frame's top edge, at the cell corner (584, 544), is drawn over the water
    // and dotted: neighbouring pixels along it alternate.
    int changes = 0;
    for (int x = 584; x < 615; x++)
    {
        EXPECT_NE(At(x, 544), At(x, 540)) << x;
        changes += At(x, 544) != At(x + 1, 544);
    }
    EXPECT_GE(changes, 8);
}
} // namespace
