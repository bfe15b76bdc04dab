/*
 * Checks that ReadWholeFile returns a file's exact bytes and length in a buffer the caller frees,
 * and null when there is nothing to read. The fixture gives each test a temporary directory of its
 * own and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "simulation/WholeFile.h"

namespace
{
class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests run side by side in separate processes
        // don't delete each other's files.
        directory =
            std::filesystem::temp_directory_path() /
            ("siltbox-wholefile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string Write(const char *name, const std::string &content)
    {
        const std::string path = (directory / name).string();
        // Binary mode keeps the bytes as given; text mode would alter line endings on Windows.
        std::FILE *file = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        return path;
    }

    std::filesystem::path directory;
};

TEST_F(WholeFileTest, ReadsTheWholeFileWithItsLength)
{
    // The explicit length keeps the zero byte and what follows: 5 + 1 + 8 = 14. Without it the
    // string would end after "bytes".
    const std::string content("bytes\0and more", 14);
    int size = 0;
    void *data = ReadWholeFile(Write("a.bin", content).c_str(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(std::memcmp(data, content.data(), 14), 0);
    std::free(data);
}

TEST_F(WholeFileTest, MissingEmptyAndDirectoryGiveNull)
{
    int size = -1;
    EXPECT_EQ(ReadWholeFile((directory / "missing").string().c_str(), &size), nullptr);
    EXPECT_EQ(ReadWholeFile(Write("empty", "").c_str(), &size), nullptr);
    // On Linux fopen can open a directory for reading, so a successful open alone doesn't prove
    // there is a file to read.
    EXPECT_EQ(ReadWholeFile(directory.string().c_str(), &size), nullptr);
    EXPECT_EQ(ReadWholeFile(nullptr, &size), nullptr);
}
} // namespace
