// Stamps, the clipboard and placing saves through the game controller, with real stamp
// files in the test's working folder.
// Test labels: threads
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <json/json.h>

#include "GameControllerFixture.h"
#include "client/GameSave.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "common/Matrix2.h"
#include "screens/stamps/LocalBrowserController.h"
#include "screens/stamps/LocalBrowserView.h"
#include "simulation/Air.h"
#include "simulation/Sign.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// Most tests follow one path: an area is copied to the clipboard or written as a stamp, loading it
// makes a place save in the model, and PlaceSave puts that into the simulation. The Client and the
// request broker are shared by the whole process, so SetUp and TearDown reset what a test could
// leave in them.
class GameControllerStampsTest : public GameControllerTest
{
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        Client::Instance().SetAuthorInfo(Json::Value());
        // Reads the list again, so that it matches the stamps folder of this test and not that of
        // an earlier one.
        Client::Instance().ReadStampList();
        Sim().Clear();
    }
    void TearDown() override
    {
        // Closes whatever a test left open above the game's view. A CloseWindow that returns false
        // ends the loop, so it cannot spin when nothing is left to close.
        while (Engine().CurrentWindow != &View() && Engine().CloseWindow())
        {
        }
        Client::Instance().SetAuthorInfo(Json::Value());
        // The browser's tiles leave no thumbnail with the broker.
        RequestBroker::Instance().Shutdown();
        GameControllerTest::TearDown();
    }

    // The area (0, 0)..(31, 15): eight cells by four.
    static constexpr ui::Point Corner1{0, 0};
    // The corner is inclusive: 32 by 16 pixels, which at 4 pixels a cell gives the eight by four
    // cells.
    static constexpr ui::Point Corner2{31, 15};

    // Whether a particle of the type lies on the pixel; read from the particles, as the
    // particle map is only rebuilt at the next frame.
    bool ParticleAt(int type, int x, int y)
    {
        // Positions are fractions, so they are rounded before comparing: 204.6 + 0.5 is cut to 205
        // and matches 205.
        for (int i = 0; i < NPART; i++)
            if (Sim().parts[i].type == type && int(Sim().parts[i].x + 0.5f) == x &&
                int(Sim().parts[i].y + 0.5f) == y)
                return true;
        return false;
    }
    // A negative result means that no particle was made; without this check a test would go on and
    // miscount later.
    void Put(int type, int x, int y) { ASSERT_GE(Sim().CreatePart(-1, x, y, type, 0), 0); }
    static Json::Value Record(const std::string &type, const std::string &username)
    {
        Json::Value record(Json::objectValue);
        record["type"] = type;
        record["username"] = username;
        return record;
    }
    // The shown error message's title and text; empty when none is showing.
    std::pair<std::string, std::string> ShownError()
    {
        // With no window, or one of another type, the cast gives null and the pair stays empty.
        // The count is checked before the first two components are read as the title and the text.
        auto *message = dynamic_cast<ErrorMessage *>(Engine().CurrentWindow);
        if (!message || message->GetComponentCount() < 2)
            return {};
        return {static_cast<ui::Label *>(message->GetComponent(0))->GetText(),
                static_cast<ui::Label *>(message->GetComponent(1))->GetText()};
    }
    LocalBrowserController *Browser()
    {
        // Null when the current window is not the stamp browser, so callers check the result
        // before using it.
        auto *view = dynamic_cast<LocalBrowserView *>(Engine().CurrentWindow);
        return view ? view->GetController() : nullptr;
    }
    // Opens the stamp browser and chooses the record, as a click on its tile does.
    void ChooseStamp(SaveFile *file, bool ctrl)
    {
        controller->OpenStamps();
        LocalBrowserController *browser = Browser();
        ASSERT_NE(browser, nullptr);
        // Ctrl means that the stamp keeps its place in the list, hence the negation. It is set
        // before OpenSave, as it has to be known when the choice is made.
        browser->SetMoveToFront(!ctrl);
        browser->OpenSave(file);
        // A tick lets the choice take effect. The browser is still alive afterwards, which is what
        // allows reading HasExited below.
        Engine().Tick();
        EXPECT_TRUE(browser->HasExited);
    }
};

TEST_F(GameControllerStampsTest, ACopysRecordIsAClipboardRecordLinkingTheCurrentOne)
{
    Client::Instance().SetAuthUser(User(5, "copier"));
    const Json::Value current = Record("save", "maker");
    Client::Instance().SetAuthorInfo(current);
    Put(PT_DUST, 4, 4);
    // Taken before the copy and compared again with the time after it, so the date is bounded on
    // both sides without expecting an exact second.
    const std::int64_t before = std::time(nullptr);
    controller->CopyRegion(Corner1, Corner2, true);
    // The Client is shared, so the user is logged out again. The clipboard's record already has
    // the name by now.
    Client::Instance().SetAuthUser(User());

    GameSave *clipboard = Model().GetClipboard();
    ASSERT_NE(clipboard, nullptr);
    const Json::Value &authors = clipboard->authors;
    EXPECT_EQ(authors["type"].asString(), "clipboard");
    EXPECT_EQ(authors["username"].asString(), "copier");
    EXPECT_GE(authors["date"].asInt64(), before);
    EXPECT_LE(authors["date"].asInt64(), std::time(nullptr));
    // The whole earlier record is kept as the first link, not just its id or its author.
    EXPECT_EQ(authors["links"][0], current) << authors.toStyledString();
    EXPECT_EQ(clipboard->particlesCount, 1);
}

TEST_F(GameControllerStampsTest, ACutRemovesParticlesWallsAndSignsAndTheClipboardHoldsThem)
{
    Put(PT_DUST, 4, 4);
    Put(PT_WATR, 40, 4); // outside the area
    // The cell is inside the area, and since the area starts at (0, 0) the clipboard has it at the
    // same indices.
    Sim().wallMap[1][2] = WL_WALL;
    Sim().signs.push_back(Sign("hello", 10, 10, 1));
    controller->CutRegion(Corner1, Corner2, true);

    EXPECT_EQ(Count(PT_DUST), 0);
    // The water at x = 40 lies past the right edge at 31 and has to survive the cut.
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_EQ(Sim().wallMap[1][2], 0);
    EXPECT_TRUE(Sim().signs.empty());
    GameSave *clipboard = Model().GetClipboard();
    ASSERT_NE(clipboard, nullptr);
    EXPECT_EQ(clipboard->particlesCount, 1);
    EXPECT_EQ(clipboard->blockMap[1][2], WL_WALL);
    ASSERT_EQ(clipboard->signs.size(), 1u);
    EXPECT_EQ(clipboard->signs[0].text, "hello");
}

TEST_F(GameControllerStampsTest, WithoutPressureTheAirMapsStayOut)
{
    Sim().air->pressure[1][1] = 5.0f;
    // The pressure stays at 5 in the simulation for both copies, so the 0 in the second comes from
    // leaving the air out.
    for (bool includePressure : {true, false})
    {
        controller->CopyRegion(Corner1, Corner2, includePressure);
        GameSave *clipboard = Model().GetClipboard();
        ASSERT_NE(clipboard, nullptr);
        EXPECT_EQ(clipboard->pressure[1][1], includePressure ? 5.0f : 0.0f);
        // The ambient heat follows the same flag as the pressure.
        EXPECT_EQ(clipboard->hasAmbientHeat, includePressure);
    }
}

TEST_F(GameControllerStampsTest, TwoCopiesKeepTheSecondAndLoadsAreIndependentCopies)
{
    // An empty clipboard is reported with false, so callers can tell that there is nothing to
    // place.
    EXPECT_FALSE(controller->LoadClipboard());
    Put(PT_DUST, 4, 4);
    controller->CopyRegion(Corner1, Corner2, true);
    // Cleared between the copies, so that the second holds water alone and one particle is enough
    // to tell them apart.
    Sim().Clear();
    Put(PT_WATR, 4, 4);
    controller->CopyRegion(Corner1, Corner2, true);
    GameSave *clipboard = Model().GetClipboard();
    ASSERT_EQ(clipboard->particlesCount, 1);
    EXPECT_EQ(clipboard->particles[0].type, PT_WATR);

    ASSERT_TRUE(controller->LoadClipboard());
    GameSave *placed = Model().GetPlaceSave();
    // Different objects, so what is done to the place save cannot reach the clipboard.
    ASSERT_NE(placed, clipboard);
    controller->TransformSave(MakeMatrix(0, 1, -1, 0)); // a quarter turn
    // The area is 8 by 4 cells, so a quarter turn swaps the sides and the width becomes 4.
    EXPECT_EQ(placed->blockWidth, 4);
    EXPECT_EQ(clipboard->blockWidth, 8) << "the clipboard is not turned";

    // Loading again starts from the unturned clipboard, and the earlier turn is gone. The old
    // place save is not used after this.
    ASSERT_TRUE(controller->LoadClipboard());
    EXPECT_EQ(Model().GetPlaceSave()->blockWidth, 8);
}

TEST_F(GameControllerStampsTest, PastingPausesForAPausedCopyAndNeverUnpauses)
{
    struct Case
    {
        bool copiedPaused, gamePaused, expected;
    };
    // The result is paused if either side was: a paused copy pauses a running game, and a running
    // copy leaves a paused game paused.
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}})
    {
        // The copy records the pause state at this moment. It is set again for the game before
        // pasting, so the two can differ.
        Model().SetPaused(c.copiedPaused);
        controller->CopyRegion(Corner1, Corner2, true);
        ASSERT_TRUE(controller->LoadClipboard());
        Model().SetPaused(c.gamePaused);
        controller->PlaceSave(ui::Point(100, 100), true);
        EXPECT_EQ(Model().GetPaused(), c.expected) << c.copiedPaused << c.gamePaused;
    }
}

TEST_F(GameControllerStampsTest, PastingPlacesTheSaveAndUndoTakesItBack)
{
    Put(PT_DUST, 4, 4);
    controller->CopyRegion(Corner1, Corner2, true);
    ASSERT_TRUE(controller->LoadClipboard());
    // The shift is added to the position given on placing, so the dust copied at (4, 4) lands at 4
    // + 200 + 1 = 205 and 4 + 100 = 104.
    controller->TranslateSave(ui::Point(1, 0));
    controller->PlaceSave(ui::Point(200, 100), true);
    // The original and its pasted copy.
    EXPECT_EQ(Count(PT_DUST), 2);
    EXPECT_TRUE(ParticleAt(PT_DUST, 205, 104));

    // The undo step was taken before the paste, so the pasted dust goes and the original stays.
    controller->HistoryRestore();
    EXPECT_EQ(Count(PT_DUST), 1);
    EXPECT_TRUE(ParticleAt(PT_DUST, 4, 4));
}

TEST_F(GameControllerStampsTest, APasteMergesTheCopysAuthorship)
{
    Client::Instance().SetAuthUser(User(5, "copier"));
    Client::Instance().SetAuthorInfo(Record("save", "maker"));
    controller->CopyRegion(Corner1, Corner2, true);
    ASSERT_TRUE(controller->LoadClipboard());
    // Emptied after the copy, so that whatever record is there after the paste came in with the
    // save.
    Client::Instance().SetAuthorInfo(Json::Value());
    controller->PlaceSave(ui::Point(100, 100), true);
    Client::Instance().SetAuthUser(User());
    EXPECT_EQ(Client::Instance().GetAuthorInfo()["type"].asString(), "clipboard")
        << Client::Instance().GetAuthorInfo().toStyledString();
}

TEST_F(GameControllerStampsTest, AFailedPasteLeavesThePauseAndAuthorshipButIsInTheHistory)
{
    Model().SetPaused(true);
    controller->CopyRegion(Corner1, Corner2, true);
    ASSERT_TRUE(controller->LoadClipboard());
    // Spoils the place save alone; the clipboard is a separate object.
    Model().GetPlaceSave()->blockWidth = -1; // a save the simulation refuses
    // The copy was paused and the game is not, so a paste that succeeded would pause the game.
    // Staying unpaused shows that the failure stopped that step.
    Model().SetPaused(false);
    const Json::Value current = Record("save", "maker");
    Client::Instance().SetAuthorInfo(current);

    controller->PlaceSave(ui::Point(100, 100), true);
    EXPECT_FALSE(Model().GetPaused());
    EXPECT_EQ(Client::Instance().GetAuthorInfo(), current);
    // The undo step is taken before placing is tried and is kept even when placing fails.
    EXPECT_EQ(Model().GetHistory().size(), 1u);
}

TEST_F(GameControllerStampsTest, WithoutAPlaceSaveNothingMovesOrPastes)
{
    // Each of the three calls has to cope with a null place save. The empty history shows that
    // PlaceSave returns before it takes an undo step.
    controller->TranslateSave(ui::Point(4, 4));
    controller->TransformSave(MakeMatrix(-1, 0, 0, 1));
    controller->PlaceSave(ui::Point(100, 100), true);
    EXPECT_EQ(Model().GetPlaceSave(), nullptr);
    EXPECT_TRUE(Model().GetHistory().empty());
}

TEST_F(GameControllerStampsTest, AStampIsWrittenListedAndPlacedBack)
{
    Put(PT_DUST, 4, 4);
    Model().SetPaused(true);
    // The name is returned without folder or extension, and it is empty when the stamp could not
    // be written.
    const std::string name = controller->StampRegion(Corner1, Corner2, true);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::exists("stamps/" + name + ".stm"));
    EXPECT_EQ(Client::Instance().GetStamps(0, 1), std::vector<std::string>{name});

    std::unique_ptr<SaveFile> stamp(Client::Instance().GetStamp(name));
    ASSERT_NE(stamp->GetGameSave(), nullptr);
    EXPECT_TRUE(stamp->GetGameSave()->paused);
    controller->LoadStamp(stamp->GetGameSave());
    ASSERT_NE(Model().GetPlaceSave(), nullptr);
    // The place save has its contents unpacked, ready for moving and placing.
    EXPECT_FALSE(Model().GetPlaceSave()->Collapsed());
    // The stamp was taken while paused, so the pause found at the end has to come from the stamp.
    Model().SetPaused(false);
    controller->PlaceSave(ui::Point(400, 400), true);
    EXPECT_TRUE(ParticleAt(PT_DUST, 404, 404));
    EXPECT_TRUE(Model().GetPaused());
}

TEST_F(GameControllerStampsTest, AStampThatCannotBeWrittenIsRefused)
{
    // A plain file with the folder's name stops the stamps folder from being made. The stream is a
    // temporary, so the file is closed before the next line.
    std::ofstream("stamps") << "a plain file";
    EXPECT_EQ(controller->StampRegion(Corner1, Corner2, true), "");
    EXPECT_EQ(ShownError(), std::make_pair(std::string("Could not create stamp"),
                                           std::string("Error serializing save file")));
    Press(13); // dismissed, and deleted with it
    EXPECT_EQ(Engine().CurrentWindow, &View());
    // A stamp that could not be written does not enter the list either.
    EXPECT_EQ(Client::Instance().GetStampCount(), 0);
}

TEST_F(GameControllerStampsTest, ChoosingAStampPlacesItAndMovesItToTheFrontUnlessCtrlIsHeld)
{
    Put(PT_DUST, 4, 4);
    // Two stamps of the same area taken straight after each other still get different names; with
    // equal names the order checks below would say nothing.
    const std::string older = controller->StampRegion(Corner1, Corner2, true);
    const std::string newer = controller->StampRegion(Corner1, Corner2, true);
    ASSERT_NE(older, newer);

    std::unique_ptr<SaveFile> stamp(Client::Instance().GetStamp(older));
    // The list starts as newer, older. With ctrl held, the chosen stamp stays second.
    ChooseStamp(stamp.get(), true);
    EXPECT_NE(Model().GetPlaceSave(), nullptr);
    EXPECT_EQ(Client::Instance().GetStamps(0, 2), (std::vector<std::string>{newer, older}));
    EXPECT_EQ(Engine().CurrentWindow, &View());

    // The same stamp chosen without ctrl moves to the front, giving older, newer.
    ChooseStamp(stamp.get(), false);
    EXPECT_NE(Model().GetPlaceSave(), nullptr);
    EXPECT_EQ(Client::Instance().GetStamps(0, 2), (std::vector<std::string>{older, newer}));
}

TEST_F(GameControllerStampsTest, AStampThatFailedToLoadShowsItsErrorAndEndsPlacing)
{
    // A place save is set up first, so that finding none at the end shows that the failed stamp
    // ended the placing.
    controller->CopyRegion(Corner1, Corner2, true);
    ASSERT_TRUE(controller->LoadClipboard());
    // The error is set on the record itself, so no such file has to exist.
    SaveFile broken("stamps/0000000100.stm");
    broken.SetError("Save data corrupt");
    ChooseStamp(&broken, false);
    EXPECT_EQ(ShownError(),
              std::make_pair(std::string("Error loading stamp"), std::string("Save data corrupt")));
    Press(13); // dismissed, and deleted with it
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_EQ(Model().GetPlaceSave(), nullptr);
}

TEST_F(GameControllerStampsTest, ClosingTheBrowserWithoutAChoiceKeepsPlacing)
{
    // Starts as in the test of a failed stamp, but leaves the browser without choosing, so the
    // place save from the clipboard has to survive.
    controller->CopyRegion(Corner1, Corner2, true);
    ASSERT_TRUE(controller->LoadClipboard());
    controller->OpenStamps();
    LocalBrowserController *browser = Browser();
    ASSERT_NE(browser, nullptr);
    Press(27);
    // The browser can still be read after it closed, as it is not deleted within the key press
    // itself.
    EXPECT_TRUE(browser->HasExited);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_NE(Model().GetPlaceSave(), nullptr);
}
} // namespace
