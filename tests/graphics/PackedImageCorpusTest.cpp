// The packed-image fuzz target's corpus in tests/data/packed-image-corpus: the seeds built
// from the format's layout, and anything the fuzzer found since. Replaying it here runs it
// in the sanitizer build too.
//
// Run with SILTBOX_WRITE_PACKED_IMAGE_FIXTURES=1 to write the seeds into tests/data again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PackedImageFixtures.h"
#include "fuzz/PackedImageCheck.h"

using namespace packedimage;
namespace fs = std::filesystem;

namespace
{
const fs::path CorpusDir = fs::path(SILTBOX_TEST_DATA_DIR) / "packed-image-corpus";

Bytes ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PackedImageCorpusTest, CorpusHoldsTheSeeds)
{
    const bool writing = std::getenv("SILTBOX_WRITE_PACKED_IMAGE_FIXTURES") != nullptr;
    for (const auto &[name, seed] : Seeds())
    {
        if (writing)
        {
            fs::create_directories(CorpusDir);
            std::ofstream out(CorpusDir / name, std::ios::binary);
            out.write(reinterpret_cast<const char *>(seed.first.data()), std::streamsize(seed.first.size()));
        }
        EXPECT_EQ(ReadFile(CorpusDir / name), seed.first) << name;
    }
}

TEST(PackedImageCorpusTest, EveryInputGivesAnImageOrARefusal)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(CorpusDir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_GE(files.size(), Seeds().size());
    testing::internal::CaptureStdout();
    for (const fs::path &file : files)
    {
        const Bytes bytes = ReadFile(file);
        if (const char *problem = CheckPackedImageBytes(bytes.data(), bytes.size()))
            ADD_FAILURE() << file << ": " << problem;
    }
    testing::internal::GetCapturedStdout();
}
} // namespace
