// The fileSystem and platform tables on real files in the test's working directory,
// the clipboard, and a fake desktop opener first on PATH.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "scripting/LuaControllerFixture.h"

// Checks the script functions for files, the clipboard, platform texts and opening links by their
// effect on real files. Tests prepare files from C++ in the temporary working directory, let Lua
// act on them by relative path, and read the outcome back through Lua or the standard library.
// LuaOpenLinkTest builds on this class and puts its own opener at the front of PATH while a test
// runs, so that the arguments handed to it can be read from a log.
class LuaFileSystemTest : public LuaControllerTest
{
protected:
    // The cases run in order against the same directory, so one may rely on files that an earlier
    // one made or removed.
    void Expect(const std::vector<std::pair<std::string, std::string>> &cases)
    {
        for (const auto &[expression, expected] : cases)
            EXPECT_EQ(Value(expression), expected) << expression;
    }
};

TEST_F(LuaFileSystemTest, StatusAndListing)
{
    std::filesystem::create_directory("empty");
    std::filesystem::create_directory("full");
    TempFolder::Write("full/a", "A");
    TempFolder::Write("file", "x");
    std::filesystem::create_symlink("full", "dirlink");
    std::filesystem::create_symlink("file", "filelink");
    // A missing path and a regular file both list as nil, while an empty directory gives an empty
    // table. Links are followed, so dirlink counts as a directory and filelink as a file.
    Expect({
        {"fs.list('missing')", "nil"},
        {"#fs.list('empty')", "0"},
        {"fs.list('full')[1], #fs.list('full')", "a, 1"},
        {"fs.list('file')", "nil"},
        {"fs.exists('file'), fs.exists('missing'), fs.exists('dirlink')", "true, false, true"},
        {"fs.isFile('file'), fs.isFile('empty'), fs.isFile('missing')", "true, false, false"},
        {"fs.isDirectory('empty'), fs.isDirectory('file'), fs.isDirectory('missing')", "true, false, false"},
        {"fs.isDirectory('dirlink'), fs.isFile('dirlink')", "true, false"},
        {"fs.isFile('filelink'), fs.isDirectory('filelink')", "true, false"},
        {"fileSystem == fs", "true"},
    });
}

TEST_F(LuaFileSystemTest, ChangingFiles)
{
    // The explicit length, 3 + 1 + 3 = 7, keeps the NUL and what follows it; without it the string
    // would end after "one".
    TempFolder::Write("source", std::string("one\0two", 7));
    // This text is longer than the source, so a copy that failed to shorten the file would leave
    // its old tail behind.
    TempFolder::Write("target", "old content, longer");
    // The rows build on each other: the directory cannot be removed while it holds the copy, and
    // can be once that file is gone. After the move the old name no longer exists, so moving it
    // again fails.
    Expect({
        {"fs.copy('source', 'target')", "true"},
        {"fs.copy('missing', 'created')", "false"},
        {"fs.makeDirectory('dir'), fs.makeDirectory('dir')", "true, false"},
        {"fs.copy('source', 'dir/copy')", "true"},
        {"fs.copy('source', 'nodir/copy')", "false"},
        {"fs.removeDirectory('dir'), fs.removeFile('dir/copy'), fs.removeDirectory('dir')", "false, true, true"},
        {"fs.removeFile('missing'), fs.removeDirectory('missing')", "false, false"},
        {"fs.move('target', 'moved'), fs.exists('target'), fs.move('target', 'x')", "true, false, false"},
    });
    EXPECT_EQ(TempFolder::Read("moved"), std::string("one\0two", 7));
    // A copy from a missing source must not leave an empty destination behind.
    EXPECT_FALSE(std::filesystem::exists("created"));
}

TEST_F(LuaFileSystemTest, ACopyOntoItselfLeavesTheFile)
{
    TempFolder::Write("self", "keep me");
    std::filesystem::create_symlink("self", "alias");
    // The same file is reached by its name, through a link and by another spelling, so comparing
    // path texts would not be enough. Opening the destination for writing first would empty the
    // source.
    Expect({{"fs.copy('self', 'self'), fs.copy('self', 'alias'), fs.copy('alias', './self')", "false, false, false"}});
    EXPECT_EQ(TempFolder::Read("self"), "keep me");
}

TEST_F(LuaFileSystemTest, APathHoldingANulByteActsOnNothing)
{
    TempFolder::Write("a", "A");
    std::filesystem::create_directory("d");
    // Lua turns the escape into a real NUL byte. A system call would stop reading there and act on
    // the existing 'a' or 'd', so such paths have to be refused beforehand.
    Expect({
        {"fs.removeFile('a\\0b'), fs.exists('a\\0b'), fs.isFile('a\\0b'), fs.list('d\\0x')", "false, false, false, nil"},
        {"fs.copy('a\\0', 'b'), fs.copy('a', 'b\\0c'), fs.move('a\\0', 'c'), fs.makeDirectory('e\\0f')",
         "false, false, false, false"},
        {"fs.removeDirectory('d\\0'), fs.isDirectory('d\\0')", "false, false"},
    });
    EXPECT_EQ(TempFolder::Read("a"), "A");
    EXPECT_FALSE(std::filesystem::exists("b"));
    EXPECT_FALSE(std::filesystem::exists("e"));
}

TEST_F(LuaFileSystemTest, WrongArgumentTypesRaiseArgumentErrors)
{
    for (const char *line : {"fs.list()", "fs.exists({})", "fs.copy('a')", "fs.move(nil, 'b')", "fs.removeFile(true)",
                             "plat.openLink()", "plat.clipboardPaste(5)", "plat.clipboardPaste()"})
    {
        EXPECT_NE(lua->ExecuteCommand(line), 0) << line;
        // The type errors share the word "expected". A number is refused as clipboard text as
        // well, although Lua itself converts numbers to strings readily.
        EXPECT_NE(lua->GetLastError().find("expected"), std::string::npos) << line << ": " << lua->GetLastError();
    }
}

TEST_F(LuaFileSystemTest, PlatformTextsAndTheClipboard)
{
    Expect({
        {"plat.platform(), plat.build(), plat.releaseType()", "LIN32, SSE2, R"},
        {"platform == plat, type(plat.restart)", "true, function"},
    });
    // On Linux this link leads to the running program. Given a null buffer, realpath allocates the
    // result, which the caller has to free.
    char *name = realpath("/proc/self/exe", nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Value("plat.exeName()"), name);
    std::free(name);
    Script("plat.clipboardPaste('copied \\0 text')");
    // The comparison happens inside Lua, so the NUL in the text does not have to survive the way
    // back as display text.
    EXPECT_EQ(Value("plat.clipboardCopy() == 'copied \\0 text'"), "true");
    Script("sbx.set_clipboard('legacy')");
    EXPECT_EQ(Value("sbx.get_clipboard(), plat.clipboardCopy()"), "legacy, legacy");
}

// The desktop opener replaced by a script that logs its argument count and arguments.
class LuaOpenLinkTest : public LuaFileSystemTest
{
protected:
    void SetUp() override
    {
        LuaFileSystemTest::SetUp();
        const std::string tool = folder / "xdg-open";
        TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log + "'\n");
        // Without the execute permission the search along PATH would not run this script.
        ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        const char *path = std::getenv("PATH");
        // The value is copied because the pointer from getenv may no longer hold after setenv.
        savedPath = path ? path : "";
        setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override
    {
        // PATH belongs to the whole process, so later tests would otherwise still search the
        // temporary folder.
        setenv("PATH", savedPath.c_str(), 1);
        LuaFileSystemTest::TearDown();
    }

    TempFolder folder;
    // Declared after folder because its initial value is built from it, and members are
    // initialised in order of declaration.
    std::string log = folder / "calls.log";
    std::string savedPath;
};

TEST_F(LuaOpenLinkTest, ALinkReachesTheOpenerAsOneLiteralArgument)
{
    Script("plat.openLink('file:///etc/passwd') plat.openLink('/tmp')");
    // Neither a file address nor a plain path reaches the opener. This has to be checked before
    // the web link below, which creates the log.
    EXPECT_FALSE(std::filesystem::exists(log));
    const std::string link = "https://example.org/a;touch pwned`id`$(touch pwned2) b";
    Script("plat.openLink([[" + link + "]])");
    // The first line is the argument count, so 1 means that the space did not split the link, and
    // the second line shows it arrived unchanged.
    EXPECT_EQ(TempFolder::Read(log), "1\n" + link + "\n");
    // Had a shell interpreted the link, its touch commands would have created these files in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}
