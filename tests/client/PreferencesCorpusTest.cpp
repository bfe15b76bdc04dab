// The preferences fuzz target's corpus in tests/data/preferences-corpus: files of every kind the
// store meets (settings, a user, texts that are not UTF-8, comments, odd numbers and tops, damaged
// files), and anything the fuzzer found since. Replaying it here runs it in the sanitizer build too.
//
// Run with SILTBOX_WRITE_PREFERENCES_FIXTURES=1 to write the seeds into tests/data again.
#include <gtest/gtest.h>

#include <filesystem>

#include "CorpusFolder.h"
#include "NestedJson.h"
#include "fuzz/PreferencesRoundTrip.h"

namespace fs = std::filesystem;

namespace
{
const fs::path CorpusDir = fs::path(SILTBOX_TEST_DATA_DIR) / "preferences-corpus";

const std::vector<CorpusSeed> &Seeds()
{
    using nestedjson::ReaderDepthLimit;
    using nestedjson::WithDeepMember;
    static const std::vector<CorpusSeed> seeds = {
        {"settings", R"({"Scale": 2, "Fullscreen": false, "FastQuit": true, "Proxy": "", "ShowAvatars": true,)"
                     R"( "version": {"update": false}, "Renderer": {"DebugMode": false, "ColourMode": 0,)"
                     R"( "DisplayModes": [1], "RenderModes": [3, 5], "GravityField": false, "Decorations": true},)"
                     R"( "Simulation": {"EdgeMode": 0, "NewtonianGravity": 0, "AmbientHeat": 0, "PrettyPowder": 0,)"
                     R"( "UndoHistoryLimit": 5}, "Decoration": {"Red": 200, "Green": 100, "Blue": 50, "Alpha": 255},)"
                     R"( "Prop": {"Type": 0, "Value": ""}, "Favorites": ["WATR", "DUST"],)"
                     R"( "Console": {"History": ["print 1"]}})"},
        {"logged-in", R"({"User": {"ID": 12, "Username": "ann", "SessionID": "sid", "SessionKey": "key",)"
                      R"( "Elevation": "Mod"}, "Scale": 1})"},
        {"user-of-wrong-kinds", R"({"User": {"ID": "12", "Username": [1]}, "Scale": 1})"},
        {"user-not-an-object", R"({"User": 5})"},
        {"texts-not-utf8", "{\"Prop\": {\"Value\": \"ab\xf5" "cdef\"}, \"\xff\xfe\": \"tail\xc3\","
                           " \"Console\": {\"History\": [\"\xed\xa0\x80\", \"\xc0\xaf\"]}}"},
        {"escapes", R"({"Prop": {"Value": "\u00e9\ud83d\ude00\u0000\t\"\\"}})"},
        {"comments", "// settings\n{\"Scale\": 2, /* inline */ \"FastQuit\": true // after\n}\n"},
        {"numbers", R"({"Big": 18446744073709551615, "Negative": -9223372036854775808, "Real": 3.75,)"
                    R"( "Tiny": 5e-324, "Huge": 1e308, "NegativeZero": -0.0})"},
        {"top-array", "[1, 2, {\"User\": 1}]"},
        {"top-number", "7"},
        {"nested-at-the-limit", WithDeepMember(R"("Scale": 2,)", ReaderDepthLimit, false)},
        {"nested-past-the-limit", WithDeepMember(R"("Scale": 2,)", ReaderDepthLimit + 1, true)},
        {"cut-short", R"({"Scale": 2, "User": {"ID": 5)"},
        {"lone-surrogate", R"({"Scale": 2, "Name": "\ud800", "After": true})"},
        {"empty", ""},
    };
    return seeds;
}

TEST(PreferencesCorpusTest, CorpusHoldsTheSeeds)
{
    ExpectCorpusHoldsSeeds(CorpusDir, Seeds(), "SILTBOX_WRITE_PREFERENCES_FIXTURES");
}

TEST(PreferencesCorpusTest, EveryFileIsWrittenBackAndThenKeptByteForByte)
{
    const std::vector<fs::path> files = CorpusFiles(CorpusDir);
    EXPECT_GE(files.size(), Seeds().size());
    TempFolder folder;
    testing::internal::CaptureStderr(); // the reader's report of each file that is no JSON
    for (const fs::path &file : files)
    {
        const std::string bytes = TempFolder::Read(file.string());
        if (const char *problem = CheckPreferencesBytes(folder / "silt.pref", bytes.data(), bytes.size()))
            ADD_FAILURE() << file << ": " << problem;
    }
    testing::internal::GetCapturedStderr();
}
} // namespace
