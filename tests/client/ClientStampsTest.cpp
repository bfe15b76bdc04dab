// Client's stamp library on real files: names, the list file, paging, moving, deleting and
// rescanning, loading stamps, and the list's guard against names that leave "stamps".
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ctime>
#include <iterator>
#include <memory>
#include <set>
#include <thread>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/http/HttpClient.h"
#include "simulation/SimulationConfig.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Runs in "work" inside a fresh folder, so that "stamps/../../x" lands in the folder.
class StampsTest : public ::testing::Test
{
protected:
    // The client already exists when this runs, but it opens "stamps" by a relative path, so its
    // files still land in the work folder. The working directory belongs to the whole process,
    // hence the old one is kept for TearDown.
    void SetUp() override
    {
        previousDirectory = std::filesystem::current_path();
        std::filesystem::create_directories(work);
        std::filesystem::current_path(work);
    }
    // Steps out of the temporary folder before the members, TempFolder among them, are destroyed.
    void TearDown() override { std::filesystem::current_path(previousDirectory); }

    // A name is eight hex digits of the time and two of the counter, so Name(1) is "1000000001"
    // and Name(10) is "100000000a". The fixed time lies in 1978, so these names do not meet those
    // AddStamp takes from the current clock.
    static std::string Name(int k)
    {
        return Client::StampName(0x10000000, k);
    }
    // A list file of the names, as the program writes it.
    static void WriteList(const std::vector<std::string> &names)
    {
        std::filesystem::create_directories("stamps");
        std::string bytes;
        for (const std::string &name : names)
            bytes += name;
        // Names of ten bytes stand one after the other without separators, and a single zero byte
        // closes the file.
        TempFolder::Write("stamps/stamps.def", bytes + std::string(1, '\0'));
    }
    static std::string ListFile() { return TempFolder::Read("stamps/stamps.def"); }
    // The whole list in its order, front first.
    std::vector<std::string> All() { return client.GetStamps(0, client.GetStampCount()); }
    static std::unique_ptr<GameSave> SmallSave()
    {
        auto save = std::make_unique<GameSave>(2, 2);
        save->paused = true;
        return save;
    }

    // The order of these members matters: the work path and the client's preferences path are both
    // built from the folder.
    TempFolder folder;
    std::string work = folder / "work";
    std::filesystem::path previousDirectory;
    Client client{folder / "silt.pref"};
};
} // namespace

TEST_F(StampsTest, NamesAreTheTimeAndACounterWithinItsSecond)
{
    // 1400000000 is 53724e00 in hex, and the counter follows as two digits.
    EXPECT_EQ(Client::StampName(1400000000, 1), "53724e0001");
    EXPECT_EQ(Client::StampName(0, 255), "00000000ff");

    const std::int64_t second = 1400000000;
    EXPECT_EQ(client.NextStampName(second), "53724e0000");
    EXPECT_EQ(client.NextStampName(second), "53724e0001");
    EXPECT_EQ(client.NextStampName(second), "53724e0002");
    // A later second starts its counter at 0 again.
    EXPECT_EQ(client.NextStampName(second + 1), "53724e0100");

    // The 257th stamp of a second takes the next one, and counting goes on from there.
    for (int k = 1; k < 256; k++)
        EXPECT_EQ(client.NextStampName(second + 1), Client::StampName(second + 1, k));
    // The second has used up its 256 names, 00 to ff, so this call borrows 00 of the following
    // one.
    EXPECT_EQ(client.NextStampName(second + 1), "53724e0200");
    EXPECT_EQ(client.NextStampName(second + 1), "53724e0201");
    // That second has already lent out 00 and 01. Starting it at 0 would give those names twice,
    // so it goes on with 02.
    EXPECT_EQ(client.NextStampName(second + 2), "53724e0202");
    EXPECT_EQ(client.NextStampName(second + 3), "53724e0300");
}

TEST_F(StampsTest, AddStampWritesTheStampWithItsRecordAndListsItFirst)
{
    std::vector<std::string> names;
    for (int k = 0; k < 3; k++)
    {
        const std::unique_ptr<GameSave> save = SmallSave();
        // The stamps are probably made within one second, so their names differ by the counter
        // alone.
        names.push_back(client.AddStamp(save.get()));
        ASSERT_EQ(names.back().size(), 10u);
        // AddStamp puts the new record into the caller's save too, not only into the file.
        EXPECT_EQ(save->authors["name"], names.back());
    }
    EXPECT_THAT(All(), ElementsAre(names[2], names[1], names[0]));
    // The list is written with each stamp, so the file already agrees with the one in memory.
    EXPECT_EQ(ListFile(), names[2] + names[1] + names[0] + std::string(1, '\0'));

    const std::string file = TempFolder::Read("stamps/" + names[0] + ".stm");
    EXPECT_EQ(file.substr(0, 4), "KVS1");
    const std::unique_ptr<SaveFile> stamp(client.GetStamp(names[0]));
    ASSERT_NE(stamp->GetGameSave(), nullptr);
    EXPECT_EQ(stamp->GetFilename(), names[0]);
    EXPECT_EQ(stamp->GetDisplayName(), names[0]);
    // This record was read back from the file. The username is empty because nobody is logged in,
    // and there are no links because no record was open.
    const Json::Value &record = stamp->GetGameSave()->authors;
    EXPECT_EQ(record["type"], "stamp");
    EXPECT_EQ(record["username"], "");
    EXPECT_EQ(record["name"], names[0]);
    EXPECT_TRUE(record["date"].isUInt64());
    // The date is in seconds, so any sensible clock gives more than this time of 2014.
    EXPECT_GT(record["date"].asUInt64(), 1400000000u);
    EXPECT_FALSE(record.isMember("links"));
}

TEST_F(StampsTest, AStampLinksTheOpenRecordWhoeverMadeIt)
{
    client.SetAuthUser(User(5, "ann"));
    Json::Value open;
    // Stands for an opened save; its whole record, not just its ID, has to appear among the
    // stamp's links.
    open["type"] = "save";
    open["username"] = "ann";
    open["id"] = 12;
    client.SetAuthorInfo(open);
    const std::unique_ptr<GameSave> save = SmallSave();
    const std::string name = client.AddStamp(save.get());
    ASSERT_FALSE(name.empty());

    const std::unique_ptr<SaveFile> stamp(client.GetStamp(name));
    ASSERT_NE(stamp->GetGameSave(), nullptr);
    const Json::Value &record = stamp->GetGameSave()->authors;
    EXPECT_EQ(record["username"], "ann");
    // Asserted before the indexing below.
    ASSERT_EQ(record["links"].size(), 1u);
    EXPECT_EQ(record["links"][0], open);
    // Stamping does not make the stamp the open record: the next stamp would link the same save.
    EXPECT_EQ(client.GetAuthorInfo(), open);
}

TEST_F(StampsTest, AStampThatCannotBeWrittenGivesNoNameAndLeavesTheList)
{
    WriteList({Name(1)});
    client.ReadStampList();

    // Too wide for the format: serialising fails.
    GameSave wide(XCELLS + 1, 1);
    ::testing::internal::CaptureStdout();
    // The call runs with standard output captured.
    EXPECT_EQ(client.AddStamp(&wide), "");
    ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(All(), ElementsAre(Name(1)));
    EXPECT_EQ(ListFile(), Name(1) + std::string(1, '\0'));
    // The failed stamp leaves no file of its own behind either.
    EXPECT_THAT(client.DirectorySearch("stamps", "", ".stm"), IsEmpty());

    // A plain file where the folder should be.
    std::filesystem::remove_all("stamps");
    // With a file of that name in the way, neither a stamp nor the list can be written below it.
    TempFolder::Write("stamps", "not a folder");
    const std::unique_ptr<GameSave> save = SmallSave();
    EXPECT_EQ(client.AddStamp(save.get()), "");
    // The list in memory must not gain a name whose file was never written.
    EXPECT_THAT(All(), ElementsAre(Name(1)));
    EXPECT_EQ(TempFolder::Read("stamps"), "not a folder");
}

TEST_F(StampsTest, TheListFileReadsBackAndIsWrittenAgainByteForByte)
{
    WriteList({"53724e0001", "53724e0000", "5372000000"});
    const std::string written = ListFile();
    // Three names of ten bytes and the closing zero.
    ASSERT_EQ(written.size(), 31u);
    client.ReadStampList();
    EXPECT_THAT(All(), ElementsAre("53724e0001", "53724e0000", "5372000000"));
    // Removed first, so that the bytes compared below can only come from WriteStampList.
    std::filesystem::remove("stamps/stamps.def");
    client.WriteStampList();
    EXPECT_EQ(ListFile(), written);
    // Nothing is left beside it.
    EXPECT_THAT(client.DirectorySearch("stamps", "", ""), ElementsAre("stamps/stamps.def"));

    // No list file, or an empty one: no stamps.
    std::filesystem::remove("stamps/stamps.def");
    // Reading a missing file empties the list; the three names read before must not stay.
    client.ReadStampList();
    EXPECT_EQ(client.GetStampCount(), 0);
    client.WriteStampList();
    // An empty list is still a file, holding nothing but the closing zero byte.
    EXPECT_EQ(ListFile(), std::string(1, '\0'));
}

TEST_F(StampsTest, InitialiseReadsTheListAndDropsNamesWhoseFilesAreGone)
{
    // A run killed between writing or deleting a stamp and writing the list.
    std::filesystem::create_directories("stamps");
    // The contents do not matter here: "x" is no valid stamp, yet both names stay listed because
    // their files exist.
    for (int k : {1, 2})
        TempFolder::Write("stamps/" + Name(k) + ".stm", "x");
    WriteList({Name(3), Name(2), Name(4), Name(1)});
    // Names 3 and 4 have no file and are dropped; 2 and 1 keep their order, and the shortened list
    // is written back.
    client.Initialise("127.0.0.1:9");
    EXPECT_THAT(All(), ElementsAre(Name(2), Name(1)));
    EXPECT_EQ(ListFile(), Name(2) + Name(1) + std::string(1, '\0'));
    HttpInit(nullptr);
}

TEST_F(StampsTest, StampsOfTwoRunsInOneSecondReplaceNoneOfEachOthers)
{
    // An earlier run's stamps from now on, which a run's restarted counter names first:
    // files, and a link to nowhere (which must not be followed either).
    const std::int64_t now = std::time(nullptr);
    std::filesystem::create_directories("stamps");
    std::set<std::string> earlier;
    // Five seconds ahead, so that the names are still taken if the clock moves on during the test.
    // With counters 0 to 2 that makes 15 names.
    for (std::int64_t second = now; second < now + 5; second++)
        for (int k = 0; k < 3; k++)
        {
            const std::string name = Client::StampName(std::uint32_t(second), k);
            // A check that follows links would call this name free, as its target does not exist,
            // and opening it for writing would create the target.
            if (k == 0)
                std::filesystem::create_symlink("../nowhere-" + name, "stamps/" + name + ".stm");
            else
                TempFolder::Write("stamps/" + name + ".stm", "earlier " + name);
            earlier.insert(name);
        }

    // Two runs at once, each with its counter at 0.
    Client other{folder / "other.pref"};
    std::set<std::string> made;
    const std::unique_ptr<GameSave> save = SmallSave();
    // The clients take turns, so that both keep trying the same counters and meet each other's
    // files as well as the earlier ones.
    for (int k = 0; k < 3; k++)
        for (Client *run : {&client, &other})
        {
            const std::string name = run->AddStamp(save.get());
            ASSERT_EQ(name.size(), 10u);
            EXPECT_EQ(earlier.count(name), 0u) << name;
            // The insertion reports false if either client has already made this name.
            EXPECT_TRUE(made.insert(name).second) << name << " made twice";
        }
    for (const std::string &name : made)
    {
        const std::unique_ptr<SaveFile> stamp(client.GetStamp(name));
        ASSERT_NE(stamp->GetGameSave(), nullptr) << name;
        // One save served for all the stamps, so this also shows that each file got the record of
        // its own name.
        EXPECT_EQ(stamp->GetGameSave()->authors["name"], name);
    }
    for (const std::string &name : earlier)
    {
        const std::string path = "stamps/" + name + ".stm";
        // The last two digits are the counter, and counter 0 is where the links were put.
        if (name.substr(8) == "00")
        {
            EXPECT_TRUE(std::filesystem::is_symlink(path)) << name;
            // The link's target is relative to the stamp folder, so it would appear here, in the
            // working directory.
            EXPECT_FALSE(std::filesystem::exists("nowhere-" + name)) << name;
        }
        else
            EXPECT_EQ(TempFolder::Read(path), "earlier " + name);
    }
    // That is 15 earlier entries, 6 new stamps and the list: 22, with no room for a leftover
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("stamps"), std::filesystem::directory_iterator()),
              std::ptrdiff_t(earlier.size() + made.size() + 1)) << "the stamps, the list and nothing else";
}

TEST_F(StampsTest, AShortLastRecordBecomesAShorterNameKeptInItsTenBytes)
{
    std::filesystem::create_directories("stamps");
    // Thirteen bytes: one whole record and three bytes of a second.
    TempFolder::Write("stamps/stamps.def", Name(1) + "abc"); // no closing zero byte
    client.ReadStampList();
    EXPECT_THAT(All(), ElementsAre(Name(1), "abc"));
    client.WriteStampList();
    // Seven zeros fill "abc" up to ten bytes and the eighth closes the file. Without the filling,
    // a name after it would be read from the wrong place.
    EXPECT_EQ(ListFile(), Name(1) + "abc" + std::string(8, '\0'));
    client.ReadStampList();
    EXPECT_THAT(All(), ElementsAre(Name(1), "abc"));
}

TEST_F(StampsTest, NamesThatWouldLeaveTheStampFolderAreDropped)
{
    // Where "stamps/../../x.stm" leads from the work folder: one step above it.
    TempFolder::Write(folder / "x.stm", "keep me");
    // The lengths are given because a plain literal would end at its first zero byte, and each
    // record has to fill its ten bytes. Names with slashes or a line break, the bare ".." and one
    // of blanks alone are all dropped.
    WriteList({Name(1), std::string("../../x\0\0\0", 10), std::string("a/b\0\0\0\0\0\0\0", 10), "ab\ncdefghi",
               std::string("..\0\0\0\0\0\0\0\0", 10), "          ", Name(2)});
    client.ReadStampList();
    EXPECT_THAT(All(), ElementsAre(Name(1), Name(2)));

    client.DeleteStamp("../../x");
    // An ordinary unlisted name would be added to the front by this call, so it has to turn the
    // name down by itself.
    client.MoveStampToFront("../../x");
    EXPECT_THAT(All(), ElementsAre(Name(1), Name(2)));
    // Tried again after the move, since deleting removes a file only for a listed name.
    client.DeleteStamp("../../x");
    EXPECT_EQ(TempFolder::Read(folder / "x.stm"), "keep me");
    // The calls above wrote the list again, now without the names that were dropped on reading.
    EXPECT_EQ(ListFile(), Name(1) + Name(2) + std::string(1, '\0'));
}

TEST_F(StampsTest, GetStampsPagesThroughTheList)
{
    std::vector<std::string> names;
    for (int k = 0; k < 25; k++)
        names.push_back(Name(k));
    WriteList(names);
    client.ReadStampList();
    EXPECT_EQ(client.GetStampCount(), 25);
    EXPECT_EQ(client.GetStamps(0, 20), std::vector<std::string>(names.begin(), names.begin() + 20));
    // The last page is cut at the end of the list: 5 names instead of 20.
    EXPECT_EQ(client.GetStamps(20, 20), std::vector<std::string>(names.begin() + 20, names.end()));
    EXPECT_THAT(client.GetStamps(25, 20), IsEmpty());
    // An offset past the end, a count of 0 and a negative offset all give an empty page rather
    // than an error.
    EXPECT_THAT(client.GetStamps(30, 1), IsEmpty());
    EXPECT_THAT(client.GetStamps(3, 0), IsEmpty());
    EXPECT_THAT(client.GetStamps(-1, 5), IsEmpty());
    EXPECT_THAT(client.GetStamps(24, 1), ElementsAre(names[24]));
}

TEST_F(StampsTest, MoveStampToFrontMovesOrAddsAndWritesTheList)
{
    WriteList({Name(1), Name(2), Name(3)});
    client.ReadStampList();
    // The others move back by one and keep their order.
    client.MoveStampToFront(Name(3));
    EXPECT_THAT(All(), ElementsAre(Name(3), Name(1), Name(2)));
    // A name not in the list is added, even though it has no stamp file.
    client.MoveStampToFront(Name(9));
    EXPECT_THAT(All(), ElementsAre(Name(9), Name(3), Name(1), Name(2)));
    EXPECT_EQ(ListFile(), Name(9) + Name(3) + Name(1) + Name(2) + std::string(1, '\0'));
}

TEST_F(StampsTest, DeleteStampRemovesTheFileAndTheEntry)
{
    const std::unique_ptr<GameSave> save = SmallSave();
    const std::string kept = client.AddStamp(save.get());
    const std::string gone = client.AddStamp(save.get());
    ASSERT_TRUE(std::filesystem::exists("stamps/" + gone + ".stm"));
    client.DeleteStamp(gone);
    EXPECT_FALSE(std::filesystem::exists("stamps/" + gone + ".stm"));
    EXPECT_TRUE(std::filesystem::exists("stamps/" + kept + ".stm"));
    EXPECT_THAT(All(), ElementsAre(kept));
    EXPECT_EQ(ListFile(), kept + std::string(1, '\0'));

    // An unlisted name deletes no file and only writes the list again.
    TempFolder::Write("stamps/" + Name(7) + ".stm", "unlisted");
    // Replaced even though no entry is removed, which shows that the list is written on every
    // delete.
    TempFolder::Write("stamps/stamps.def", "stale");
    client.DeleteStamp(Name(7));
    EXPECT_EQ(TempFolder::Read("stamps/" + Name(7) + ".stm"), "unlisted");
    EXPECT_EQ(ListFile(), kept + std::string(1, '\0'));
}

TEST_F(StampsTest, RescanListsTheStampFilesFoundInReverseDirectoryOrder)
{
    std::filesystem::create_directories("stamps");
    // Two of these count: ten characters followed by ".stm" and nothing more. "abc.stm" is too
    // short and the .bak file too long.
    for (const char *name : {"53724e0001.stm", "53724e0002.stm", "notes.txt", "abc.stm", "53724e0003.stm.bak"})
        TempFolder::Write(std::string("stamps/") + name, "x");
    // Listed without a file, so the rescan has to drop it: the found files replace the list and
    // are not added to it.
    WriteList({Name(5)});
    client.ReadStampList();
    client.RescanStamps();

    std::vector<std::string> expected;
    // The order of a directory walk is not specified, so the expectation comes from a walk of the
    // same folder, each name put at the front.
    for (const auto &entry : std::filesystem::directory_iterator("stamps"))
    {
        const std::string name = entry.path().filename().string();
        if (name.size() == 14 && name.find(".stm") != std::string::npos)
            expected.insert(expected.begin(), name.substr(0, 10));
    }
    // Guards the indexing below and the filter above, which would otherwise agree with an empty
    // list.
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(All(), expected);
    EXPECT_EQ(ListFile(), expected[0] + expected[1] + std::string(1, '\0'));

    // Without a folder the list stays as it is.
    std::filesystem::remove_all("stamps");
    // A missing folder is not taken as one without stamps: the list is neither emptied nor the
    // folder created.
    client.RescanStamps();
    EXPECT_EQ(All(), expected);
    EXPECT_FALSE(std::filesystem::exists("stamps"));
}

TEST_F(StampsTest, GetStampLoadsByNameOrPathAndReportsACorruptFile)
{
    // A name without a file: neither a save nor an error.
    const std::unique_ptr<SaveFile> missing(client.GetStamp(Name(1)));
    EXPECT_EQ(missing->GetGameSave(), nullptr);
    EXPECT_EQ(missing->GetError(), "");

    // A save file's path in place of a name.
    const std::unique_ptr<GameSave> save = SmallSave();
    std::vector<char> bytes = save->Serialise();
    ASSERT_FALSE(bytes.empty());
    TempFolder::Write(folder / "a save.kvs", std::string(bytes.begin(), bytes.end()));
    const std::unique_ptr<SaveFile> byPath(client.GetStamp(folder / "a save.kvs"));
    ASSERT_NE(byPath->GetGameSave(), nullptr);
    // For a path the file name is the path as given, not cut down to a ten-character name.
    EXPECT_EQ(byPath->GetFilename(), folder / "a save.kvs");
    EXPECT_EQ(byPath->GetError(), "");

    std::filesystem::create_directories("stamps");
    // Begins like a real stamp, so reading gets past the first four bytes and fails in what
    // follows.
    TempFolder::Write("stamps/" + Name(2) + ".stm", "KVS1 but nothing after");
    ::testing::internal::CaptureStderr();
    const std::unique_ptr<SaveFile> corrupt(client.GetStamp(Name(2)));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(corrupt->GetGameSave(), nullptr);
    EXPECT_FALSE(corrupt->GetError().empty());
    // The message printed and the error kept in the SaveFile have to be the same text.
    EXPECT_EQ(printed, "Client: Invalid stamp file, " + Name(2) + " " + corrupt->GetError() + "\n");
}

TEST_F(StampsTest, ATaskThreadDeletesWhileTheMainThreadAddsAndMoves)
{
    std::vector<std::string> names;
    for (int k = 0; k < 100; k++)
        names.push_back(Name(k));
    WriteList(names);
    client.ReadStampList();

    // This thread deletes only the old names and the main one touches only new ones, so the final
    // list is the same however their steps interleave, provided no change is lost.
    std::thread deleter([&] {
        for (const std::string &name : names)
            client.DeleteStamp(name);
    });
    std::vector<std::string> added;
    const std::unique_ptr<GameSave> save = SmallSave();
    for (int k = 0; k < 20; k++)
    {
        added.insert(added.begin(), client.AddStamp(save.get()));
        // The stamp is already in front, so the order stays, but the list is searched and written
        // once more while the other thread deletes.
        client.MoveStampToFront(added.front());
        client.GetStamps(0, 20);
    }
    // The checks below need both the list and its file at rest.
    deleter.join();
    EXPECT_EQ(All(), added);
    // A second client reads the file, which shows that the last write held the final list and not
    // an older state of it. The count of 100 is cut to the 20 there are.
    Client reader{folder / "other.pref"};
    reader.ReadStampList();
    EXPECT_EQ(reader.GetStamps(0, 100), added);
}
