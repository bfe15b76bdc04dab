// The in-memory save: construction, collapsing and expanding, copies and the choice of format.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/GameSave.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;

namespace
{
// A 3 by 2 cell save holding something of everything.
std::unique_ptr<GameSave> MakeFilledSave()
{
    // The size is in cells and the particle positions are in pixels. A cell is 4 pixels wide, so
    // this save spans 12 by 8 pixels and the particle at (5, 6) lies inside it. The maps are
    // indexed row first, so blockMap[1][2] is the last cell of the last row.
    auto save = std::make_unique<GameSave>(3, 2);
    AddParticle(*save, MakeParticle(PT_DUST, 1, 1));
    AddParticle(*save, MakeParticle(PT_WATR, 5, 6, 300.0f));
    save->blockMap[1][2] = 8;
    save->pressure[0][1] = 12.5f;
    save->signs.push_back(Sign("hello", 4, 4, 1));
    save->palette = {{"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_WATR", PT_WATR}};
    save->gravityMode = 2;
    save->airMode = 3;
    save->edgeMode = 1;
    save->paused = true;
    save->legacyEnable = true;
    save->authors["username"] = "someone";
    return save;
}

TEST(GameSaveTest, NewSaveIsEmptyAndStaysExpanded)
{
    GameSave save(5, 3);
    EXPECT_EQ(save.blockWidth, 5);
    EXPECT_EQ(save.blockHeight, 3);
    EXPECT_EQ(save.particlesCount, 0);
    EXPECT_FALSE(save.Collapsed());
    EXPECT_FALSE(save.hasSourceData);
    EXPECT_FALSE(save.fromNewerVersion || save.hasAmbientHeat || save.paused || save.gravityEnable);
    EXPECT_EQ(save.gravityMode + save.airMode + save.edgeMode, 0);
    EXPECT_TRUE(save.authors.isNull());
    ASSERT_NE(save.particles, nullptr);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++)
        {
            EXPECT_EQ(save.blockMap[y][x], 0);
            EXPECT_EQ(save.pressure[y][x] + save.velocityX[y][x] + save.velocityY[y][x] +
                          save.ambientHeat[y][x] + save.fanVelocityX[y][x] + save.fanVelocityY[y][x],
                      0.0f);
        }
    save.Collapse(); // no source data: nothing happens
    EXPECT_FALSE(save.Collapsed());
    EXPECT_NE(save.particles, nullptr);
}

TEST(GameSaveTest, ReadChoosesTheFormatByItsFirstBytes)
{
    struct Case
    {
        std::string bytes;
        int code;
        std::string message;
    };
    // The lengths matter as much as the letters. The first row is one byte short of the 16 that
    // the others have, so it ends as "No data" although its magic is valid. A "KVS" start with an
    // unknown fourth byte counts as a newer format, code 2, and a different start is code 1.
    const Case cases[] = {
        {"KVS1" + std::string(11, '\0'), 1, "No data"}, // 15 bytes, valid magic
        {"KVS2" + std::string(12, '\0'), 2, "Save format from newer version"},
        {"KVSx" + std::string(12, '\0'), 2, "Save format from newer version"},
        {"XYZ1" + std::string(12, '\0'), 1, "Invalid save format"},
        {"\x8f\x01" + std::string(14, '\0'), 1, "Invalid save format"},
    };
    for (const Case &c : cases)
    {
        // The capture is opened and collected in each round, even for the rows that check no
        // output, because googletest allows only one capture of a stream at a time.
        testing::internal::CaptureStderr();
        const ParseException e = ReadFailure(Bytes(c.bytes.begin(), c.bytes.end()));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(e.result, c.code) << c.bytes;
        EXPECT_EQ(e.message, c.message) << c.bytes;
        EXPECT_STREQ(e.what(), c.message.c_str());
        // Bytes outside printable ASCII reach the terminal as escapes.
        if (c.message == "Invalid save format")
        {
            // Three bytes are printed. In the binary row the third one is the first zero of the
            // filling, hence \x00 at the end.
            EXPECT_EQ(err, c.bytes[0] == 'X' ? "Got Magic number 'XYZ'\n"
                                             : "Got Magic number '\\x8f\\x01\\x00'\n");
        }
    }
}

TEST(GameSaveTest, FailedConstructionReportsTheMessageOnStandardOutput)
{
    testing::internal::CaptureStdout();
    ReadFailure(Bytes(8, 'K'));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No data\n");
}

TEST(GameSaveTest, SaveReadFromAVectorIsCollapsedButKeepsItsMetadata)
{
    // The arrays and signs exist only while a save is expanded. The size, particle count, palette,
    // options and authors must be readable without expanding, so they are checked before Expand is
    // called.
    auto original = MakeFilledSave();
    const Bytes file = Serialise(*original);
    GameSave save(file);
    EXPECT_TRUE(save.Collapsed());
    EXPECT_TRUE(save.hasSourceData);
    EXPECT_EQ(save.sourceData.size(), file.size());
    EXPECT_EQ(save.particles, nullptr);
    EXPECT_EQ(save.blockMap, nullptr);
    EXPECT_EQ(save.ambientHeat, nullptr);
    EXPECT_TRUE(save.signs.empty());
    EXPECT_EQ(save.blockWidth, 3);
    EXPECT_EQ(save.blockHeight, 2);
    EXPECT_EQ(save.particlesCount, 2);
    EXPECT_EQ(save.palette, original->palette);
    EXPECT_EQ(save.gravityMode, 2);
    EXPECT_TRUE(save.paused);
    EXPECT_EQ(save.authors["username"].asString(), "someone");

    // Expand rebuilds the arrays and signs from sourceData. The Collapse further down can drop
    // them again because that data is still held, unlike in a save made from a width and height.
    save.Expand();
    EXPECT_FALSE(save.Collapsed());
    ASSERT_EQ(save.signs.size(), 1u);
    EXPECT_EQ(save.signs[0].text, "hello");
    EXPECT_EQ(save.particles[1].type, PT_WATR);
    EXPECT_EQ(save.blockMap[1][2], 8);

    save.Collapse();
    EXPECT_TRUE(save.Collapsed());
    EXPECT_TRUE(save.signs.empty());
    EXPECT_EQ(save.particlesCount, 2);
}

TEST(GameSaveTest, ExpandResetsTheOptionsBeforeReading)
{
    GameSave empty(2, 2);
    GameSave save(Serialise(empty));
    // None of these three values is in the bytes, which come from an untouched save. Without a
    // reset, an option that the bytes leave out would keep the value set here.
    save.paused = true;
    save.waterEEnabled = true;
    save.gravityMode = 7;
    save.Expand();
    EXPECT_FALSE(save.paused);
    EXPECT_FALSE(save.waterEEnabled);
    EXPECT_EQ(save.gravityMode, 0);
}

TEST(GameSaveTest, SaveReadFromAPointerStaysExpanded)
{
    auto original = MakeFilledSave();
    auto save = ReadExpanded(Serialise(*original));
    EXPECT_FALSE(save->Collapsed());
    EXPECT_TRUE(save->hasSourceData);
    EXPECT_EQ(save->particles[0].type, PT_DUST);
    EXPECT_EQ(save->signs.size(), 1u);
}

TEST(GameSaveTest, CopyOfAnExpandedSaveOwnsItsArrays)
{
    auto original = MakeFilledSave();
    GameSave copy(*original);
    EXPECT_FALSE(copy.Collapsed());
    // Equal values alone would not reveal a shared array, so the pointers are compared first. The
    // writes below then change one item of each kind of storage in the copy, and the original has
    // to keep its own.
    EXPECT_NE(copy.particles.get(), original->particles.get());
    EXPECT_EQ(copy.particlesCount, 2);
    EXPECT_EQ(copy.particles[1].temp, 300.0f);
    EXPECT_EQ(copy.blockMap[1][2], 8);
    EXPECT_EQ(copy.pressure[0][1], 12.5f);
    EXPECT_EQ(copy.signs[0].text, "hello");
    EXPECT_EQ(copy.authors, original->authors);

    copy.particles[1].temp = 1.0f;
    copy.blockMap[1][2] = 3;
    copy.pressure[0][1] = -1.0f;
    copy.signs.clear();
    EXPECT_EQ(original->particles[1].temp, 300.0f);
    EXPECT_EQ(original->blockMap[1][2], 8);
    EXPECT_EQ(original->pressure[0][1], 12.5f);
    EXPECT_EQ(original->signs.size(), 1u);
}

TEST(GameSaveTest, CopyOfACollapsedSaveKeepsOnlyBytesAndMetadata)
{
    auto original = MakeFilledSave();
    GameSave collapsed(Serialise(*original));
    GameSave copy(collapsed);
    EXPECT_TRUE(copy.Collapsed());
    EXPECT_EQ(copy.particles, nullptr);
    // The bytes are all a collapsed copy needs to expand later. Expanding it must leave the save
    // it was copied from collapsed.
    EXPECT_EQ(copy.sourceData, collapsed.sourceData);
    EXPECT_EQ(copy.particlesCount, 2);
    copy.Expand();
    EXPECT_EQ(copy.particles[0].type, PT_DUST);
    EXPECT_TRUE(collapsed.Collapsed());
}

// A failed expansion must not leave a save marked expanded with half-filled data: it goes back to
// its collapsed state, bytes and metadata unchanged, and can be expanded once its bytes read again.
TEST(GameSaveTest, FailedExpandLeavesTheSaveCollapsedAsItWas)
{
    auto original = MakeFilledSave();
    GameSave save(Serialise(*original));
    // Kept aside so that the end of the test can show the same object recovering.
    const std::vector<char> goodBytes = save.sourceData;
    // Same header, a document whose pressure map is too short: the read fails after allocating.
    const Bytes broken =
        SaveFile(EmptyPositions(3, 2).Binary("pressMap", Bytes(5, 0)).Build(), Header{92, 4, 3, 2});
    // The header still says 3 by 2, which makes six cells, so five bytes cannot cover the pressure
    // map even at one byte a cell.
    save.sourceData.assign(broken.begin(), broken.end());

    testing::internal::CaptureStderr();
    try
    {
        save.Expand();
        // ADD_FAILURE records the failure and carries on, so the capture started above is still
        // collected when nothing is thrown.
        ADD_FAILURE() << "expected a ParseException";
    }
    catch (const ParseException &e)
    {
        EXPECT_EQ(e.message, "Save data corrupt");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Not enough pressure data\n");
    EXPECT_TRUE(save.Collapsed());
    EXPECT_EQ(save.particles, nullptr);
    EXPECT_EQ(save.blockMap, nullptr);
    EXPECT_EQ(save.pressure, nullptr);
    EXPECT_TRUE(save.signs.empty());
    EXPECT_TRUE(save.hasSourceData);
    // These are the values of the filled save. Expand resets the options before it reads, so a
    // failure part of the way through has to put them back and not merely free the arrays.
    EXPECT_EQ(save.particlesCount, 2);
    EXPECT_EQ(save.gravityMode, 2);
    EXPECT_TRUE(save.paused);
    EXPECT_EQ(save.palette.size(), 2u);

    save.sourceData = goodBytes;
    save.Expand();
    EXPECT_EQ(save.signs.size(), 1u);
    EXPECT_EQ(save.particles[0].type, PT_DUST);
}
} // namespace
