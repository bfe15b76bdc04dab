// Desktop integration, run by a copy of a small program that registers from its working
// directory, placed in a folder whose name holds a single quote. The desktop tools are
// stand-in scripts first on PATH: each logs its arguments and working directory, keeps a
// copy of the files it names and exits 0 only for the commands the test lets succeed.
// HOME and XDG_DATA_HOME point into the test's folder, so nothing real is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"

namespace
{
// Each name becomes an executable script in `bin`, which shadows the real tool of that name.
const char *const Tools[] = {"xdg-mime", "xdg-desktop-menu", "xdg-icon-resource"};

// The text serves twice, so it must match exactly: the scripts compare their whole command line
// with it, and the log is compared with this list in order. A script builds the line from its base
// name and its arguments joined by single spaces.
const std::vector<std::string> Commands = {
    "xdg-desktop-menu install siltbox-sbx-sbxsave.desktop",
    "xdg-mime install siltbox-save.xml",
    "xdg-desktop-menu install siltbox-sbx-open.desktop",
    "xdg-desktop-menu install siltbox-sbx.desktop",
    "xdg-icon-resource install --noupdate --context mimetypes --size 32 siltbox-save-32.png application-vnd.siltbox.save",
    "xdg-icon-resource install --noupdate --context mimetypes --size 16 siltbox-save-16.png application-vnd.siltbox.save",
    "xdg-icon-resource install --noupdate --novendor --size 48 siltbox.png",
    "xdg-icon-resource forceupdate",
    "xdg-mime default siltbox-sbx-open.desktop application/vnd.siltbox.save",
    "xdg-mime default siltbox-sbx-sbxsave.desktop x-scheme-handler/sbxsave",
};

// Compared byte for byte with the captured file, including the tabs and the final newline.
const std::string MimeDescription = "<?xml version=\"1.0\"?>\n"
                                    "\t<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
                                    "\t<mime-type type=\"application/vnd.siltbox.save\">\n"
                                    "\t\t<comment>Siltbox save</comment>\n"
                                    "\t\t<glob pattern=\"*.kvs\"/>\n"
                                    "\t\t<glob pattern=\"*.stm\"/>\n"
                                    "\t</mime-type>\n"
                                    "</mime-info>\n";

// Reads the four bytes from `at`, highest first, so 00 00 00 30 in hex gives 48. The caller must
// make sure that `at + 3` is inside the string. The casts to unsigned char keep bytes of 0x80 and
// above from being sign-extended.
unsigned BigEndian(const std::string &b, std::size_t at)
{
    return (unsigned((unsigned char)b[at]) << 24) | (unsigned((unsigned char)b[at + 1]) << 16) |
           (unsigned((unsigned char)b[at + 2]) << 8) | (unsigned char)b[at + 3];
}

// An Exec value as a desktop reads it: the string escapes first ("\\" is the only one
// written), then the field codes (shown as "<u>"), then the shell's quoting of the first
// argument. Gives the first argument and the rest of the line; a stray backslash escape
// gives an empty path.
std::pair<std::string, std::string> ExecAsRead(const std::string &value)
{
    std::string unescaped, expanded, path;
    for (std::size_t i = 0; i < value.size(); i++)
    {
        // The increment runs only when a character follows, and leaves `i` on the second
        // backslash, which is then appended once. A backslash at the end or before any other
        // character gives up.
        if (value[i] == '\\' && (i + 1 == value.size() || value[++i] != '\\'))
            return {};
        unescaped += value[i];
    }
    // "%%" becomes "%", "%u" becomes "<u>", and a lone "%" at the very end is dropped.
    for (std::size_t i = 0; i < unescaped.size(); i++)
        if (unescaped[i] != '%')
            expanded += unescaped[i];
        else if (++i < unescaped.size())
            expanded += unescaped[i] == '%' ? std::string("%") : "<" + std::string(1, unescaped[i]) + ">";
    bool quoted = false;
    std::size_t at = 0;
    // Inside single quotes a backslash is an ordinary character; outside them it takes the next
    // character literally. So 'it'\''s here' reads as: it's here. The first unquoted space ends
    // the path and stays at the front of the rest, which is why expected arguments begin with a
    // space.
    for (; at < expanded.size() && (quoted || expanded[at] != ' '); at++)
        if (expanded[at] == '\'')
            quoted = !quoted;
        else if (!quoted && expanded[at] == '\\' && at + 1 < expanded.size())
            path += expanded[++at];
        else
            path += expanded[at];
    return {path, expanded.substr(at)};
}

class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const std::string &made : {bin, capture, work, home})
            std::filesystem::create_directories(made);
        for (const char *tool : Tools)
        {
            const std::string script = bin + "/" + tool;
            // Files are copied before the success check, so they are captured even when the
            // command then fails, and they outlive the program's own cleanup. grep takes the line
            // as fixed text and must match all of it. The paths are put between single quotes in
            // the script, so none of them may contain one; only the program's folder does.
            TempFolder::Write(script, "#!/bin/sh\n"
                                      "line=\"$(basename \"$0\") $*\"\n"
                                      "printf '%s | %s\\n' \"$line\" \"$(pwd -P)\" >> '" + log + "'\n"
                                      "for a in \"$@\"; do if [ -f \"$a\" ]; then cp \"$a\" '" + capture + "/'; fi; done\n"
                                      "grep -Fqx \"$line\" '" + succeed + "' && exit 0\n"
                                      "exit 1\n");
            ASSERT_EQ(chmod(script.c_str(), 0755), 0);
        }
        // With no line to match, each command fails until a test calls Succeed.
        TempFolder::Write(succeed, "");
        PlaceProgram(folder / "it's here");
    }

    // Copies the registering program into the folder.
    void PlaceProgram(const std::string &directory)
    {
        std::filesystem::create_directories(directory);
        program = directory + "/siltbox";
        std::filesystem::copy_file(SILTBOX_REGISTER_DESKTOP, program,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(chmod(program.c_str(), 0755), 0);
        // Resolved to the real path, since the tests compare it with the path written into the
        // desktop entries.
        program = std::filesystem::canonical(program).string();
    }

    // Writes one command per line, the form in which the scripts look up their own command line.
    void Succeed(const std::vector<std::string> &commands)
    {
        std::string text;
        for (const std::string &command : commands)
            text += command + "\n";
        TempFolder::Write(succeed, text);
    }

    // The registration's result, run in the directory.
    bool Register(const std::string &directory)
    {
        // A child process keeps the changed directory and environment away from the test process.
        const pid_t child = fork();
        if (child == 0)
        {
            // Codes 2 and 3 mark a failed setup, apart from the program's own 0 and 1, and the
            // check after the wait reports them. _exit leaves without running the test process's
            // exit handlers or flushing its buffers a second time.
            if (chdir(directory.c_str()) != 0)
                _exit(2);
            // `bin` comes first so the scripts win over installed tools; the system folders supply
            // the basename, cp and grep that the scripts need.
            setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(3);
        }
        int status = 0;
        // The log and the captured files are read only after the program has ended.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    bool Register() { return Register(work); }

    // The logged commands, each with its working directory.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines;
        std::string text = TempFolder::Read(log), line;
        // A line is moved out at its newline and then cleared, because a moved-from string has no
        // specified content. Text after the last newline is not returned.
        for (const char c : text)
            if (c == '\n')
                lines.push_back(std::move(line)), line.clear();
            else
                line += c;
        return lines;
    }
    // The directory must be canonical, because the scripts log the physical path from `pwd -P`.
    std::vector<std::string> Expected(const std::string &directory) const
    {
        std::vector<std::string> lines;
        for (const std::string &command : Commands)
            lines.push_back(command + " | " + directory);
        return lines;
    }
    bool WorkIsEmpty() const { return std::filesystem::is_empty(work); }

    // The paths below are built from `folder` by their initialisers, so it has to be declared
    // before them.
    TempFolder folder;
    std::string bin = folder / "bin";
    std::string capture = folder / "capture";
    std::string work = folder / "work";
    std::string home = folder / "home";
    std::string log = folder / "commands.log";
    std::string succeed = folder / "succeed";
    // Set by PlaceProgram, and changed when a test places the program in another folder.
    std::string program;
};
} // namespace

TEST_F(DesktopTest, WritesTheFilesRunsTheTenCommandsAndCleansUp)
{
    Succeed(Commands);
    EXPECT_TRUE(Register());
    EXPECT_EQ(Logged(), Expected(std::filesystem::canonical(work).string()));
    EXPECT_TRUE(WorkIsEmpty());

    const std::string directory = program.substr(0, program.rfind('/'));
    // Makes sure the path really has a quote, without which the quoting below would go untested.
    ASSERT_NE(directory.find('\''), std::string::npos);
    // Quoted for the shell, and the backslash of each "'\\''" written "\\\\" in the entry.
    std::string quoted = "'";
    for (const char c : program)
        quoted += c == '\'' ? std::string("'\\\\''") : std::string(1, c);
    quoted += "'";

    // `work` is already empty again, so the contents are checked on the copies the scripts took
    // while the commands ran.
    EXPECT_EQ(TempFolder::Read(capture + "/siltbox-save.xml"), MimeDescription);
    EXPECT_EQ(TempFolder::Read(capture + "/siltbox-sbx-sbxsave.desktop"),
              "[Desktop Entry]\nType=Application\nName=Siltbox\nComment=Physics sandbox game\n"
              "MimeType=x-scheme-handler/sbxsave;\nNoDisplay=true\nCategories=Game;Simulation\nIcon=siltbox.png\n"
              "Exec=" + quoted + " sbxsave %u\nPath=" + directory + "\n");
    // Only Exec is quoted; Path holds the plain directory, quote included.
    EXPECT_EQ(TempFolder::Read(capture + "/siltbox-sbx-open.desktop"),
              "[Desktop Entry]\nType=Application\nName=Siltbox\nComment=Physics sandbox game\n"
              "MimeType=application/vnd.siltbox.save;\nNoDisplay=true\nCategories=Game;Simulation\n"
              "Icon=siltbox.png\nExec=" + quoted + " open %f\nPath=" + directory + "\n");
    EXPECT_EQ(TempFolder::Read(capture + "/siltbox-sbx.desktop"),
              "[Desktop Entry]\nVersion=1.0\nEncoding=UTF-8\nName=Siltbox\nType=Application\n"
              "Comment=Physics sandbox game\nCategories=Game;Simulation\nIcon=siltbox.png\nExec=" + quoted +
              "\nPath=" + directory + "\n");

    // The icons: PNG, 8 bits a channel, red, green, blue and alpha, of their sizes.
    for (const auto &[name, size] : {std::pair{"siltbox-save-32.png", 32u}, {"siltbox-save-16.png", 16u},
                                     {"siltbox.png", 48u}})
    {
        const std::string png = TempFolder::Read(capture + "/" + name);
        // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum
        // 4), 33 in all. This stops the test before the fixed offsets below could run past the end
        // of a short file.
        ASSERT_GT(png.size(), 33u) << name;
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_EQ(png.substr(12, 4), "IHDR") << name;
        // The IHDR data starts at byte 16: width, then height at 20, bit depth at 24 and colour
        // type at 25, where 6 means red, green, blue and alpha.
        EXPECT_EQ(BigEndian(png, 16), size) << name;
        EXPECT_EQ(BigEndian(png, 20), size) << name;
        EXPECT_EQ(png[24], 8) << name;
        EXPECT_EQ(png[25], 6) << name;
    }
}

TEST_F(DesktopTest, AnExecLineReadsBackAsTheExecutablesPath)
{
    // "%" would start a field code, and a backslash a string escape.
    Succeed(Commands);
    // The folder's name also ends in a literal "%f", which must come back as those two characters
    // and not as the field code "<f>".
    PlaceProgram(folder / "100% it's \\here\\%f");
    EXPECT_TRUE(Register());
    const std::pair<const char *, const char *> entries[] = {
        {"siltbox-sbx-sbxsave.desktop", " sbxsave <u>"},
        {"siltbox-sbx-open.desktop", " open <f>"},
        {"siltbox-sbx.desktop", ""},
    };
    for (const auto &[entry, arguments] : entries)
    {
        SCOPED_TRACE(entry);
        const std::string text = TempFolder::Read(capture + "/" + entry);
        // The leading newline ties the match to the start of a line. The six characters of
        // "\nExec=" are then skipped to reach the value.
        const std::size_t line = text.find("\nExec=");
        ASSERT_NE(line, std::string::npos);
        const std::size_t start = line + 6;
        // Reading the value back checks its meaning rather than one particular way of escaping it.
        EXPECT_EQ(ExecAsRead(text.substr(start, text.find('\n', start) - start)),
                  std::make_pair(program, std::string(arguments)));
    }
}

TEST_F(DesktopTest, FailsOnlyWhenEveryCommandFails)
{
    // No command is allowed to succeed yet. All ten are still logged, so one failure does not stop
    // the ones after it.
    EXPECT_FALSE(Register());
    EXPECT_EQ(Logged().size(), 10u);
    EXPECT_TRUE(WorkIsEmpty());

    // The scripts append to the log, so without this the second run would bring the count to 20.
    std::filesystem::remove(log);
    // A single success out of ten is enough for the registration to count as done.
    Succeed({"xdg-icon-resource forceupdate"});
    EXPECT_TRUE(Register());
    EXPECT_EQ(Logged().size(), 10u);
    EXPECT_TRUE(WorkIsEmpty());
}

TEST_F(DesktopTest, AWorkingDirectoryWithoutRoomForFilesRunsNothing)
{
    Succeed(Commands);
    // No file can be made in a process's folder of /proc, even by root.
    EXPECT_FALSE(Register("/proc/self"));
    // Root may write despite the permission bits, so the read-only folder proves something only
    // for other users.
    if (geteuid() != 0)
    {
        ASSERT_EQ(chmod(work.c_str(), 0555), 0);
        EXPECT_FALSE(Register());
        // Write permission is given back so that the folder's contents can be changed again.
        chmod(work.c_str(), 0755);
    }
    // The scripts create the log on their first run, so its absence shows that no command was
    // started.
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(DesktopTest, ALinkInPlaceOfAFileIsNotFollowed)
{
    Succeed(Commands);
    const std::string victim = folder / "victim";
    TempFolder::Write(victim, "keep me");
    // The link takes a name the program wants to write. Following it would overwrite `victim`, so
    // the whole registration has to fail before any command runs.
    ASSERT_EQ(symlink(victim.c_str(), (work + "/siltbox-save.xml").c_str()), 0);
    EXPECT_FALSE(Register());
    EXPECT_EQ(TempFolder::Read(victim), "keep me");
    EXPECT_FALSE(std::filesystem::exists(log));

    // A second name of another file (a hard link) is refused as well.
    std::filesystem::remove(work + "/siltbox-save.xml");
    // The symbolic link was removed first, so only this hard link can cause the refusal. It sits
    // on another of the program's file names, and writing through it would change `victim` too.
    ASSERT_EQ(link(victim.c_str(), (work + "/siltbox-sbx-sbxsave.desktop").c_str()), 0);
    EXPECT_FALSE(Register());
    EXPECT_EQ(TempFolder::Read(victim), "keep me");
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(DesktopTest, AnExecutablePathWithALineBreakIsRefused)
{
    Succeed(Commands);
    // Desktop entries are read line by line, so a line break in the path would cut the Exec and
    // Path values short and turn the remainder into a line of its own.
    PlaceProgram(folder / "two\nlines");
    EXPECT_FALSE(Register());
    // The refusal must leave no files behind, and the missing log shows that no tool was called.
    EXPECT_TRUE(WorkIsEmpty());
    EXPECT_FALSE(std::filesystem::exists(log));
}
