// The Lua table `fileSystem`: plain file and directory operations on paths as given.
// File-system failures answer false (nil for list); only wrong argument types raise.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "client/Client.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"

namespace
{
// A checked path argument; null when it holds a NUL byte, which the system calls would
// treat as its end and so act on another path.
const char *ReadPath(lua_State *L, int index)
{
    // LuaCheckString raises on a wrong argument type, so a null result from here means an embedded
    // NUL.
    std::size_t length = 0;
    const char *path = LuaCheckString(L, index, &length);
    // Lua's length counts every byte while strlen stops at the first NUL: "a\0b" gives 3 against 1
    // and is refused, "ab" gives 2 and 2 and passes.
    return std::strlen(path) == length ? path : nullptr;
}

// Accepts the null that ReadPath may return, so callers pass its result straight in. The mode is
// written only on success. stat follows symbolic links, so a link whose target is gone counts as
// missing.
bool StatusMode(const char *path, unsigned &mode)
{
    struct stat status;
    if (!path || stat(path, &status) != 0)
        return false;
    mode = status.st_mode;
    return true;
}

int PushBoolean(lua_State *L, bool value)
{
    lua_pushboolean(L, value);
    return 1;
}

int list(lua_State *L)
{
    const char *path = ReadPath(L, 1);
    // A refused path and a directory that cannot be opened both end in nil, whereas an empty
    // directory gives an empty table.
    DIR *directory = path ? opendir(path) : nullptr;
    if (!directory)
    {
        lua_pushnil(L);
        return 1;
    }
    lua_newtable(L);
    int index = 0;
    while (const dirent *entry = readdir(directory))
    {
        // Leaving out the directory itself and its parent keeps a script that descends into the
        // entries from looping. Names come in readdir's order, which is not sorted.
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
            continue;
        lua_pushstring(L, entry->d_name);
        // The name lies above the table, hence -2. lua_rawseti pops it, so the table is on top
        // again for the next round and for the return. Keys start at 1.
        lua_rawseti(L, -2, ++index);
    }
    closedir(directory);
    return 1;
}

int exists(lua_State *L)
{
    unsigned mode = 0;
    return PushBoolean(L, StatusMode(ReadPath(L, 1), mode));
}

int isFile(lua_State *L)
{
    unsigned mode = 0;
    return PushBoolean(L, StatusMode(ReadPath(L, 1), mode) && (mode & 0x8000));
}

int isDirectory(lua_State *L)
{
    unsigned mode = 0;
    return PushBoolean(L, StatusMode(ReadPath(L, 1), mode) && (mode & 0x4000));
}

int makeDirectory(lua_State *L)
{
    const char *path = ReadPath(L, 1);
    // A null path short-circuits to false before Client is reached; a zero result from
    // MakeDirectory counts as success.
    return LuaApiCall(L, [&] { return PushBoolean(L, path && Client::Instance().MakeDirectory(path) == 0); });
}

int removeDirectory(lua_State *L)
{
    const char *path = ReadPath(L, 1);
    // rmdir takes only an empty directory, so one that still has entries stays and the script gets
    // false.
    return PushBoolean(L, path && rmdir(path) == 0);
}

int removeFile(lua_State *L)
{
    const char *path = ReadPath(L, 1);
    return PushBoolean(L, path && unlink(path) == 0);
}

int move(lua_State *L)
{
    const char *from = ReadPath(L, 1);
    const char *to = ReadPath(L, 2);
    // rename replaces an existing target file and cannot move between file systems; that case
    // answers false, with no fallback to copying.
    return PushBoolean(L, from && to && std::rename(from, to) == 0);
}

// Whether both paths name one file (same device and inode): copying onto itself would
// empty the source before it is read.
bool SameFile(const char *from, const char *to)
{
    struct stat source, target;
    // Inode numbers are unique only within one device, so both must match. A target that does not
    // exist yet fails its stat and counts as different, which lets the copy go ahead.
    return stat(from, &source) == 0 && stat(to, &target) == 0 && source.st_dev == target.st_dev &&
           source.st_ino == target.st_ino;
}

bool CopyFile(const char *from, const char *to)
{
    if (SameFile(from, to))
        return false;
    // The source is opened first because "wb" creates or empties the target: a missing source must
    // not cost the script an existing target file.
    std::FILE *source = std::fopen(from, "rb");
    if (!source)
        return false;
    std::FILE *target = std::fopen(to, "wb");
    if (!target)
    {
        std::fclose(source);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    std::size_t count;
    // A file of 150000 bytes passes through as 65536, 65536 and 18928 bytes, and the next read of
    // 0 ends the loop. A short write stops it early.
    while ((count = std::fread(buffer, 1, sizeof buffer, source)) > 0)
        if (std::fwrite(buffer, 1, count, target) != count)
        {
            ok = false;
            break;
        }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (std::ferror(source))
        ok = false;
    // fclose stands left of && so that both files are closed even after a failure. Closing the
    // target also flushes its last buffered bytes, so a full disk may show up only there.
    ok = std::fclose(source) == 0 && ok;
    ok = std::fclose(target) == 0 && ok;
    return ok;
}

int copy(lua_State *L)
{
    const char *from = ReadPath(L, 1);
    const char *to = ReadPath(L, 2);
    return PushBoolean(L, from && to && CopyFile(from, to));
}

const luaL_Reg functions[] = {
    {"list", list},
    {"exists", exists},
    {"isFile", isFile},
    {"isDirectory", isDirectory},
    {"makeDirectory", makeDirectory},
    {"removeDirectory", removeDirectory},
    {"removeFile", removeFile},
    {"move", move},
    {"copy", copy},
    {nullptr, nullptr},
};
} // namespace

void RegisterFileSystemTable(lua_State *L)
{
    // RegisterApiTable leaves the table on the stack, and the pop restores the balance.
    RegisterApiTable(L, "fileSystem", "fs", functions);
    lua_pop(L, 1);
}
