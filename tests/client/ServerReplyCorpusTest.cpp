// The server-reply fuzz target's corpus in tests/data/server-reply-corpus: a reply of each kind
// the Client reads, replies its readers refuse, and anything the fuzzer found since. Replaying it
// here runs it in the sanitizer build too, where a record left behind shows as a leak.
//
// Run with SILTBOX_WRITE_SERVER_REPLY_FIXTURES=1 to write the seeds into tests/data again.
#include <gtest/gtest.h>

#include <filesystem>

#include "CorpusFolder.h"
#include "NestedJson.h"
#include "fuzz/ServerReplyCheck.h"

namespace fs = std::filesystem;

namespace
{
// The test data folder is a path set by the build, so the tests do not depend on the directory
// they are started from.
const fs::path CorpusDir = fs::path(SILTBOX_TEST_DATA_DIR) / "server-reply-corpus";

// Each seed is a file name in the corpus folder and the text of that file. A change here needs the
// files written again, or CorpusHoldsTheSeeds fails.
const std::vector<CorpusSeed> &Seeds()
{
    using nestedjson::ReaderDepthLimit;
    using nestedjson::WithDeepMember;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Besides whole replies there are a number where an object belongs ("Saves": 2), text
    // that is not JSON, and nesting exactly at the reader's depth limit and one level past it.
    static const std::vector<CorpusSeed> seeds = {
        {"save-information",
         R"({"ID": 5, "ScoreUp": 3, "ScoreDown": 1, "ScoreMine": 1, "Username": "ann", "Name": "Lava lamp",)"
         R"( "Description": "Warm", "DateCreated": 100, "Date": 200, "Published": true, "Favourite": false,)"
         R"( "Comments": 2, "Views": 40, "Version": 1, "Tags": ["lava", "lamp"]})"},
        {"save-list", R"({"Count": 41, "Saves": [{"ID": 7, "Created": 100, "Updated": 200, "ScoreUp": 5,)"
                      R"( "ScoreDown": 1, "Username": "bob", "Name": "Bridge", "Version": 2, "Published": true},)"
                      R"( {"ID": 8, "Name": "Second"}]})"},
        {"tag-cloud", R"({"TagTotal": 2, "Tags": [{"Tag": "fire", "Count": 9}, {"Tag": "water", "Count": 4}]})"},
        {"tag-edit", R"({"Status": 1, "Tags": ["fire", "water"]})"},
        {"comment-page", R"([{"UserID": "3", "Username": "u", "FormattedUsername": "u", "Text": "hi"},)"
                         R"( {"UserID": "4", "Username": "v", "FormattedUsername": "v", "Text": "yo"}])"},
        {"user-information",
         R"({"User": {"ID": 9, "Age": 30, "Username": "ann", "Biography": "bio", "Location": "here",)"
         R"( "Website": "w", "Saves": {"Count": 4, "AverageScore": 4.6, "HighestScore": 11},)"
         R"( "Forum": {"Topics": 2, "Replies": 3, "Reputation": 5}}})"},
        {"user-information-cut-short", R"({"User": {"Saves": 2}})"},
        {"start-up", R"({"Session": true, "MessageOfTheDay": "Hello", "Notifications": [{"Text": "n", "Link": "l"}],)"
                     R"( "Updates": {"Stable": {"Major": 99, "Minor": 0, "Build": 999999, "File": "/s.bin",)"
                     R"( "Changelog": "c"}, "Beta": {"Major": 99, "Minor": 1, "Build": 999999, "File": "/b.bin"},)"
                     R"( "Snapshot": {"Snapshot": 2000000000, "File": "/n.bin", "Changelog": "n"}}})"},
        {"login", R"({"Status": 1, "UserID": 5, "SessionID": "sid", "SessionKey": "key", "Elevation": "Mod",)"
                  R"( "Notifications": [{"Text": "t", "Link": "k"}]})"},
        {"status-failure", R"({"Status": 0, "Error": "Bad"})"},
        {"error-line", "Error: 404"},
        {"not-json", "<html>"},
        {"nested-arrays-at-the-limit", WithDeepMember(R"("Status": 1,)", ReaderDepthLimit, false)},
        {"nested-objects-past-the-limit", WithDeepMember(R"("Status": 1,)", ReaderDepthLimit + 1, true)},
    };
    return seeds;
}

TEST(ServerReplyCorpusTest, CorpusHoldsTheSeeds)
{
    // The environment variable named here switches the helper from comparing the folder with the
    // seeds to writing them.
    ExpectCorpusHoldsSeeds(CorpusDir, Seeds(), "SILTBOX_WRITE_SERVER_REPLY_FIXTURES");
}

TEST(ServerReplyCorpusTest, EveryReplyReadsOrFailsItsCallCleanly)
{
    const std::vector<fs::path> files = CorpusFiles(CorpusDir);
    // At least as many, not exactly as many, because inputs found by the fuzzer lie in the same
    // folder. The check also keeps the loop below from passing on an empty folder.
    EXPECT_GE(files.size(), Seeds().size());
    for (const fs::path &file : files)
    {
        // Names the file in the message of any failure within this pass of the loop.
        SCOPED_TRACE(file.string());
        // Runs the same check as the fuzz target. A refused reply has to end as a failed call and
        // not as an exception; if one does escape, it is recorded for this file and the loop goes
        // on to the next.
        EXPECT_NO_THROW(CheckServerReply(TempFolder::Read(file.string())));
    }
}
} // namespace
