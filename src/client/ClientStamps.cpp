// Client's stamp library: one save file "stamps/<name>.stm" per stamp and the list file
// "stamps/stamps.def" of their names, newest first, mirrored in stampIDs.
//
// A name is 8 lower-case hexadecimal digits of the Unix time it was made at and 2 of a
// counter within that second; a name whose file exists is never taken again. The list
// file holds each name as exactly 10 bytes, then one zero byte, and is always replaced
// whole through a temporary file, so a crash never loses the library's order.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include <dirent.h>

#include "client/Client.h"
#include "client/FileReplace.h"
#include "client/GameSave.h"
#include "client/LocalFileName.h"
#include "client/SaveFile.h"

namespace
{
constexpr const char *StampFolder = "stamps";
constexpr const char *StampListPath = "stamps/stamps.def";
constexpr std::size_t StampNameLength = 10;
// Two hexadecimal digits of counter: a 257th stamp in one second takes the next second.
constexpr int StampsPerSecond = 256;

std::string StampPath(const std::string &name)
{
    return std::string(StampFolder) + "/" + name + ".stm";
}
} // namespace

std::string Client::StampName(std::uint32_t time, int counter)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%08x%02x", unsigned(time), unsigned(counter));
    return name;
}

std::string Client::NextStampName(std::int64_t now)
{
    std::lock_guard<std::mutex> lock(stampMutex);
    // A time behind the last one only follows a skip to the next second (or a clock set
    // back): counting on keeps the names unique.
    if (lastStampTime != 0 && now <= lastStampTime)
    {
        if (++lastStampName >= StampsPerSecond)
        {
            lastStampTime++;
            lastStampName = 0;
        }
    }
    else
    {
        lastStampTime = now;
        lastStampName = 0;
    }
    return StampName(std::uint32_t(lastStampTime), lastStampName);
}

bool Client::IsStampName(const std::string &name)
{
    if (CheckLocalFileName(name) != LocalFileNameCheck::Valid)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

std::string Client::AddStamp(GameSave *save)
{
    const std::time_t now = std::time(nullptr);
    MakeDirectory(StampFolder);
    // The counter restarts with every run, so an earlier run of the same second may hold
    // the next name: a name whose file exists is passed over, and the file is only made
    // where none is, so that no stamp ever replaces another.
    for (;;)
    {
        const std::string name = NextStampName(now);
        if (FileExists(StampPath(name)))
            continue;
        save->authors = StampRecord(name, now);
        int length = 0;
        char *bytes = save->Serialise(length);
        if (!bytes)
            return "";
        const NewFileResult written = CreateFileWhole(StampPath(name), bytes, std::size_t(length));
        delete[] bytes;
        if (written == NewFileResult::Exists)
            continue;
        // A stamp that is not on disk is not listed: the caller reports the empty name.
        if (written == NewFileResult::Failed)
            return "";

        std::lock_guard<std::mutex> lock(stampMutex);
        stampIDs.insert(stampIDs.begin(), name);
        WriteStampListUnlocked();
        return name;
    }
}

Json::Value Client::StampRecord(const std::string &name, std::int64_t now) const
{
    Json::Value record(Json::objectValue);
    record["type"] = "stamp";
    record["username"] = GetAuthUser().Username;
    record["name"] = name;
    record["date"] = Json::UInt(now);
    if (authors.size() != 0)
        record["links"].append(authors);
    return record;
}

SaveFile *Client::GetStamp(std::string stampID)
{
    // Held until returned: reading may throw on to the caller.
    auto file = std::make_unique<SaveFile>(stampID);
    std::string path = StampPath(stampID);
    // Scripts also load saves by their path.
    if (!FileExists(path))
    {
        path = stampID;
        if (!FileExists(path))
            return file.release();
    }
    try
    {
        file->SetGameSave(new GameSave(ReadFile(path)));
    }
    catch (const ParseException &exception)
    {
        std::cerr << "Client: Invalid stamp file, " << stampID << " " << exception.what() << std::endl;
        file->SetError(exception.what());
    }
    return file.release();
}

std::vector<std::string> Client::GetStamps(int start, int count)
{
    std::lock_guard<std::mutex> lock(stampMutex);
    const int size = int(stampIDs.size());
    if (start < 0 || count <= 0 || start >= size)
        return {};
    count = std::min(count, size - start);
    return std::vector<std::string>(stampIDs.begin() + start, stampIDs.begin() + start + count);
}

int Client::GetStampCount()
{
    std::lock_guard<std::mutex> lock(stampMutex);
    return int(stampIDs.size());
}

void Client::MoveStampToFront(std::string stampID)
{
    // A name that could point out of "stamps" never enters the list, so deleting by the
    // list stays inside it.
    if (!IsStampName(stampID))
        return;
    std::lock_guard<std::mutex> lock(stampMutex);
    const auto found = std::find(stampIDs.begin(), stampIDs.end(), stampID);
    if (found != stampIDs.end())
        stampIDs.erase(found);
    stampIDs.insert(stampIDs.begin(), stampID);
    WriteStampListUnlocked();
}

void Client::DeleteStamp(std::string stampID)
{
    std::lock_guard<std::mutex> lock(stampMutex);
    const auto found = std::find(stampIDs.begin(), stampIDs.end(), stampID);
    if (found != stampIDs.end())
    {
        if (IsStampName(stampID))
            std::remove(StampPath(stampID).c_str());
        stampIDs.erase(found);
    }
    WriteStampListUnlocked();
}

void Client::RescanStamps()
{
    std::lock_guard<std::mutex> lock(stampMutex);
    DIR *folder = opendir(StampFolder);
    if (!folder)
        return;
    stampIDs.clear();
    while (const dirent *entry = readdir(folder))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name.find(".stm") == std::string::npos ||
            name.size() != StampNameLength + 4)
            continue;
        stampIDs.insert(stampIDs.begin(), name.substr(0, StampNameLength));
    }
    closedir(folder);
    WriteStampListUnlocked();
}

void Client::WriteStampList()
{
    std::lock_guard<std::mutex> lock(stampMutex);
    WriteStampListUnlocked();
}

void Client::WriteStampListUnlocked()
{
    // A shorter name (from a damaged list file) is padded with zero bytes, which reading
    // drops again; a longer one cannot be held in 10 bytes and stays in memory only.
    std::vector<char> bytes;
    bytes.reserve(stampIDs.size() * StampNameLength + 1);
    for (const std::string &name : stampIDs)
        if (name.size() <= StampNameLength)
        {
            bytes.insert(bytes.end(), name.begin(), name.end());
            bytes.insert(bytes.end(), StampNameLength - name.size(), '\0');
        }
    bytes.push_back('\0');
    MakeDirectory(StampFolder);
    ReplaceFile(StampListPath, bytes.data(), bytes.size(), std::nullopt); // failures are silent
}

void Client::DropMissingStamps()
{
    std::lock_guard<std::mutex> lock(stampMutex);
    // Only a file known to be gone drops its name; one that cannot be looked at stays.
    const auto gone = [](const std::string &name) {
        std::error_code error;
        return std::filesystem::symlink_status(StampPath(name), error).type() ==
               std::filesystem::file_type::not_found;
    };
    const auto kept = std::remove_if(stampIDs.begin(), stampIDs.end(), gone);
    if (kept == stampIDs.end())
        return;
    stampIDs.erase(kept, stampIDs.end());
    WriteStampListUnlocked();
}

void Client::ReadStampList()
{
    const std::vector<unsigned char> bytes = ReadFile(StampListPath);
    std::lock_guard<std::mutex> lock(stampMutex);
    stampIDs.clear();
    for (std::size_t at = 0; at < bytes.size() && bytes[at] != 0; at += StampNameLength)
    {
        const std::size_t end = std::min(bytes.size(), at + StampNameLength);
        const auto zero = std::find(bytes.begin() + at, bytes.begin() + end, 0);
        std::string name(bytes.begin() + at, zero);
        // Names become paths that DeleteStamp removes: only names of files inside "stamps".
        if (IsStampName(name))
            stampIDs.push_back(std::move(name));
    }
}
