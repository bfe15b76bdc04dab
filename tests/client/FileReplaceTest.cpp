// Making a new file whole without ever replacing one, through each way a file system may
// lack: a no-replace rename, then a second link, then an exclusive create written in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "client/FileReplace.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace
{
// The calls as a file system without them answers, and ones that count their use.
int renames = 0, links = 0, writesLeft = 0;

int RenameCounted(const char *from, const char *to)
{
    renames++;
    return SystemFileCalls().renameNoReplace(from, to);
}
int RenameInvalid(const char *, const char *)
{
    renames++;
    errno = EINVAL;
    return -1;
}
int RenameMissing(const char *, const char *)
{
    renames++;
    errno = ENOSYS;
    return -1;
}
int RenameDenied(const char *, const char *)
{
    renames++;
    errno = EACCES;
    return -1;
}
int LinkCounted(const char *from, const char *to)
{
    links++;
    return link(from, to);
}
int LinkNotPermitted(const char *, const char *)
{
    links++;
    errno = EPERM;
    return -1;
}
int LinkUnsupported(const char *, const char *)
{
    links++;
    errno = EOPNOTSUPP;
    return -1;
}
// Writes a few bytes at a time, then finds the disk full.
ssize_t WriteUntilFull(int file, const void *bytes, std::size_t size)
{
    if (writesLeft-- <= 0)
    {
        errno = ENOSPC;
        return -1;
    }
    return write(file, bytes, std::min<std::size_t>(size, 3));
}

std::vector<std::string> Entries(const TempFolder &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    return names;
}

mode_t Mode(const std::string &path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}
} // namespace

TEST(CreateFileWholeTest, EachWayMakesTheFileAndNeverReplacesOne)
{
    struct Case
    {
        const char *what;
        FileSystemCalls calls;
        int renamesMade, linksMade;
    };
    const Case cases[] = {
        {"a no-replace rename", {RenameCounted, LinkCounted, write}, 1, 0},
        {"no such rename flag: a link", {RenameInvalid, LinkCounted, write}, 1, 1},
        {"no such rename call: a link", {RenameMissing, LinkCounted, write}, 1, 1},
        {"no links permitted: written in place", {RenameInvalid, LinkNotPermitted, write}, 1, 1},
        {"no links supported: written in place", {RenameMissing, LinkUnsupported, write}, 1, 1},
    };
    const mode_t mask = umask(022);
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder / "53724e0000.stm";
        renames = links = 0;
        EXPECT_EQ(CreateFileWhole(path, "stamp", 5, std::nullopt, c.calls), NewFileResult::Written);
        EXPECT_EQ(TempFolder::Read(path), "stamp");
        EXPECT_EQ(Mode(path), 0644u);
        EXPECT_EQ(renames, c.renamesMade);
        EXPECT_EQ(links, c.linksMade);

        // The same way again finds the file there and leaves it as it is.
        EXPECT_EQ(CreateFileWhole(path, "other", 5, std::nullopt, c.calls), NewFileResult::Exists);
        EXPECT_EQ(TempFolder::Read(path), "stamp");

        // A dangling link of the name is something there too; nothing is written through it.
        const std::string link = folder / "link.stm";
        std::filesystem::create_symlink(folder / "target", link);
        EXPECT_EQ(CreateFileWhole(link, "other", 5, std::nullopt, c.calls), NewFileResult::Exists);
        EXPECT_FALSE(std::filesystem::exists(folder / "target"));

        // With a mode the file has it.
        const std::string owned = folder / "owned";
        EXPECT_EQ(CreateFileWhole(owned, "key", 3, S_IRUSR | S_IWUSR, c.calls), NewFileResult::Written);
        EXPECT_EQ(Mode(owned), 0600u);
        EXPECT_THAT(Entries(folder), UnorderedElementsAre("53724e0000.stm", "link.stm", "owned"));
    }
    umask(mask);
}

TEST(CreateFileWholeTest, ARefusedRenameFailsWithoutAnotherWay)
{
    TempFolder folder;
    renames = links = 0;
    EXPECT_EQ(CreateFileWhole(folder / "a.stm", "stamp", 5, std::nullopt, {RenameDenied, LinkCounted, write}),
              NewFileResult::Failed);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(links, 0);
    EXPECT_TRUE(Entries(folder).empty());
}

TEST(CreateFileWholeTest, AFailedWriteInPlaceLeavesNothing)
{
    TempFolder folder;
    const std::string path = folder / "a.stm";
    const std::string bytes(64, 's');
    writesLeft = 2;
    EXPECT_EQ(CreateFileWhole(path, bytes.data(), bytes.size(), std::nullopt,
                              {RenameInvalid, LinkNotPermitted, WriteUntilFull}),
              NewFileResult::Failed);
    EXPECT_LT(writesLeft, 0) << "the write in place was tried";
    EXPECT_TRUE(Entries(folder).empty());

    // Where the folder refuses the file itself, nothing is there either.
    std::filesystem::create_directories(folder / "shut");
    std::filesystem::permissions(folder / "shut", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access((folder / "shut").c_str(), W_OK) != 0) // not so for a privileged user
    {
        EXPECT_EQ(CreateFileWhole(folder / "shut/a.stm", "x", 1, std::nullopt, {RenameInvalid, LinkNotPermitted, write}),
                  NewFileResult::Failed);
    }
}
