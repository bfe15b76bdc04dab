#include "screens/game/NumberedFileName.h"

#include <cstdio>
#include <filesystem>

namespace
{
std::string NumberedName(const std::string &prefix, int number, const std::string &extension)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", number);
    return prefix + digits + extension;
}

// Anything at the path counts, a dangling link included, so nothing is written through it.
bool Taken(const std::string &path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}
} // namespace

std::string NextFreeNumberedName(const std::string &prefix, int &number, const std::string &extension)
{
    std::string name = NumberedName(prefix, number, extension);
    while (Taken(name))
        name = NumberedName(prefix, ++number, extension);
    return name;
}
