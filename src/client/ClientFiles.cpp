// Client's local-file operations: whole-file reads and writes, existence tests, making
// directories and listing a directory by extension and search text.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <dirent.h>
#include <sys/stat.h>

#include "client/Client.h"
#include "client/FileReplace.h"

namespace
{
std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

bool EndsWith(const std::string &text, const std::string &ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

template <typename Byte> int WriteWholeFile(const std::vector<Byte> &data, const std::string &path)
{
    try
    {
        return ReplaceFile(path, data.data(), data.size(), std::nullopt) ? 0 : 1;
    }
    catch (const std::exception &exception)
    {
        std::cerr << "WriteFile:" << exception.what() << std::endl;
        return 1;
    }
}
} // namespace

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

int Client::MakeDirectory(std::string path)
{
    return mkdir(path.c_str(), 0755) == 0 ? 0 : -1;
}

int Client::WriteFile(std::vector<unsigned char> data, std::string path)
{
    return WriteWholeFile(data, path);
}

int Client::WriteFile(std::vector<char> data, std::string path)
{
    return WriteWholeFile(data, path);
}

void Client::RemoveLeftOverTemporaries()
{
    const std::string preferencesFolder = std::filesystem::path(preferencesPath).parent_path().string();
    // Saves, screenshots and frame dumps go to the working directory and "Saves"; the
    // stamps and their list to "stamps".
    for (const std::string &folder : {preferencesFolder.empty() ? "." : preferencesFolder, std::string("."),
                                      std::string("Saves"), std::string("stamps")})
        ::RemoveLeftOverTemporaries(folder);
}

std::vector<std::string> Client::DirectorySearch(std::string directory, std::string search, std::string extension)
{
    return DirectorySearch(directory, UpperCase(search), std::vector<std::string>{extension});
}

std::vector<std::string> Client::DirectorySearch(std::string directory, std::string search,
                                                 std::vector<std::string> extensions)
{
    if (directory.empty())
        return {}; // no caller means the root or the working directory by it
    if (directory.back() != '/' && directory.back() != '\\')
        directory += '/';
    DIR *folder = opendir(directory.c_str());
    if (!folder)
        return {};
    std::vector<std::string> paths;
    while (const dirent *entry = readdir(folder))
        if (std::string name = entry->d_name; name.size() > 4) // never "." or ".."
            paths.push_back(directory + name);
    closedir(folder);

    std::vector<std::string> found;
    for (const std::string &path : paths)
    {
        std::string matched = path;
        if (!extensions.empty())
        {
            const auto extension = std::find_if(extensions.begin(), extensions.end(),
                                                [&path](const std::string &e) { return EndsWith(path, e); });
            if (extension == extensions.end())
                continue;
            matched = path.substr(0, path.size() - extension->size());
        }
        // The directory is part of the matched text: a search text found in it matches
        // every file.
        if (!search.empty() && UpperCase(matched).find(search) == std::string::npos)
            continue;
        found.push_back(path);
    }
    return found;
}
