// The game's current save through the controller: loading without an undo step,
// reloading and clearing with one, writing over the current local file, and voting on
// the current online save against the fake save server.
// Test labels: threads
#include "GameSavesFixture.h"

#include <ctime>

#include "simulation/elements/ElementTypes.h"

namespace
{
using GameControllerSavesTest = GameSavesTest;

// The two loads run in turn on one controller, so the second also shows what it does to the
// first's save.
TEST_F(GameControllerSavesTest, LoadingAtStartUpKeepsACopyAndTakesNoUndoStep)
{
    std::unique_ptr<SaveFile> file = LocalFile("start.kvs", PT_DUST);
    controller->LoadSaveFile(file.get());
    ASSERT_NE(Model().GetSaveFile(), nullptr);
    // The model's pointer differs from the test's, so the unique_ptr stays the sole owner of the
    // object it passed in. If the model kept that pointer, it would dangle once the test returned.
    EXPECT_NE(Model().GetSaveFile(), file.get());
    EXPECT_EQ(Model().GetSaveFile()->GetFilename(), "Saves/start.kvs");
    EXPECT_EQ(Count(PT_DUST), 1);

    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_WATR);
    controller->LoadSave(online.get());
    ASSERT_NE(Model().GetSave(), nullptr);
    EXPECT_NE(Model().GetSave(), online.get());
    // Loading an online save drops the local file: of the two current saves, one at most is set.
    EXPECT_EQ(Model().GetSaveFile(), nullptr);
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_EQ(Count(PT_DUST), 0);
    // Checked after both loads, so neither the first load nor the one that replaced a save left an
    // undo step.
    EXPECT_TRUE(Model().GetHistory().empty());
}

TEST_F(GameControllerSavesTest, ReloadingRestoresTheSavedContentsAndUndoReturnsTheDrawing)
{
    std::unique_ptr<SaveFile> file = LocalFile("mine.kvs", PT_DUST);
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    // Both rounds use the same controller, so the online round starts with the history and the
    // drawing the local round left.
    for (bool local : {true, false})
    {
        SCOPED_TRACE(local ? "a local file" : "an online save");
        if (local)
            controller->LoadSaveFile(file.get());
        else
            controller->LoadSave(online.get());
        // Water is in neither save, so its count tells the saved contents (0) from the drawing
        // (1).
        Put(PT_WATR, 300, 300); // drawn after loading
        // Read afresh in each round: the second does not begin at position 0 if the first left
        // steps behind, so the check below is relative.
        const int position = Model().GetHistoryPosition();

        controller->ReloadSim();
        EXPECT_EQ(Count(PT_WATR), 0);
        EXPECT_EQ(Count(PT_DUST), 1);
        EXPECT_EQ(Model().GetHistoryPosition(), position + 1) << "one undo step";
        // The reload keeps the current save and its kind: the file in the first round, the online
        // save in the second.
        EXPECT_EQ(local, Model().GetSaveFile() != nullptr);
        EXPECT_EQ(!local, Model().GetSave() != nullptr);

        // The step taken by the reload held the simulation as it was just before, with the drawn
        // water and the loaded dust.
        controller->HistoryRestore();
        EXPECT_EQ(Count(PT_WATR), 1);
        EXPECT_EQ(Count(PT_DUST), 1);
    }
}

TEST_F(GameControllerSavesTest, ReloadingWithoutSaveDataDoesNothing)
{
    // The water is the witness. A reload that cleared the simulation first and looked for data
    // afterwards would bring its count to 0.
    Put(PT_WATR, 300, 300);
    controller->ReloadSim();
    // This save has an id and a name but no game data set, so the second reload has a current save
    // and still nothing to restore. The first reload had no save at all.
    SaveInfo empty(5, 1, 2, 0, 0, "maker", "no data");
    controller->LoadSave(&empty);
    controller->ReloadSim();
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_TRUE(Model().GetHistory().empty());
}

TEST_F(GameControllerSavesTest, ClearingForgetsTheSaveAndCanBeUndone)
{
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    controller->LoadSave(online.get());
    // The name and the authorship are checked while the save is loaded, so that finding them gone
    // after the clear means something.
    EXPECT_TRUE(ButtonShows("A save"));
    EXPECT_FALSE(Client::Instance().GetAuthorInfo().empty());

    controller->ClearSim();
    EXPECT_EQ(Model().GetSave(), nullptr);
    EXPECT_EQ(Count(PT_DUST), 0);
    EXPECT_TRUE(ButtonShows("[untitled simulation]"));
    EXPECT_TRUE(Client::Instance().GetAuthorInfo().empty());

    // One undo brings back the particles together with the Client's authorship record, which the
    // clear had emptied; 77 is the id of the save loaded above.
    controller->HistoryRestore();
    EXPECT_EQ(Count(PT_DUST), 1);
    EXPECT_EQ(Client::Instance().GetAuthorInfo()["id"].asInt(), 77) << "the authorship comes back too";
}

TEST_F(GameControllerSavesTest, SavingAsTheCurrentFileRewritesItAtOnce)
{
    Client::Instance().SetAuthUser(User(5, "writer"));
    std::unique_ptr<SaveFile> file = LocalFile("mine.kvs", PT_DUST);
    // The record has to be on the file before it is loaded, because the model works on its own
    // copy from then on. Its id, 1234, is looked for later among the links of the new record.
    file->GetGameSave()->authors = Json::Value(Json::objectValue);
    file->GetGameSave()->authors["type"] = "save";
    file->GetGameSave()->authors["id"] = 1234;
    controller->LoadSaveFile(file.get());
    Put(PT_WATR, 300, 300);
    // The pause state is stored in the save, so it is set before writing and read back from the
    // bytes below.
    Model().SetPaused(true);
    // A lower bound for the date in the record; the clock may move on a second during the save, so
    // equality would be too strict.
    const std::int64_t before = std::time(nullptr);

    controller->OpenLocalSaveWindow(true);
    EXPECT_EQ(Engine().CurrentWindow, &View()) << "no dialogue";
    EXPECT_EQ(Model().GetInfoTip(), "Saved Successfully");
    ASSERT_NE(Model().GetSaveFile(), nullptr);
    EXPECT_EQ(Model().GetSaveFile()->GetFilename(), "Saves/mine.kvs");

    // The bytes on disk are the serialised save the model now holds as its file.
    const std::string written = ReadBytes("Saves/mine.kvs");
    // Serialising the model's save again has to give the same bytes each time for this comparison
    // to hold.
    const std::vector<char> expected = Model().GetSaveFile()->GetGameSave()->Serialise();
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));

    // A fresh GameSave built from the bytes on disk makes the checks below depend on the file
    // alone. Expand comes before its fields are read.
    GameSave read(std::vector<char>(written.begin(), written.end()));
    read.Expand();
    // One dust particle from the loaded file and one water particle drawn since.
    EXPECT_EQ(read.particlesCount, 2);
    EXPECT_TRUE(read.paused);
    const Json::Value &authors = read.authors;
    // The record is a new one for this write, with the type "localsave" instead of "save". The old
    // record is not overwritten but moves under "links", where its id is found.
    EXPECT_EQ(authors["type"].asString(), "localsave");
    EXPECT_EQ(authors["username"].asString(), "writer");
    EXPECT_EQ(authors["title"].asString(), "Saves/mine.kvs");
    EXPECT_GE(authors["date"].asInt64(), before);
    EXPECT_EQ(authors["links"][0]["id"].asInt(), 1234) << authors.toStyledString();
    // The simulation and the Client's record come from the save just written.
    EXPECT_EQ(Client::Instance().GetAuthorInfo(), authors);
    EXPECT_EQ(Count(PT_WATR), 1);
}

TEST_F(GameControllerSavesTest, AFileThatCannotBeWrittenIsReportedAndKeptAsItWas)
{
    std::unique_ptr<SaveFile> file = LocalFile("mine.kvs", PT_DUST);
    // The file this save was made from. It is no longer the target once the name changes below, so
    // its bytes must stay equal to these.
    const std::string before = ReadBytes("Saves/mine.kvs");
    // The rename over a directory fails after the bytes went to the file beside it.
    std::filesystem::create_directories("Saves/dir.kvs/inside");
    // Renamed before loading, so that the model's copy carries the directory's name and the save
    // is aimed there.
    file->SetFilename("Saves/dir.kvs");
    controller->LoadSaveFile(file.get());
    Put(PT_WATR, 300, 300);

    controller->OpenLocalSaveWindow(true);
    // The error is read from the current window, so this has to come before the dismissal.
    EXPECT_EQ(ShownError(), std::make_pair(std::string("Error"), std::string("Unable to write save file.")));
    Dismiss();
    // The folder inside shows that the directory was neither replaced nor emptied by the attempt.
    EXPECT_TRUE(std::filesystem::is_directory("Saves/dir.kvs/inside"));
    EXPECT_EQ(ReadBytes("Saves/mine.kvs"), before);
    EXPECT_NE(Model().GetInfoTip(), "Saved Successfully");
    // The model holds the new contents as its file all the same.
    EXPECT_EQ(Model().GetSaveFile()->GetGameSave()->particlesCount, 2);
}

// --- Votes ---

class VoteTest : public GameSavesTest
{
protected:
    // Counts what reached the server, so a vote stopped inside the game leaves it unchanged.
    std::size_t Votes() const { return server.RequestsFor("/Vote.api").size(); }
};

TEST_F(VoteTest, OnlyTheFirstVoteIsSent)
{
    server.Route(SaveServerHost, "/Vote.api", FakeHttpServer::Ok("OK"));
    Client::Instance().SetAuthUser(User(5, "voter", "sid", "key"));
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    controller->LoadSave(online.get());

    // The first vote sets the save's vote to 1. The second, in the other direction, finds a vote
    // already there: it changes nothing and sends nothing, so the count stays at 1.
    controller->Vote(1);
    EXPECT_EQ(Model().GetSave()->GetVote(), 1);
    controller->Vote(-1);
    EXPECT_EQ(Model().GetSave()->GetVote(), 1);
    // An assertion rather than an expectation, as the next line indexes the first request.
    ASSERT_EQ(Votes(), 1u);
    // A vote of 1 travels as the word "Up".
    EXPECT_NE(server.RequestsFor("/Vote.api")[0].find("Up"), std::string::npos);
    EXPECT_EQ(Engine().CurrentWindow, &View());
}

TEST_F(VoteTest, NothingIsSentOrShownWithoutAUserAnOnlineSaveOrAnId)
{
    // The route would answer OK, so a request sent by mistake would raise no error window; the
    // count at the end is what catches it.
    server.Route(SaveServerHost, "/Vote.api", FakeHttpServer::Ok("OK"));
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    controller->LoadSave(online.get());
    controller->Vote(1); // logged out

    Client::Instance().SetAuthUser(User(5, "voter", "sid", "key"));
    // With a user logged in, the id of 0 is the one thing left to stop this vote.
    std::unique_ptr<SaveInfo> noID = OnlineSave(0, PT_DUST);
    controller->LoadSave(noID.get());
    controller->Vote(1);
    // Loading the file replaces the online save, so the third vote has no online save to go to.
    std::unique_ptr<SaveFile> file = LocalFile("mine.kvs", PT_DUST);
    controller->LoadSaveFile(file.get());
    controller->Vote(1);

    // One count covers all three attempts, as the server keeps its requests for the whole test.
    EXPECT_EQ(Votes(), 0u);
    EXPECT_EQ(Engine().CurrentWindow, &View());
}

TEST_F(VoteTest, ARefusedVoteIsShownAndLeavesTheVote)
{
    // The body of this reply ends up after "Could not vote: " in the message.
    server.Route(SaveServerHost, "/Vote.api", FakeHttpServer::Ok("NO"));
    Client::Instance().SetAuthUser(User(5, "voter", "sid", "key"));
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    controller->LoadSave(online.get());

    controller->Vote(-1);
    EXPECT_EQ(ShownError(), std::make_pair(std::string("Error while voting"), std::string("Could not vote: NO")));
    Dismiss();
    // The vote stays at 0, so it is not recorded before the server agrees. The one request below
    // shows that the refusal came from the reply and not from a check in the game.
    EXPECT_EQ(Model().GetSave()->GetVote(), 0);
    EXPECT_EQ(Votes(), 1u);
}
} // namespace
