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
#include "client/TemporaryFiles.h"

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

// Whether name is prefix, digits and one of the extensions, as screenshots are named.
bool IsNumberedName(const std::string &name, const std::string &prefix, const std::vector<std::string> &extensions)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string &extension) {
        if (name.size() <= prefix.size() + extension.size() || !EndsWith(name, extension))
            return false;
        const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
        return number.find_first_not_of("0123456789") == std::string::npos;
    });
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
    const std::filesystem::path preferences(preferencesPath);
    const std::string preferencesName = preferences.filename().string();
    const std::string preferencesFolder =
        preferences.has_parent_path() ? preferences.parent_path().string() : std::string(".");
    ::RemoveLeftOverTemporaries(preferencesFolder,
                                [&](const std::string &target) { return target == preferencesName; });
    // Screenshots and frame dumps go to the working directory; saves go to "Saves", and to
    // the working directory when one opened from there is saved again; stamps and their
    // list to "stamps".
    ::RemoveLeftOverTemporaries(".", [&](const std::string &target) {
        return (preferencesFolder == "." && target == preferencesName) || EndsWith(target, ".kvs") ||
               IsNumberedName(target, "screenshot_", {".png", ".bmp", ".ppm"}) ||
               IsNumberedName(target, "frame_", {".ppm"});
    });
    ::RemoveLeftOverTemporaries("Saves", [](const std::string &target) { return EndsWith(target, ".kvs"); });
    ::RemoveLeftOverTemporaries(
        "stamps", [](const std::string &target) { return EndsWith(target, ".stm") || target == "stamps.def"; });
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
