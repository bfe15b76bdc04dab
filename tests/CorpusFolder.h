// A fuzz target's seed corpus in tests/data: the seeds a test's table holds, kept in step with
// the folder (written there again when the named environment variable is set), and every file
// of the folder for replaying, seeds and findings alike, in name order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

struct CorpusSeed
{
    const char *name;
    std::string bytes;
};

inline void ExpectCorpusHoldsSeeds(const std::filesystem::path &folder, const std::vector<CorpusSeed> &seeds,
                                   const char *writeVariable)
{
    const bool writing = std::getenv(writeVariable) != nullptr;
    if (writing)
        std::filesystem::create_directories(folder);
    for (const CorpusSeed &seed : seeds)
    {
        const std::string path = (folder / seed.name).string();
        if (writing)
            TempFolder::Write(path, seed.bytes);
        EXPECT_EQ(TempFolder::Read(path), seed.bytes) << path;
    }
}

inline std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
