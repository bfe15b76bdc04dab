/*
 * Loads the custom brushes of a directory, passing over bad files with a message. ReadBrushFile
 * turns refusals and read errors into empty data, so LoadBrushFiles needs one test for them all;
 * data that also passes the square test becomes a BitmapBrush.
 */
#include "screens/game/BrushFiles.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "client/Client.h"
#include "screens/game/BitmapBrush.h"

namespace
{
// The file's bytes, or nothing for what the loader must not read whole: a directory or
// device listed under the extension, or a file larger than any brush.
std::vector<unsigned char> ReadBrushFile(Client &client, const std::string &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return {};
    // The size is checked before reading, so that an oversized file is not pulled into memory; 401
    // * 401 = 160801 bytes is still accepted.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxBrushFileBytes)
        return {};
    try
    {
        return client.ReadFile(path);
    }
    catch (const std::exception &)
    {
        return {};
    }
}

// BitmapBrush throws on a length that is no square, so this test must agree with its own: 10 gives
// side 3, and 9 is not 10. Zero would pass, but empty data is dropped before.
bool IsSquare(std::size_t n)
{
    std::size_t side = std::size_t(std::sqrt(double(n)));
    while (side * side > n)
        side--;
    while ((side + 1) * (side + 1) <= n)
        side++;
    return side * side == n;
}
} // namespace

std::vector<std::unique_ptr<Brush>> LoadBrushFiles(Client &client, const std::string &directory)
{
    std::vector<std::unique_ptr<Brush>> brushes;
    for (const std::string &path : client.DirectorySearch(directory, "", ".sxb"))
    {
        const std::vector<unsigned char> data = ReadBrushFile(client, path);
        if (data.empty())
        {
            std::cout << "Brushes: Skipping " << path << ". Could not open" << std::endl;
            continue;
        }
        if (!IsSquare(data.size()))
        {
            std::cout << "Brushes: Skipping " << path << ". Invalid bitmap size" << std::endl;
            continue;
        }
        brushes.push_back(std::make_unique<BitmapBrush>(data));
    }
    return brushes;
}
