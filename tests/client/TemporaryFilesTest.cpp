// The names of the files that writes in progress use, and the start-up clean-up that must
// take only what an ended run of the program left: never a user's own file of a like name,
// never a write another running copy has in progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "client/TemporaryFiles.h"

namespace
{
// A process id that stood for a process of this namespace which has ended.
pid_t EndedProcess()
{
    // The child leaves through _exit, which skips the exit handlers and does not flush the stdio
    // buffers it shares in copy with the test program.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    // Waiting also reaps the child. Until then it would remain as a zombie whose process id still
    // counts as existing, and its files would look like those of a running writer.
    waitpid(child, &status, 0);
    return child;
}

// Builds names with the program's own function, so the clean-up tests follow the format if it
// changes; the literal in NamesReadBackIntoTheirPartsAndOthersReadAsNone pins the format itself.
std::string Marked(const std::string &target, const std::string &origin, pid_t writer, unsigned counter = 0)
{
    return MakeTemporaryName({target, origin, writer, counter});
}

// An origin that is not this process's: a copy of the program elsewhere.
std::string OtherOrigin()
{
    return ThisOrigin() == "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef";
}

// Stands in for the program's list of files it writes. The length test makes a bare ".kvs" with
// nothing before it no target.
bool WritesTarget(const std::string &target)
{
    return target == "silt.pref" || (target.size() > 4 && target.compare(target.size() - 4, 4, ".kvs") == 0);
}

void SetAge(const std::string &path, std::time_t age)
{
    // The first entry is the access time, the second the modification time. A negative age gives a
    // date ahead of the clock.
    const timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}
} // namespace

TEST(TemporaryNameTest, ThisOriginStandsForTheBootAndTheProcessNamespace)
{
    EXPECT_THAT(ThisOrigin(), ::testing::MatchesRegex("[0-9a-f]{16}"));
    // The same object each time: callers get a reference to one stored value.
    EXPECT_EQ(&ThisOrigin(), &ThisOrigin());
}

TEST(TemporaryNameTest, NamesReadBackIntoTheirPartsAndOthersReadAsNone)
{
    const TemporaryName parts{"pond.kvs", "0123456789abcdef", 4321, 17};
    const std::string name = MakeTemporaryName(parts);
    EXPECT_EQ(name, "pond.kvs.siltbox-partial.0123456789abcdef.4321-17.tmp");
    const std::optional<TemporaryName> read = ParseTemporaryName(name);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->target, "pond.kvs");
    EXPECT_EQ(read->origin, "0123456789abcdef");
    EXPECT_EQ(read->writer, 4321);
    EXPECT_EQ(read->counter, 17u);

    // The folder is kept in front and only the file name is marked, with this process's origin and
    // id; 3 is the counter.
    const std::string beside = TemporaryPathBeside("Saves/pond.kvs", 3);
    EXPECT_EQ(beside, "Saves/" + Marked("pond.kvs", ThisOrigin(), getpid(), 3));

    // Near misses that must all be refused: no marker, an empty target or origin, capitals in the
    // origin, a missing writer, counter or dash, a letter among the digits, something after .tmp
    // or no .tmp, a writer of ten digits, and a dot inside the origin.
    for (const char *other : {
             "report.20240101-1.tmp",
             "holiday.2024-06.tmp",
             "mydoc.pdf.54321-0.tmp",
             "pond.kvs.12-0.tmp",
             ".siltbox-partial.0123456789abcdef.12-0.tmp",
             "pond.kvs.siltbox-partial..12-0.tmp",
             "pond.kvs.siltbox-partial.0123456789ABCDEF.12-0.tmp",
             "pond.kvs.siltbox-partial.0123456789abcdef.12-.tmp",
             "pond.kvs.siltbox-partial.0123456789abcdef.-0.tmp",
             "pond.kvs.siltbox-partial.0123456789abcdef.12.tmp",
             "pond.kvs.siltbox-partial.0123456789abcdef.1x-0.tmp",
             "pond.kvs.siltbox-partial.0123456789abcdef.12-0.tmp.bak",
             "pond.kvs.siltbox-partial.0123456789abcdef.12-0",
             "pond.kvs.siltbox-partial.0123456789abcdef.1234567890-0.tmp",
             "pond.kvs.siltbox-partial.01234567.89abcdef.12-0.tmp",
         })
        EXPECT_FALSE(ParseTemporaryName(other)) << other;
}

TEST(TemporaryNameTest, ATargetTooLongForTheNameIsCutInTheMiddleKeepingItsExtension)
{
    // 305 characters, more than a file name may have even before the marker, origin and numbers
    // are added.
    const std::string target = std::string(300, 'a') + "z.kvs";
    const std::string name = Marked(target, ThisOrigin(), 123456, 99);
    // The target is cut only as far as needed, so the finished name uses the full length allowed.
    EXPECT_EQ(name.size(), std::size_t(NAME_MAX));
    const std::optional<TemporaryName> read = ParseTemporaryName(name);
    ASSERT_TRUE(read);
    // The extension has to survive the cut, because the clean-up asks about the target read back
    // from the name, and WritesTarget knows a save by its ending.
    EXPECT_EQ(read->target.substr(read->target.size() - 4), ".kvs");
    EXPECT_EQ(read->target.substr(0, 10), std::string(10, 'a'));
    EXPECT_EQ(read->writer, 123456);
}

TEST(LeftOverTemporariesTest, OnlyTheProgramsOwnFilesOfAnEndedWriterGo)
{
    // The parent stands for another running writer. This process's own id would not do: files
    // under it that exist at start-up count as left by an earlier run with the same number.
    const pid_t ended = EndedProcess(), running = getppid();
    const std::time_t day = 24 * 60 * 60;
    struct Case
    {
        const char *what;
        std::string name;
        std::time_t age;
        bool removed;
    };
    const std::string ours = ThisOrigin(), other = OtherOrigin();
    const std::string endedNumber = std::to_string(ended);
    // All cases become files in one folder, so the counters keep their names apart. An ended
    // writer's file goes at any age when the origin is ours; otherwise the age decides, with the
    // limit between six and eight days. A running writer's file falls under that limit too, since
    // its number may have been given to another process. "none" is an origin that is accepted
    // although it is not hexadecimal.
    const std::vector<Case> cases = {
        // A user's own names of the shape earlier runs used, whatever their numbers.
        {"a report's name", "report.20240101-1.tmp", 30 * day, false},
        {"a holiday's name", "holiday.2024-06.tmp", 30 * day, false},
        {"a document's name", "mydoc.pdf." + endedNumber + "-0.tmp", 30 * day, false},
        {"unmarked, of a target of the program", "pond.kvs." + endedNumber + "-0.tmp", 30 * day, false},
        {"marked, of a target the program does not write", Marked("mydoc.pdf", ours, ended), 0, false},
        {"marked, an old one of a target not the program's", Marked("mydoc.pdf", other, ended), 30 * day, false},
        {"marked but altered", Marked("pond.kvs", ours, ended) + ".bak", 30 * day, false},
        // Of this boot and namespace: the process id tells.
        {"an ended writer's save", Marked("pond.kvs", ours, ended, 12), 0, true},
        {"an ended writer's preferences", Marked("silt.pref", ours, ended), 0, true},
        {"an earlier run under this run's number", Marked("pond.kvs", ours, getpid(), 1), 0, true},
        {"a running writer's save", Marked("pond.kvs", ours, running, 2), 0, false},
        {"a running writer's, far too old to be in progress", Marked("pond.kvs", ours, running, 3), 8 * day, true},
        // Of another copy (another namespace, machine or boot): only the age tells.
        {"another copy's fresh write", Marked("pond.kvs", other, ended, 4), 0, false},
        {"another copy's write of six days", Marked("pond.kvs", other, ended, 5), 6 * day, false},
        {"another copy's write of eight days", Marked("pond.kvs", other, ended, 6), 8 * day, true},
        {"another copy's, dated ahead of the clock", Marked("pond.kvs", other, ended, 7), -8 * day, false},
        {"of no known origin, fresh", Marked("pond.kvs", "none", ended, 8), 0, false},
        {"of no known origin, eight days old", Marked("pond.kvs", "none", ended, 9), 8 * day, true},
    };
    TempFolder folder;
    for (const Case &c : cases)
    {
        TempFolder::Write(folder / c.name, "x");
        // Set after writing, since the write itself would bring the modification time back to now.
        SetAge(folder / c.name, c.age);
    }
    // Only plain files go: a folder or a link of such a name stays.
    const std::string folderOfThatName = folder / Marked("lake.kvs", ours, ended);
    // Both this name and the folder's belong to an ended writer of our origin, so a plain file
    // called that would be removed; only their type keeps them.
    const std::string linkOfThatName = folder / Marked("link.kvs", ours, ended);
    std::filesystem::create_directories(folderOfThatName);
    // The link points to a file that stays, so it is not a dangling link when it is checked.
    std::filesystem::create_symlink(folder / cases[0].name, linkOfThatName);

    RemoveLeftOverTemporaries(folder.path.string(), WritesTarget);

    // Compares both ways: a file wrongly kept fails as well as one wrongly removed.
    for (const Case &c : cases)
        EXPECT_EQ(!std::filesystem::exists(folder / c.name), c.removed) << c.what << ": " << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folderOfThatName));
    EXPECT_TRUE(std::filesystem::is_symlink(linkOfThatName));
}

TEST(LeftOverTemporariesTest, AMissingFolderIsNoFault)
{
    TempFolder folder;
    // The call must return without throwing, and it must not create the folder it was asked to
    // clean.
    RemoveLeftOverTemporaries(folder / "missing", WritesTarget);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}
