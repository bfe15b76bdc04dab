// The game controller's undo history: snapshots before strokes, undo, redo, the limit
// and the authorship record carried with each snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <json/json.h>

#include "GameControllerFixture.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Builds a history of strokes and walks through it with undo and redo, reading the state back as a
// number of DUST particles, a position and a length. Each stroke takes its snapshot before it
// changes anything, so entry n holds the state with n - 1 strokes. The first undo also keeps the
// present state for redo, and a new stroke drops it. The authorship record lives in the one Client
// instance, which outlasts a test, so it is cleared both before and after.
class GameControllerHistoryTest : public GameControllerTest
{
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        Client::Instance().SetAuthorInfo(Json::Value());
    }
    void TearDown() override
    {
        Client::Instance().SetAuthorInfo(Json::Value());
        GameControllerTest::TearDown();
    }

    // One stroke as the view makes it: a snapshot, then a DUST particle of its own and
    // the record naming the stroke. After n strokes the simulation holds n DUST.
    void Stroke()
    {
        // Must come before the particle and the record are made. Taken later, the snapshot would
        // hold the stroke itself and undo would change nothing.
        controller->HistorySnapshot();
        strokes++;
        // Ten pixels further on for each stroke, so that no particle lands on an earlier one and
        // the count equals the number of strokes.
        Sim().CreatePart(-1, 10 * strokes, 100, PT_DUST, 0);
        Client::Instance().SetAuthorInfo(StrokeRecord(strokes));
    }
    static Json::Value StrokeRecord(int n)
    {
        Json::Value record(Json::objectValue);
        record["type"] = "save";
        record["id"] = n;
        return record;
    }
    int Dust() { return Count(PT_DUST); }
    int Position() { return Model().GetHistoryPosition(); }
    std::size_t Length() { return Model().GetHistory().size(); }

    int strokes = 0;
};

TEST_F(GameControllerHistoryTest, TheWorkedExampleWithLimitFive)
{
    ASSERT_EQ(Model().GetUndoHistoryLimit(), 5u);
    for (int i = 0; i < 3; i++)
        Stroke();
    // Position equal to length means that nothing is undone. No redo state exists until the first
    // undo.
    EXPECT_EQ(Length(), 3u);
    EXPECT_EQ(Position(), 3);
    EXPECT_EQ(Model().GetRedoHistory(), nullptr);

    struct Step
    {
        bool undo;
        int dust, position;
    };
    // From three strokes: two undos lead to 2 and 1 particles, two redos back to 2 and 3, and two
    // more redos at the end change nothing.
    const Step steps[] = {{true, 2, 2},  {true, 1, 1},  {false, 2, 2},
                          {false, 3, 3}, {false, 3, 3}, {false, 3, 3}};
    int index = 0;
    for (const Step &step : steps)
    {
        if (step.undo)
            controller->HistoryRestore();
        else
            controller->HistoryForward();
        EXPECT_EQ(Dust(), step.dust) << "step " << index;
        EXPECT_EQ(Position(), step.position) << "step " << index;
        index++;
    }
    EXPECT_NE(Model().GetRedoHistory(), nullptr);

    Stroke();
    EXPECT_EQ(Length(), 4u);
    EXPECT_EQ(Position(), 4);
    EXPECT_EQ(Model().GetRedoHistory(), nullptr);
}

TEST_F(GameControllerHistoryTest, SixStrokesDropTheOldestAndUndoStopsAtTheFirstKept)
{
    for (int i = 0; i < 6; i++)
        Stroke();
    EXPECT_EQ(Length(), 5u);
    EXPECT_EQ(Position(), 5);
    for (int i = 0; i < 5; i++)
        controller->HistoryRestore();
    // The six snapshots held 0 to 5 particles. The limit of 5 dropped the one with 0, so the
    // furthest undo leaves 1.
    EXPECT_EQ(Dust(), 1) << "the state before the second stroke";
    EXPECT_EQ(Position(), 0);
    controller->HistoryRestore();
    EXPECT_EQ(Dust(), 1);
    EXPECT_EQ(Position(), 0);
}

TEST_F(GameControllerHistoryTest, DrawingAfterUndoEndsTheRedoBranch)
{
    for (int i = 0; i < 3; i++)
        Stroke();
    controller->HistoryRestore();
    controller->HistoryRestore();
    Stroke();
    // Two undos leave position 1. The new snapshot keeps the one entry before that position and
    // adds itself, making 2; the later entries are gone.
    EXPECT_EQ(Length(), 2u);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Model().GetRedoHistory(), nullptr);

    const int before = Dust();
    controller->HistoryForward();
    EXPECT_EQ(Dust(), before);
    EXPECT_EQ(Position(), 2);
}

TEST_F(GameControllerHistoryTest, RedoWithoutUndoAndAnEmptyHistoryRestoreNothing)
{
    controller->HistoryRestore();
    controller->HistoryForward();
    EXPECT_EQ(Length(), 0u);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Model().GetRedoHistory(), nullptr);

    Stroke();
    // Drawn without a snapshot, so a redo that wrongly restored any state would lose it and the
    // count would not be 1 + 1 = 2.
    Sim().CreatePart(-1, 300, 300, PT_DUST, 0);
    controller->HistoryForward();
    EXPECT_EQ(Dust(), 2);
    EXPECT_EQ(Position(), 1);
}

TEST_F(GameControllerHistoryTest, UndoAndRedoBringBackTheAuthorshipOfEachMoment)
{
    for (int i = 0; i < 3; i++)
        Stroke();
    controller->HistoryRestore();
    // The snapshot taken before stroke 3 carries the record of stroke 2, so one undo returns to
    // that one.
    EXPECT_EQ(Client::Instance().GetAuthorInfo(), StrokeRecord(2));
    controller->HistoryRestore();
    EXPECT_EQ(Client::Instance().GetAuthorInfo(), StrokeRecord(1));
    controller->HistoryForward();
    controller->HistoryForward();
    // The record of stroke 3 is in none of the three snapshots; it comes back from the state kept
    // at the first undo.
    EXPECT_EQ(Client::Instance().GetAuthorInfo(), StrokeRecord(3));

    // A save written after an undo links the record of the restored snapshot.
    controller->HistoryRestore();
    std::unique_ptr<GameSave> save(Sim().SaveAll(true));
    const std::string name = Client::Instance().AddStamp(save.get());
    ASSERT_FALSE(name.empty());
    std::unique_ptr<SaveFile> stamp(Client::Instance().GetStamp(name));
    ASSERT_NE(stamp->GetGameSave(), nullptr);
    // A reference into the save held by stamp, which must therefore live until the last check.
    const Json::Value &authors = stamp->GetGameSave()->authors;
    EXPECT_EQ(authors["type"].asString(), "stamp");
    EXPECT_EQ(authors["links"][0], StrokeRecord(2)) << authors.toStyledString();
}

TEST_F(GameControllerHistoryTest, ALimitOfZeroKeepsOneStep)
{
    // The limit acts as 1 when snapshots are trimmed: of three strokes only the last can be
    // undone, from 3 particles to 2.
    Model().SetUndoHistoryLimit(0);
    for (int i = 0; i < 3; i++)
        Stroke();
    EXPECT_EQ(Length(), 1u);
    EXPECT_EQ(Position(), 1);
    controller->HistoryRestore();
    EXPECT_EQ(Dust(), 2);
    EXPECT_EQ(Position(), 0);
    controller->HistoryForward();
    EXPECT_EQ(Dust(), 3);
    EXPECT_EQ(Position(), 1);
    Stroke();
    EXPECT_EQ(Length(), 1u);
    EXPECT_EQ(Model().GetUndoHistoryLimit(), 0u) << "the stored limit stays 0";
}
} // namespace
