// Client's instance and lifecycle, its local-file operations, and the online calls'
// entry points.
#include "client/Client.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Platform.h"

Client &Client::Instance()
{
    static Client instance;
    return instance;
}

Client::Client(std::string preferencesPath) : preferencesPath(std::move(preferencesPath))
{
    ReadPreferences();
}

void Client::Initialise(std::string proxy)
{
    // Before anything touches the network; cleared first, so it runs once per stored flag.
    if (GetPrefBool("version.update", false))
    {
        SetPref("version.update", Json::Value(false));
        FinishUpdate();
    }
}

void Client::Tick() {}

void Client::Shutdown()
{
    WritePreferences();
}

bool Client::IsFirstRun() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return firstRun;
}

User Client::GetAuthUser() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return authUser;
}

SaveInfo *Client::GetSave(int id, int date)
{
    return nullptr;
}

std::vector<unsigned char> Client::GetSaveData(int id, int date)
{
    return {};
}

std::string Client::GetLastError() const
{
    return lastError;
}

bool Client::FileExists(std::string path)
{
    try
    {
        std::ifstream file(path, std::ios::binary);
        return file.is_open();
    }
    catch (const std::exception &)
    {
        return false;
    }
}

std::vector<unsigned char> Client::ReadFile(std::string path)
{
    // A directory or a device opens too, but has no size to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return {};
    try
    {
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        file.seekg(0, std::ios::beg);
        std::vector<unsigned char> data(size_t(size > 0 ? size : 0));
        file.read(reinterpret_cast<char *>(data.data()), std::streamsize(data.size()));
        data.resize(size_t(file.gcount()));
        return data;
    }
    catch (const std::exception &exception)
    {
        std::cerr << "Readfile: " << exception.what() << std::endl;
        throw;
    }
}
