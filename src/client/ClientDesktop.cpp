// Client's desktop integration: the save type, the "sbxsave" link handler, a menu entry
// and three icons, installed with the desktop's tools ("xdg-mime", "xdg-desktop-menu",
// "xdg-icon-resource") from files written into the working directory and removed again.
//
// The files have fixed names in a folder others may write to, so each is opened without
// following a link and refused when it is not a single plain file; and an executable path
// with a control character, which would add lines to the entries, is refused outright.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform.h"
#include "client/Client.h"
#include "client/DesktopIcons.h"

namespace
{
const char *const MimeFile = "siltbox-save.xml";
const char *const LinkEntryFile = "siltbox-sbx-sbxsave.desktop";
const char *const OpenEntryFile = "siltbox-sbx-open.desktop";
const char *const MenuEntryFile = "siltbox-sbx.desktop";
const char *const SaveIcon32File = "siltbox-save-32.png";
const char *const SaveIcon16File = "siltbox-save-16.png";
const char *const ProgramIconFile = "siltbox.png";

const char *const MimeDescription = "<?xml version=\"1.0\"?>\n"
                                    "\t<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
                                    "\t<mime-type type=\"application/vnd.siltbox.save\">\n"
                                    "\t\t<comment>Siltbox save</comment>\n"
                                    "\t\t<glob pattern=\"*.kvs\"/>\n"
                                    "\t\t<glob pattern=\"*.stm\"/>\n"
                                    "\t</mime-type>\n"
                                    "</mime-info>\n";

std::string LinkEntry(const std::string &quoted, const std::string &directory)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Siltbox\n"
           "Comment=Physics sandbox game\n"
           "MimeType=x-scheme-handler/sbxsave;\n"
           "NoDisplay=true\n"
           "Categories=Game;Simulation\n"
           "Icon=siltbox.png\n"
           "Exec=" + quoted + " sbxsave %u\n"
           "Path=" + directory + "\n";
}

std::string OpenEntry(const std::string &quoted, const std::string &directory)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Siltbox\n"
           "Comment=Physics sandbox game\n"
           "MimeType=application/vnd.siltbox.save;\n"
           "NoDisplay=true\n"
           "Categories=Game;Simulation\n"
           "Icon=siltbox.png\n"
           "Exec=" + quoted + " open %f\n"
           "Path=" + directory + "\n";
}

std::string MenuEntry(const std::string &quoted, const std::string &directory)
{
    return "[Desktop Entry]\n"
           "Version=1.0\n"
           "Encoding=UTF-8\n"
           "Name=Siltbox\n"
           "Type=Application\n"
           "Comment=Physics sandbox game\n"
           "Categories=Game;Simulation\n"
           "Icon=siltbox.png\n"
           "Exec=" + quoted + "\n"
           "Path=" + directory + "\n";
}

// The path in single quotes for the shell, each single quote in it closed, escaped and
// reopened: ' becomes '\''.
std::string QuoteForShell(const std::string &path)
{
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The quoted path as an Exec value of a desktop entry: "%" starts a field code there and
// is written "%%", and a backslash starts an escape of the entry's string values and is
// written "\\".
std::string EscapeForExec(const std::string &quoted)
{
    std::string escaped;
    for (const char c : quoted)
        escaped += c == '%' ? std::string("%%") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

bool HoldsControlByte(const std::string &text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Replaces the file's contents with the bytes. False when the name is a link, is no plain
// file, has other names (a hard link), cannot be made or is not written whole.
bool WriteDesktopFile(const char *name, const void *bytes, std::size_t size)
{
    const int file = open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    struct stat status{};
    bool good = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    good = good && ftruncate(file, 0) == 0;
    std::size_t written = 0;
    while (good && written < size)
    {
        const ssize_t step = write(file, static_cast<const char *>(bytes) + written, size - written);
        if (step < 0 && errno == EINTR)
            continue;
        good = step > 0;
        if (good)
            written += std::size_t(step);
    }
    return close(file) == 0 && good;
}

bool WriteDesktopFile(const char *name, const std::string &text)
{
    return WriteDesktopFile(name, text.data(), text.size());
}

bool WriteDesktopFile(const char *name, const std::vector<unsigned char> &bytes)
{
    return !bytes.empty() && WriteDesktopFile(name, bytes.data(), bytes.size());
}

// Runs a fixed command through the shell; true when it exited with status 0.
bool Run(const char *command)
{
    return std::system(command) == 0;
}
} // namespace

bool Client::RegisterDesktopIntegration()
{
    char *executable = Platform::ExecutableName();
    if (!executable)
        return false;
    const std::string path = executable;
    std::free(executable);
    if (HoldsControlByte(path))
        return false;
    const std::string directory = path.substr(0, std::min(path.size(), path.rfind('/')));
    const std::string quoted = EscapeForExec(QuoteForShell(path));

    std::vector<bool> succeeded;
    if (!WriteDesktopFile(MimeFile, std::string(MimeDescription)))
        return false;
    if (!WriteDesktopFile(LinkEntryFile, LinkEntry(quoted, directory)))
        return false;
    succeeded.push_back(Run("xdg-desktop-menu install siltbox-sbx-sbxsave.desktop"));
    if (!WriteDesktopFile(OpenEntryFile, OpenEntry(quoted, directory)))
        return false;
    succeeded.push_back(Run("xdg-mime install siltbox-save.xml"));
    succeeded.push_back(Run("xdg-desktop-menu install siltbox-sbx-open.desktop"));
    if (!WriteDesktopFile(MenuEntryFile, MenuEntry(quoted, directory)))
        return false;
    succeeded.push_back(Run("xdg-desktop-menu install siltbox-sbx.desktop"));
    if (!WriteDesktopFile(SaveIcon32File, SaveTypeIconPng(32)) ||
        !WriteDesktopFile(SaveIcon16File, SaveTypeIconPng(16)) || !WriteDesktopFile(ProgramIconFile, ProgramIconPng()))
        return false;
    for (const char *command :
         {"xdg-icon-resource install --noupdate --context mimetypes --size 32 siltbox-save-32.png "
          "application-vnd.siltbox.save",
          "xdg-icon-resource install --noupdate --context mimetypes --size 16 siltbox-save-16.png "
          "application-vnd.siltbox.save",
          "xdg-icon-resource install --noupdate --novendor --size 48 siltbox.png", "xdg-icon-resource forceupdate",
          "xdg-mime default siltbox-sbx-open.desktop application/vnd.siltbox.save",
          "xdg-mime default siltbox-sbx-sbxsave.desktop x-scheme-handler/sbxsave"})
        succeeded.push_back(Run(command));

    for (const char *name : {ProgramIconFile, SaveIcon32File, SaveIcon16File, MimeFile, MenuEntryFile, OpenEntryFile,
                             LinkEntryFile})
        std::remove(name);
    return std::find(succeeded.begin(), succeeded.end(), true) != succeeded.end();
}
