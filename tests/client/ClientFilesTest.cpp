// Client's writes, directories and directory listings on real files in a temporary folder
// (the reads are tested with the preferences store), and the start-up's removal of what
// interrupted writes left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/TemporaryFiles.h"
#include "client/http/HttpClient.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{
// Runs Client against a temporary folder and checks what is on disk afterwards: contents, modes,
// links and the names that remain. LocalFilesTest supplies the folder, a Client whose preferences
// path lies in it, and helpers that look at the result. The start-up test gets one genuine
// leftover from a forked child that is killed in the middle of a write, adds handmade names beside
// it, then runs Initialise from inside the work folder and compares what survived.
// DirectorySearchTest builds on the same fixture and fills a Saves folder, so that the listing
// tests share one known set of names.
class LocalFilesTest : public ::testing::Test
{
protected:
    // The mask 07777 keeps the permission, set-ID and sticky bits and cuts off the file type. A
    // path that stat cannot read gives 0, so a missing file fails a comparison with a real mode.
    // stat follows links, so a link reports the mode of its target.
    static mode_t Mode(const std::string &path)
    {
        struct stat status{};
        return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    // Lists direct children only, by bare name. The iterator's order is unspecified, so an ordered
    // comparison is sound only while a single name is expected, as in the tests here.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder.path))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Has to stay above client, whose initialiser builds its path from it. Destruction runs in
    // reverse, so the client goes first.
    TempFolder folder;
    Client client{folder / "silt.pref"};
};

std::vector<unsigned char> Bytes(const std::string &text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}
} // namespace

TEST_F(LocalFilesTest, WriteFileReplacesTheWholeFileAndLeavesNothingBeside)
{
    const std::string path = folder / "save.kvs";
    // The first content is longer than the next on purpose: writing over it in place without
    // cutting the file would leave "shortger first version".
    EXPECT_EQ(client.WriteFile(Bytes("a longer first version"), path), 0);
    // Takes the overload for plain char; the call before took the one for unsigned char.
    EXPECT_EQ(client.WriteFile(std::vector<char>{'s', 'h', 'o', 'r', 't'}, path), 0);
    EXPECT_EQ(TempFolder::Read(path), "short");
    EXPECT_EQ(client.ReadFile(path), Bytes("short"));
    // Empty data is a valid write that leaves an empty file. ReadFile alone could not show that,
    // as it also returns nothing for a missing file; the listing at the end does.
    EXPECT_EQ(client.WriteFile(std::vector<unsigned char>{}, path), 0);
    EXPECT_TRUE(client.ReadFile(path).empty());
    EXPECT_THAT(Entries(), ElementsAre("save.kvs"));
}

TEST_F(LocalFilesTest, WriteFileKeepsTheModeOfAReplacedFileAndGivesNewFilesTheUsualOne)
{
    // The mask belongs to the whole process, so the old one is put back at the end. With 022 a new
    // file gets 0666 less 022, which is 0644.
    const mode_t mask = umask(022);
    const std::string fresh = folder / "fresh.kvs";
    EXPECT_EQ(client.WriteFile(Bytes("new"), fresh), 0);
    EXPECT_EQ(Mode(fresh), 0644u);

    const std::string kept = folder / "kept.kvs";
    TempFolder::Write(kept, "old");
    // 0640 differs from the 0644 that a new file would get, so the last check can tell a kept mode
    // from a default one.
    ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
    EXPECT_EQ(client.WriteFile(Bytes("new"), kept), 0);
    EXPECT_EQ(Mode(kept), 0640u);
    umask(mask);
}

TEST_F(LocalFilesTest, WriteFileFailuresReturnOneQuietlyAndKeepTheOldFile)
{
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The parent folder is missing; the write reports 1 and, as checked below, does not create it.
    EXPECT_EQ(client.WriteFile(Bytes("x"), folder / "missing/save.kvs"), 1);
    EXPECT_EQ(client.WriteFile(std::vector<char>{'x'}, folder / "missing/save.kvs"), 1);
    // A directory in the way: the rename fails and the directory stays.
    std::filesystem::create_directories(folder / "busy/inside");
    EXPECT_EQ(client.WriteFile(Bytes("x"), folder / "busy"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "busy/inside"));
    // Also shows that the failed rename left no temporary file beside the directory.
    EXPECT_THAT(Entries(), ElementsAre("busy"));
}

TEST_F(LocalFilesTest, WriteFileReplacesALinkInsteadOfWritingThroughIt)
{
    const std::string victim = folder / "victim";
    const std::string link = folder / "link.kvs";
    TempFolder::Write(victim, "untouched");
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    // Opening the path for writing would follow the link and change the victim; a rename acts on
    // the link's own name.
    EXPECT_EQ(client.WriteFile(Bytes("save"), link), 0);
    EXPECT_EQ(TempFolder::Read(victim), "untouched");
    // symlink_status does not follow links. Plain status would report the victim's type and pass
    // even if the link were still there.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link)));
    EXPECT_EQ(TempFolder::Read(link), "save");
}

TEST_F(LocalFilesTest, InitialiseRemovesTheWritersLeftOverFilesAndNothingElse)
{
    const std::string work = folder / "work";
    for (const char *made : {"Saves", "stamps", "other"})
        std::filesystem::create_directories(work + "/" + made);

    // A run killed in the middle of a write: past a file size limit of one byte, the
    // system ends the process.
    const pid_t child = fork();
    // The child sets its limits after the fork, so they do not touch the test process.
    if (child == 0)
    {
        // A core limit of zero keeps the killed child from leaving a core file.
        const rlimit noCore{0, 0}, oneByte{1, 1};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &oneByte);
        // An ignored signal is inherited through fork, and the write would then fail with an error
        // instead of ending the process. Setting the default action makes sure of the kill.
        std::signal(SIGXFSZ, SIG_DFL);
        client.WriteFile(Bytes("a save of many bytes"), work + "/Saves/killed.kvs");
        // Reached only if the write was not killed, which the WIFSIGNALED check then reports.
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process.
        _exit(0);
    }
    int status = 0;
    // A child that has ended keeps its process number until it is waited for. Only after this does
    // the number stand for no process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    std::vector<std::string> killedWrites;
    for (const auto &entry : std::filesystem::directory_iterator(work + "/Saves"))
        killedWrites.push_back(entry.path().string());
    // A single entry means that the target name was not created beside the partial file.
    ASSERT_EQ(killedWrites.size(), 1u);
    // Its number stands for a process that has ended; the test's parent runs.
    const std::string ended = std::to_string(child);
    EXPECT_THAT(std::filesystem::path(killedWrites[0]).filename().string(),
                ::testing::MatchesRegex("killed\\.kvs\\.siltbox-partial\\." + ThisOrigin() + "\\." + ended +
                                        "-[0-9]+\\.tmp"));
    // The name a write of this boot and namespace gives the file at the path.
    const auto marked = [](const std::string &path, pid_t writer, unsigned counter) {
        // One past the last slash splits the path: for "/t/work/a.png" the value is 8, giving the
        // folder "/t/work/" and the name "a.png".
        const std::size_t slash = path.rfind('/') + 1;
        return path.substr(0, slash) + MakeTemporaryName({path.substr(slash), ThisOrigin(), writer, counter});
    };

    // All of these must be gone after the start. Each pairs a folder with a name the program
    // writes there: the preferences file in its own folder, pictures, frames and opened.kvs in the
    // working directory, saves in Saves, stamps and their list in stamps.
    std::vector<std::string> leftOver = {
        marked(folder / "silt.pref", child, 0),
        marked(work + "/screenshot_000001.png", child, 3),
        marked(work + "/screenshot_000002.bmp", child, 3),
        marked(work + "/frame_000004.ppm", child, 3),
        marked(work + "/opened.kvs", child, 3),
        marked(work + "/Saves/pond.kvs", child, 12),
        // An earlier run's under this run's number: nothing of this run is written yet.
        marked(work + "/Saves/pond.kvs", getpid(), 1),
        marked(work + "/stamps/53724e0000.stm", child, 1),
        marked(work + "/stamps/stamps.def", child, 7),
    };
    // All of these must survive with their content. A name is spared when it lacks the marker,
    // when the marked name does not belong in that folder (screenshot_1x.png has a letter among
    // its digits, pond.txt the wrong ending for Saves), or when its writer still runs.
    const std::vector<std::string> kept = {
        work + "/notes.tmp",
        // Names of a user's own, and those of the shape of earlier runs.
        work + "/report.20240101-1.tmp",
        work + "/holiday.2024-06.tmp",
        work + "/mydoc.pdf." + ended + "-0.tmp",
        work + "/a." + ended + "-1.tmp",
        work + "/Saves/pond.kvs." + ended + "-1.tmp",
        // Marked, but of a file the program does not write in that folder.
        marked(work + "/mydoc.pdf", child, 0),
        marked(work + "/screenshot_1x.png", child, 0),
        marked(work + "/Saves/pond.txt", child, 0),
        marked(work + "/stamps/pond.kvs", child, 0),
        marked(work + "/silt.pref", child, 0), // the preferences file is not in the working directory
        work + "/Saves/pond.kvs",
        marked(work + "/Saves/pond.kvs", getppid(), 2), // still being written
        marked(work + "/other/pond.kvs", child, 1),     // a folder the program does not write
    };
    for (const std::string &path : leftOver)
        TempFolder::Write(path, "x");
    for (const std::string &path : kept)
        TempFolder::Write(path, "x");
    // The name alone would qualify for removal, but this is a directory, and only regular files
    // may go.
    const std::string folderOfThatName = marked(work + "/Saves/lake.kvs", child, 1);
    const std::string linkOfThatName = marked(work + "/Saves/link.kvs", child, 1);
    std::filesystem::create_directories(folderOfThatName);
    // The target is one of the kept files, so the content check below would also notice a removal
    // that went through the link.
    std::filesystem::create_symlink(work + "/Saves/pond.kvs", linkOfThatName);

    // Added after the loop that fills the files, so the partial file is still as the killed child
    // left it.
    leftOver.push_back(killedWrites[0]);
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is changed just for the start, so
    // that work is the folder searched for pictures and saves, and put back before the checks.
    std::filesystem::current_path(work);
    client.Initialise("127.0.0.1:9");
    HttpInit(nullptr);
    std::filesystem::current_path(previousDirectory);

    for (const std::string &path : leftOver)
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << path;
    // Reading back "x" proves both that the file exists and that nothing rewrote it.
    for (const std::string &path : kept)
        EXPECT_EQ(TempFolder::Read(path), "x") << path;
    EXPECT_TRUE(std::filesystem::is_directory(folderOfThatName));
    EXPECT_TRUE(std::filesystem::is_symlink(linkOfThatName));
}

TEST_F(LocalFilesTest, MakeDirectoryMakesOneLevelWithMode0755)
{
    const mode_t mask = umask(022);
    // With the mask 022 the expected mode is 0777 less 022, which is 0755.
    EXPECT_EQ(client.MakeDirectory(folder / "Saves"), 0);
    EXPECT_EQ(Mode(folder / "Saves"), 0755u);
    EXPECT_EQ(client.MakeDirectory(folder / "Saves"), -1);         // already there
    EXPECT_EQ(client.MakeDirectory(folder / "a/b"), -1);           // parent missing
    umask(mask);
}

namespace
{
// Adds a filled Saves folder to the file fixture; the files are empty because only their names
// matter to a search.
class DirectorySearchTest : public LocalFilesTest
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(saves);
        // The names differ in the case of the extension, in length and by a space, so each rule of
        // the search has a name that passes and one that does not.
        for (const char *name : {"Mine.kvs", "other.kvs", "X.KVS", "a.kvs", "rocket ship.kvs", "notes.txt", "fire"})
            TempFolder::Write(saves + "/" + name, "");
    }
    std::string saves = folder / "Saves";
};
} // namespace

TEST_F(DirectorySearchTest, TheExtensionIsComparedExactlyAndShortNamesNeverCount)
{
    // "a.kvs" is 5 characters and listed; "fire" is 4 and never listed.
    EXPECT_THAT(client.DirectorySearch(saves, "", ".kvs"),
                UnorderedElementsAre(saves + "/Mine.kvs", saves + "/other.kvs", saves + "/a.kvs",
                                     saves + "/rocket ship.kvs"));
    // An empty list of extensions filters nothing, so X.KVS and notes.txt appear too, while "fire"
    // is still dropped for its length.
    EXPECT_THAT(client.DirectorySearch(saves, "", std::vector<std::string>{}),
                UnorderedElementsAre(saves + "/Mine.kvs", saves + "/other.kvs", saves + "/X.KVS", saves + "/a.kvs",
                                     saves + "/rocket ship.kvs", saves + "/notes.txt"));
    // Matching one entry of the list is enough. ".KVS" finds X.KVS and none of the lower-case
    // files.
    EXPECT_THAT(client.DirectorySearch(saves, "", std::vector<std::string>{".txt", ".KVS"}),
                UnorderedElementsAre(saves + "/X.KVS", saves + "/notes.txt"));
}

TEST_F(DirectorySearchTest, TheSearchCoversTheUpperCasedPathWithoutItsExtension)
{
    struct Case
    {
        std::string search;
        std::vector<std::string> names;
    };
    // In this form the search text is upper-cased as well: "mine" becomes "MINE" and is found in
    // ".../SAVES/MINE".
    const Case cases[] = {
        {"mine", {"Mine.kvs"}},
        {"SHIP", {"rocket ship.kvs"}},
        {"kvs", {}},         // the extension is cut before matching
        {"saves", {"Mine.kvs", "other.kvs", "a.kvs", "rocket ship.kvs"}}, // the directory counts
    };
    for (const Case &c : cases)
    {
        std::vector<std::string> expected;
        for (const std::string &name : c.names)
            expected.push_back(saves + "/" + name);
        std::vector<std::string> found = client.DirectorySearch(saves, c.search, ".kvs");
        // Both lists are sorted because the order of a directory listing is not fixed.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.search;
    }
    // The list form compares the search text as given, against upper-cased paths.
    EXPECT_THAT(client.DirectorySearch(saves, "mine", std::vector<std::string>{".kvs"}), IsEmpty());
    EXPECT_THAT(client.DirectorySearch(saves, "MINE", std::vector<std::string>{".kvs"}),
                ElementsAre(saves + "/Mine.kvs"));
}

TEST_F(DirectorySearchTest, ADirectoryEndingInASlashGetsNoSecondOneAndAMissingOneListsNothing)
{
    EXPECT_THAT(client.DirectorySearch(saves + "/", "MINE", ".kvs"), ElementsAre(saves + "/Mine.kvs"));
    EXPECT_THAT(client.DirectorySearch(folder / "absent", "", ".kvs"), IsEmpty());
    // An empty directory name lists nothing; it does not stand for the working directory.
    EXPECT_THAT(client.DirectorySearch("", "", ".kvs"), IsEmpty());
}
