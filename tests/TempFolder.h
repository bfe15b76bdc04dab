// A fresh folder under the system's temporary directory for one test, removed with
// everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// Owns one directory for the object's lifetime; the static helpers work on any path.
class TempFolder
{
public:
    TempFolder()
    {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "siltbox-";
        name += test ? std::string(test->test_suite_name()) + "-" + test->name() : "test";
        // Names of parameterised tests contain '/', as in "Links/SaveLinkTest", and would
        // otherwise make nested folders.
        for (char &c : name)
            if (c == '/')
                c = '-';
        // The process id keeps test programs running side by side apart. Ids are reused, so
        // leftovers under the same name are removed first.
        path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // A test may have taken away write permission, which would block the removal. Errors are
        // ignored because a destructor must not throw.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string operator/(const std::string &name) const { return (path / name).string(); }

    static void Write(const std::string &file, const std::string &bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const std::string &file)
    {
        // A file that cannot be opened reads as "", the same as an empty one.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path path;
};
