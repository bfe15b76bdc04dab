// Loading online saves and local files into the game model, clearing it, the place save
// and voting without a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <json/json.h>

#include "GameModelFixture.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "screens/game/GameModelException.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// The author record lives in the Client singleton and outlasts a single test, so it is emptied
// both before and after each one. No view is attached here: tests that check notifications call
// Observe, then Take to drop what registering sent.
class GameModelSavesTest : public GameModelTest
{
protected:
    void SetUp() override
    {
        GameModelTest::SetUp();
        Client::Instance().SetAuthorInfo(Json::Value());
        MakeModel();
    }
    void TearDown() override
    {
        Client::Instance().SetAuthorInfo(Json::Value());
        GameModelTest::TearDown();
    }

    Simulation &Sim() { return *model->GetSimulation(); }

    // A save of one DUST particle at (100, 100), written and read back by the save
    // format, with the given flags and record; the simulation is cleared afterwards.
    std::unique_ptr<GameSave> DustSave(bool paused = false, Json::Value authors = Json::Value(),
                                       int edgeMode = 0)
    {
        // Cleared first, so that the save holds the one particle and nothing left by an earlier
        // load.
        Sim().Clear();
        Sim().CreatePart(-1, 100, 100, PT_DUST, 0);
        std::unique_ptr<GameSave> made(Sim().SaveAll(true));
        made->paused = paused;
        made->authors = authors;
        made->edgeMode = edgeMode;
        // The flags and the record are set before this step, so they reach the result only if the
        // save format carries them.
        const std::vector<char> bytes = made->Serialise();
        // Leaves the simulation empty: a DUST particle counted after a load can then only have
        // come from that load.
        Sim().Clear();
        return std::make_unique<GameSave>(bytes);
    }
    int Count(int type)
    {
        int count = 0;
        for (int i = 0; i < NPART; i++)
            count += Sim().parts[i].type == type;
        return count;
    }
    // The third number, 2000, is the one that ends up as the date in the author record, not the
    // 1000 before it. No game data is attached; a test that needs it calls SetGameSave.
    static SaveInfo OnlineSave(int id = 77)
    {
        return SaveInfo(id, 1000, 2000, 3, 1, 0, "maker", "Volcano", "Lava and ash", true, {});
    }
    static Json::Value Record() { return Client::Instance().GetAuthorInfo(); }
};

TEST_F(GameModelSavesTest, LoadingPausesForAPausedSaveAndNeverUnpauses)
{
    struct Case
    {
        bool gamePaused, savePaused, expected;
    };
    // The second case matters most: a running save loaded into a paused game leaves it paused.
    // Each case runs for an online save and for a local file, which are loaded by different
    // setters.
    for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{false, false, false}})
    {
        for (bool local : {false, true})
        {
            model->SetPaused(c.gamePaused);
            std::unique_ptr<GameSave> save = DustSave(c.savePaused);
            if (local)
            {
                SaveFile file("a.sbx");
                // The release passes the game data to the file object. That object ends with this
                // block, before the checks below.
                file.SetGameSave(save.release());
                model->SetSaveFile(&file);
            }
            else
            {
                SaveInfo info = OnlineSave();
                info.SetGameSave(save.release());
                model->SetSave(&info);
            }
            EXPECT_EQ(model->GetPaused(), c.expected) << c.gamePaused << c.savePaused << local;
            EXPECT_EQ(Count(PT_DUST), 1);
        }
    }
}

TEST_F(GameModelSavesTest, AnOnlineSaveWithAnEmptyRecordGetsTheSavesDetails)
{
    SaveInfo info = OnlineSave(77);
    // DustSave was given no authors, so the record read back is empty and the model fills it from
    // the online save's details.
    info.SetGameSave(DustSave().release());
    model->SetSave(&info);

    Json::Value expected(Json::objectValue);
    expected["type"] = "save";
    expected["id"] = 77;
    expected["username"] = "maker";
    expected["title"] = "Volcano";
    expected["description"] = "Lava and ash";
    // Published is stored as the number 1, not as true; the comparison would treat the two as
    // different.
    expected["published"] = 1;
    expected["date"] = 2000;
    EXPECT_EQ(Record(), expected) << Record().toStyledString();
}

TEST_F(GameModelSavesTest, AnOnlineSaveGetsItsIdOnlyWhereTheRecordHasNone)
{
    struct Case
    {
        Json::Value id; // null: no "id" member
        int expected;
    };
    // A missing id, 0 and -1 all count as having none and are replaced by 77. The positive 1234 is
    // kept, although the save itself has the id 77.
    for (const Case &c : {Case{Json::Value(), 77}, Case{0, 77}, Case{-1, 77}, Case{1234, 1234}})
    {
        Json::Value authors(Json::objectValue);
        authors["type"] = "save";
        authors["username"] = "someone";
        if (!c.id.isNull())
            authors["id"] = c.id;
        SaveInfo info = OnlineSave(77);
        info.SetGameSave(DustSave(false, authors).release());
        model->SetSave(&info);

        // Only the id may differ from the stored record: "someone" is not replaced by "maker", and
        // no title or description is added.
        Json::Value expected = authors;
        expected["id"] = c.expected;
        EXPECT_EQ(Record(), expected) << Record().toStyledString();
    }
}

TEST_F(GameModelSavesTest, ALocalFilesRecordIsCopiedUnchanged)
{
    Json::Value authors(Json::objectValue);
    authors["type"] = "localsave";
    // For an online save an id of 0 would be replaced. A local file's record keeps it.
    authors["id"] = 0;
    for (const Json::Value &record : {authors, Json::Value(Json::objectValue)})
    {
        // A leftover value shows that the record is replaced even when the file's own is empty,
        // and not merely left alone.
        Client::Instance().SetAuthorInfo(Json::Value("left over"));
        SaveFile file("a.sbx");
        file.SetGameSave(DustSave(false, record).release());
        model->SetSaveFile(&file);
        // An empty record may read back as null: either way it holds nothing.
        if (record.size())
            EXPECT_EQ(Record(), record);
        else
            EXPECT_EQ(Record().size(), 0u) << Record().toStyledString();
    }
}

TEST_F(GameModelSavesTest, TheCurrentSaveIsACopyAndTheOtherKindIsDropped)
{
    SaveInfo info = OnlineSave();
    info.SetGameSave(DustSave().release());
    model->SetSave(&info);
    ASSERT_NE(model->GetSave(), nullptr);
    // Both the save and the game data inside it are copies, so the caller's object can go away
    // without affecting the model.
    EXPECT_NE(model->GetSave(), &info);
    EXPECT_NE(model->GetSave()->GetGameSave(), info.GetGameSave());

    SaveFile file("a.sbx");
    file.SetGameSave(DustSave().release());
    model->SetSaveFile(&file);
    EXPECT_EQ(model->GetSave(), nullptr);
    ASSERT_NE(model->GetSaveFile(), nullptr);
    EXPECT_EQ(model->GetSaveFile()->GetFilename(), "a.sbx");

    model->SetSave(&info);
    EXPECT_EQ(model->GetSaveFile(), nullptr);
    // Null is allowed and leaves neither kind of save current.
    model->SetSave(nullptr);
    EXPECT_EQ(model->GetSave(), nullptr);
    EXPECT_EQ(model->GetSaveFile(), nullptr);
}

TEST_F(GameModelSavesTest, TheSameSaveAgainLoadsAgain)
{
    SaveInfo info = OnlineSave();
    info.SetGameSave(DustSave().release());
    model->SetSave(&info);
    // This is the model's own pointer. Passing it back must neither delete nor replace the object,
    // yet the data is loaded again: the simulation is cleared in between, and the particle
    // returns.
    SaveInfo *current = model->GetSave();
    Sim().Clear();
    Observe();
    Take();

    model->SetSave(current);
    EXPECT_EQ(model->GetSave(), current);
    EXPECT_EQ(Count(PT_DUST), 1);
    // The pause notification is sent although the save is not paused, and it comes before the one
    // for the save.
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.NotifyPausedChanged", "view.NotifySaveChanged"}));
}

TEST_F(GameModelSavesTest, ASaveWithoutDataBecomesCurrentAndLeavesTheSimulation)
{
    // A particle that a load would have removed. It is still there afterwards, and the author
    // record stays null, because without game data there is nothing to load.
    Sim().CreatePart(-1, 50, 50, PT_WATR, 0);
    SaveInfo info = OnlineSave();
    model->SetSave(&info);
    EXPECT_NE(model->GetSave(), nullptr);
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_TRUE(Record().isNull());
}

TEST_F(GameModelSavesTest, TheSavesModesComeInAndTheEdgePreferenceStays)
{
    std::unique_ptr<GameSave> save = DustSave(false, Json::Value(), 1);
    // These fields are set after the save was read back, so they go straight to the model without
    // passing through the save format. The edge mode alone came through it.
    save->gravityMode = 2;
    save->airMode = 3;
    save->legacyEnable = true;
    save->waterEEnabled = true;
    save->aheatEnable = true;
    SaveFile file("a.sbx");
    file.SetGameSave(save.release());
    model->SetSaveFile(&file);

    EXPECT_EQ(Sim().gravityMode, 2);
    EXPECT_EQ(Sim().air->airMode, 3);
    EXPECT_TRUE(Sim().legacyEnable);
    EXPECT_TRUE(Sim().waterEEnabled);
    EXPECT_TRUE(Sim().aheatEnable);
    // The simulation takes the save's edge mode and gets its border, here a corner and the middle
    // of the bottom row, while the model's own setting stays 0.
    EXPECT_EQ(Sim().edgeMode, 1);
    EXPECT_EQ(Sim().wallMap[0][0], WL_WALL);
    EXPECT_EQ(Sim().wallMap[YCELLS - 1][XCELLS / 2], WL_WALL);
    EXPECT_EQ(model->GetEdgeMode(), 0);

    // Clearing goes back to the model's edge mode, 0, and so removes the border that the save
    // brought. The gravity, air, legacy and water settings return to their defaults.
    model->ClearSimulation();
    EXPECT_EQ(Sim().edgeMode, 0);
    EXPECT_EQ(Sim().wallMap[0][0], 0);
    EXPECT_EQ(Sim().gravityMode, 0);
    EXPECT_EQ(Sim().air->airMode, 0);
    EXPECT_FALSE(Sim().legacyEnable);
    EXPECT_FALSE(Sim().waterEEnabled);
    EXPECT_TRUE(Sim().aheatEnable) << "ambient heat is left as it is";
    EXPECT_EQ(Count(PT_DUST), 0);
    EXPECT_NE(model->GetSaveFile(), nullptr) << "clearing keeps the current save";
}

TEST_F(GameModelSavesTest, ClearingEmptiesTheRecordAndNotifies)
{
    Json::Value authors(Json::objectValue);
    authors["type"] = "stamp";
    Client::Instance().SetAuthorInfo(authors);
    Observe();
    Take();
    model->ClearSimulation();
    EXPECT_EQ(Record().size(), 0u);
    EXPECT_EQ(Take(), std::vector<std::string>{"view.NotifySaveChanged"});
}

TEST_F(GameModelSavesTest, NewtonianGravityFollowsTheSave)
{
    std::unique_ptr<GameSave> on = DustSave();
    on->gravityEnable = true;
    std::unique_ptr<GameSave> off = DustSave();
    // Held across all four loads, which relies on the simulation keeping the same gravity object.
    NewtonianGravity &gravity = *Sim().newtonianGravity;

    SaveFile withGravity("g.sbx");
    // A copy, because the same save is needed again for the online half, where release hands over
    // the original. The loads alternate between on and off, so each one has to switch the gravity.
    withGravity.SetGameSave(new GameSave(*on));
    model->SetSaveFile(&withGravity);
    EXPECT_TRUE(gravity.enabled);

    SaveFile without("n.sbx");
    without.SetGameSave(new GameSave(*off));
    model->SetSaveFile(&without);
    EXPECT_FALSE(gravity.enabled);

    SaveInfo online = OnlineSave();
    online.SetGameSave(on.release());
    model->SetSave(&online);
    EXPECT_TRUE(gravity.enabled);
    SaveInfo plain = OnlineSave();
    plain.SetGameSave(off.release());
    model->SetSave(&plain);
    EXPECT_FALSE(gravity.enabled);
}

TEST_F(GameModelSavesTest, ThePlaceSaveIsACopyAndAlwaysNotifies)
{
    Observe();
    Take();
    model->SetPlaceSave(nullptr);
    EXPECT_EQ(Take(), std::vector<std::string>{"view.NotifyPlaceSaveChanged"});

    std::unique_ptr<GameSave> save = DustSave();
    // The test keeps ownership of this save, so the model has to make its own copy.
    model->SetPlaceSave(save.get());
    GameSave *placed = model->GetPlaceSave();
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, save.get());
    // Passing the model's own pointer back keeps that object instead of copying and deleting it,
    // and still notifies.
    model->SetPlaceSave(placed);
    EXPECT_EQ(model->GetPlaceSave(), placed);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"view.NotifyPlaceSaveChanged", "view.NotifyPlaceSaveChanged"}));
    model->SetPlaceSave(nullptr);
    EXPECT_EQ(model->GetPlaceSave(), nullptr);
}

TEST_F(GameModelSavesTest, VotingWithoutASaveDoesNothing)
{
    Observe();
    Take();
    // No save is current after SetUp, so the vote ends early, with neither an exception nor a
    // notification.
    EXPECT_NO_THROW(model->SetVote(1));
    EXPECT_TRUE(Take().empty());
}

TEST(GameModelExceptionTest, WhatGivesTheMessage)
{
    const GameModelException e("Could not vote: Not authenticated");
    EXPECT_STREQ(e.what(), "Could not vote: Not authenticated");
    EXPECT_EQ(e.message, "Could not vote: Not authenticated");
}
} // namespace
