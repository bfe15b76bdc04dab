// The custom brushes: square bitmaps in the files of a directory ending in ".sxb".
#pragma once

#include <memory>
#include <string>
#include <vector>

class Brush;
class Client;

// The largest brush file: the side of a brush of radius 200.
constexpr std::size_t MaxBrushFileBytes = 401 * 401;

// One brush per valid file of the directory, in the order the directory lists them. A
// file that is no regular file, is empty, larger than MaxBrushFileBytes or unreadable is
// skipped with "Brushes: Skipping <path>. Could not open" on the standard output, one
// whose length is no square with "Brushes: Skipping <path>. Invalid bitmap size".
std::vector<std::unique_ptr<Brush>> LoadBrushFiles(Client &client, const std::string &directory = "Brushes");
