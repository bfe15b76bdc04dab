// The console's history model on the real preferences store ("silt.pref" in a fresh
// working directory), with no window at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "TempFolder.h"
#include "client/Client.h"
#include "screens/console/ConsoleModel.h"
#include "screens/game/GameModelFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
// Keeps the model's own order, oldest first, so a comparison with it tests the order as well as
// the content.
std::vector<std::string> Commands(const ConsoleModel &model)
{
    std::vector<std::string> commands;
    for (const ConsoleCommand &entry : model.GetPreviousCommands())
        commands.push_back(entry.Command);
    return commands;
}

// The upper bound is left out: Lines(1, 26) gives "line1" to "line25".
std::vector<std::string> Lines(int from, int to)
{
    std::vector<std::string> lines;
    for (int i = from; i < to; i++)
        lines.push_back("line" + std::to_string(i));
    return lines;
}

// A preferences document whose "Console.History" is the JSON array of the lines.
std::string HistoryDocument(const std::vector<std::string> &lines)
{
    // Typed as an array from the start, so that an empty list is written as [] and not as null.
    Json::Value history(Json::arrayValue);
    for (const std::string &line : lines)
        history.append(line);
    Json::Value document;
    document["Console"]["History"] = history;
    return Json::FastWriter().write(document);
}
} // namespace

class ConsoleModelTest : public GameModelTest
{
protected:
    // The "Console.History" value in the file the client writes.
    static Json::Value StoredHistory()
    {
        // The preferences are flushed first, so what comes back is what is on disk and not what
        // the client holds in memory. A missing key gives a null value here, which is why callers
        // check for an array before indexing.
        Client::Instance().WritePreferences();
        Json::Value document;
        std::istringstream in(TempFolder::Read("silt.pref"));
        in >> document;
        return document["Console"]["History"];
    }
};

TEST_F(ConsoleModelTest, TheTwentySixthLineDropsTheOldest)
{
    ConsoleModel model;
    for (int i = 0; i < 26; i++)
    {
        // Odd lines fail and even ones succeed, so that the newest, "line25", carries a status of
        // -1 that can be told from the default 0.
        model.AddCommand(ConsoleCommand{"line" + std::to_string(i), i % 2 ? -1 : 0, "out" + std::to_string(i)});
        // The index stands one past the newest entry after each addition. It grows with the list
        // up to 25 and stays there once the oldest line is dropped for each new one.
        EXPECT_EQ(model.GetCurrentCommandIndex(), std::min(i + 1, 25));
    }
    EXPECT_THAT(Commands(model), ElementsAreArray(Lines(1, 26)));
    const ConsoleCommand newest = model.GetPreviousCommands().back();
    EXPECT_EQ(newest.ReturnStatus, -1);
    EXPECT_EQ(newest.ReturnValue, "out25");
    // The fresh line is an empty entry.
    EXPECT_EQ(model.GetCurrentCommand().Command, "");
    EXPECT_EQ(model.GetCurrentCommand().ReturnStatus, 0);
}

TEST_F(ConsoleModelTest, AStoredArrayOfFortyLoadsItsLastTwentyFiveInStoredOrder)
{
    WritePreferences(HistoryDocument(Lines(0, 40)));
    ConsoleModel model;
    // Of forty lines the first fifteen are skipped, which leaves "line15" to "line39".
    EXPECT_THAT(Commands(model), ElementsAreArray(Lines(15, 40)));
    EXPECT_EQ(model.GetCurrentCommandIndex(), 25);
    // With 25 entries, 24 is the newest and 25 the fresh line.
    model.SetCurrentCommandIndex(24);
    const ConsoleCommand current = model.GetCurrentCommand();
    EXPECT_EQ(current.Command, "line39");
    // Status and result are not stored, so a loaded entry has the defaults.
    EXPECT_EQ(current.ReturnStatus, 0);
    EXPECT_EQ(current.ReturnValue, "");
}

TEST_F(ConsoleModelTest, OnlyTheCommandsAreStoredOldestFirstAndReadBack)
{
    WritePreferences(HistoryDocument({"old"}));
    {
        // The block ends the model before the file is written, so the test holds whether the
        // history reaches the preferences at each addition or when the model goes.
        ConsoleModel model;
        model.AddCommand(ConsoleCommand{"1+1", 0, "2"});
        model.AddCommand(ConsoleCommand{"foo()", -1, "console:1: attempt to call global 'foo' (a nil value)"});
    }
    Json::Value stored = StoredHistory();
    ASSERT_TRUE(stored.isArray());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], "old");
    EXPECT_EQ(stored[1], "1+1");
    EXPECT_EQ(stored[2], "foo()");

    // The second model starts from the file, so the status -1 and the results of the first one
    // cannot survive into it.
    ReadPreferencesFile();
    ConsoleModel again;
    EXPECT_THAT(Commands(again), ElementsAre("old", "1+1", "foo()"));
    for (const ConsoleCommand &entry : again.GetPreviousCommands())
    {
        EXPECT_EQ(entry.ReturnStatus, 0);
        EXPECT_EQ(entry.ReturnValue, "");
    }
}

TEST_F(ConsoleModelTest, AMissingOrMalformedHistoryGivesAnEmptyOne)
{
    // The case without a file must come first, since each later one leaves a file behind. In the
    // array that mixes a string with an object the good "a" is dropped as well: one bad entry
    // voids the whole history.
    const char *const documents[] = {
        nullptr, // no preferences file
        "{",
        "{}",
        R"({"Console": "x"})",
        R"({"Console": {"History": null}})",
        R"({"Console": {"History": 5}})",
        R"({"Console": {"History": "1+1"}})",
        R"({"Console": {"History": {"a": "b"}}})",
        R"({"Console": {"History": ["a", {"b": 1}]}})",
        R"({"Console": {"History": []}})",
    };
    for (const char *document : documents)
    {
        if (document)
            WritePreferences(document);
        else
            ReadPreferencesFile();
        ConsoleModel model;
        // The document is added to the message because all cases share this line.
        EXPECT_THAT(Commands(model), IsEmpty()) << (document ? document : "no file");
        EXPECT_EQ(model.GetCurrentCommandIndex(), 0) << (document ? document : "no file");
    }
}
