// The current save format: header, document keys and order, map encodings, signs, options, and
// every error the reader reports.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/GameSave.h"
#include "simulation/SimulationConfig.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;

namespace
{
// The expected "origin" sub-document, with members in the order the writer puts them. The
// byte-for-byte test uses it whole, while DocumentKeysFollowTheWriterOrder repeats the same
// numbers in its own list, so a new version or build number has to be changed in both places.
const Doc Origin = Doc()
                       .Int32("majorVersion", 92)
                       .Int32("minorVersion", 1)
                       .Int32("buildNum", 332)
                       .Int32("snapshotId", 1)
                       .Int32("modId", 4)
                       .String("releaseType", "R")
                       .String("platform", "LIN32")
                       .String("builtType", "SSE2");

// Options as the writer puts them, all off.
Doc &AppendOptions(Doc &doc)
{
    // The order of these calls is the order of the bytes in the document, so it must match the
    // writer or SmallSaveIsWrittenByteForByte fails. The keys are added to the caller's doc, and
    // the returned reference lets the caller go on with "parts" and the maps.
    return doc.Bool("waterEEnabled", false)
        .Bool("legacyEnable", false)
        .Bool("gravityEnable", false)
        .Bool("aheat_enable", false)
        .Bool("paused", false)
        .Int32("gravityMode", 0)
        .Int32("airMode", 0)
        .Int32("edgeMode", 0);
}

// The result of reading a file: the save, or the exception, with what went to standard error.
struct ReadOutcome
{
    // Stays null when the reader throws, so tests assert it before they dereference it.
    std::unique_ptr<GameSave> save;
    // Stays 0 when no ParseException was thrown. The tests below expect 1 for damaged data, 2 for
    // a save that needs a newer version and 3 for a refused header.
    int code = 0;
    std::string message;
    std::string err;
};

// Turns both ways a read can end into one value, so that a test can check the exception and the
// printed complaints together. A save that reads well can still leave text in err, because the
// reader reports some problems and carries on.
ReadOutcome Read(const Bytes &file)
{
    ReadOutcome outcome;
    // Both captures start before the read and end after it on either path. GoogleTest allows one
    // capture per stream at a time, so a test must not hold its own capture while it calls Read.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    try
    {
        outcome.save = ReadExpanded(file);
    }
    catch (const ParseException &e)
    {
        outcome.code = e.result;
        outcome.message = e.message;
    }
    // The text is dropped, but the call is needed to end the capture; otherwise the next Read
    // could not start one.
    testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(CurrentSaveFormatTest, HeaderCarriesMagicVersionCellSizeDimensionsAndDocumentLength)
{
    // Width and height differ so that swapped header bytes would show.
    GameSave save(7, 5);
    const Bytes file = Serialise(save);
    // Fatal on purpose: the lines below index the bytes up to 15.
    ASSERT_GT(file.size(), 16u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "KVS1");
    EXPECT_EQ(file[4], 92);
    EXPECT_EQ(file[5], 4);
    EXPECT_EQ(file[6], 7);
    EXPECT_EQ(file[7], 5);
    const WrittenDocument doc(file);
    // Bytes 8 to 11 hold the length of the document before compression, low byte first: a length
    // of 300 would be stored as 44, 1, 0, 0.
    EXPECT_EQ(file[8] | file[9] << 8 | file[10] << 16 | file[11] << 24, static_cast<int>(doc.raw.size()));
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "BZh9"); // bzip2, block size 9
}

// A one-cell save built by hand, field by field: the writer must produce exactly this document.
TEST(CurrentSaveFormatTest, SmallSaveIsWrittenByteForByte)
{
    GameSave save(1, 1);
    // The temperature is stored as a whole-degree offset from 294.15, so 295.15 gives the 1 that
    // ends the "parts" record below. The two zero bytes before it say that no optional fields
    // follow.
    AddParticle(save, MakeParticle(PT_DUST, 1, 2, 295.15f));
    save.palette = {{"DEFAULT_PT_DUST", PT_DUST}};

    // One cell is 4 by 4 pixels and each pixel has a three-byte particle count, so 4 × 4 × 3 = 48
    // bytes, row by row. The low byte of a count comes last, which puts the 1 at index (2 × 4 + 1)
    // × 3 + 2 = 29.
    Bytes positions(48, 0);
    positions[(2 * 4 + 1) * 3 + 2] = 1; // one particle at pixel (1, 2)
    const Bytes zeroAir = {0x00, 0x80}; // 0 is stored as (0 + 256) × 128 = 0x8000
    Doc expected = Doc()
                       .Document("origin", Origin)
                       .Document("minimumVersion", Doc().Int32("major", 90).Int32("minor", 2));
    AppendOptions(expected)
        .Binary("parts", {PT_DUST, 0, 0, 1})
        .Binary("partsPos", positions)
        .Binary("pressMap", zeroAir)
        .Binary("vxMap", zeroAir)
        .Binary("vyMap", zeroAir)
        .Array("palette", Doc().Int32("DEFAULT_PT_DUST", PT_DUST));
    // The comparison is made on the uncompressed document, so a mismatch points at the writer's
    // keys or values and not at the bzip2 stream.
    EXPECT_EQ(WrittenDocument(Serialise(save)).raw, expected.Build());
}

// The same kind of save, built by hand and read.
TEST(CurrentSaveFormatTest, HandBuiltSaveIsRead)
{
    // Two cells side by side are 8 by 4 pixels, hence 2 × 16 counts of three bytes and a row
    // length of 8 in the index below.
    Bytes positions(2 * 16 * 3, 0);
    positions[(3 * 8 + 6) * 3 + 2] = 2;     // two particles at pixel (6, 3)
    Bytes walls = {0, WL_WALL};             // row by row: cell (1, 0) holds WALL
    // Each value is two bytes, low byte first: 0x8140 is 33088, and 33088 / 128 - 256 = 2.5.
    Bytes press = {0x00, 0x80, 0x40, 0x81}; // column by column: cell (1, 0) has pressure 2.5
    // The first "parts" record has five bytes: type, two flag bytes, temperature offset 0xF6 (-10
    // as a signed byte) and a life of 40, which the flag 0x02 announces. The second has no flags
    // and ends after four. Records carry no position; both take theirs from the count of 2 in
    // partsPos. The keys are not in the writer's order, and the string in the palette and the
    // unknown key must be passed over.
    Doc doc =
        Doc()
            .Document("minimumVersion", Doc().Int32("major", 92).Int32("minor", 1))
            .Bool("paused", true)
            .Bool("gravityEnable", true)
            .Int32("airMode", 3)
            .Binary("parts", {PT_WATR, 0x02, 0x00, 0xF6, 40, PT_DUST, 0x00, 0x00, 0x00})
            .Binary("partsPos", positions)
            .Binary("wallMap", walls)
            .Binary("pressMap", press)
            .Array("palette",
                   Doc().Int32("DEFAULT_PT_WATR", 2).String("skipped", "x").Int32("DEFAULT_PT_DUST", 1))
            .Array(
                "signs",
                Doc().Document(
                    "sign", Doc().String("text", "hi").Int32("x", 3).Int32("y", 4).Int32("justification", 2)))
            .String("unknownKey", "ignored");
    // The header fields are version, cell size, width and height; a fifth, used further down, is
    // the declared document length.
    const ReadOutcome r = Read(SaveFile(doc.Build(), Header{92, 4, 2, 1}));
    ASSERT_TRUE(r.save) << r.message;
    const GameSave &s = *r.save;
    EXPECT_TRUE(s.paused);
    EXPECT_TRUE(s.gravityEnable);
    EXPECT_FALSE(s.legacyEnable);
    EXPECT_EQ(s.airMode, 3);
    ASSERT_EQ(s.particlesCount, 2);
    EXPECT_EQ(s.particles[0].type, PT_WATR);
    EXPECT_EQ(s.particles[0].life, 40);
    // 294.15 - 10 = 284.15.
    EXPECT_FLOAT_EQ(s.particles[0].temp, 284.15f); // offset -10
    EXPECT_EQ(s.particles[0].x, 6.0f);
    EXPECT_EQ(s.particles[0].y, 3.0f);
    EXPECT_EQ(s.particles[1].type, PT_DUST);
    // The arrays are indexed row first, so [0][1] is the cell at x = 1, y = 0.
    EXPECT_EQ(s.blockMap[0][1], WL_WALL);
    EXPECT_EQ(s.blockMap[0][0], 0);
    EXPECT_EQ(s.pressure[0][1], 2.5f);
    EXPECT_EQ(s.pressure[0][0], 0.0f);
    EXPECT_EQ(s.velocityX[0][1], 0.0f); // absent maps stay zero
    EXPECT_FALSE(s.hasAmbientHeat);
    const std::vector<std::pair<std::string, int>> palette = {{"DEFAULT_PT_WATR", 2}, {"DEFAULT_PT_DUST", 1}};
    EXPECT_EQ(s.palette, palette);
    ASSERT_EQ(s.signs.size(), 1u);
    EXPECT_EQ(s.signs[0].text, "hi");
    EXPECT_EQ(s.signs[0].x, 3);
    EXPECT_EQ(s.signs[0].y, 4);
    EXPECT_EQ(s.signs[0].justification, 2);
    // Neither the palette member of the wrong type nor the unknown key is reported.
    EXPECT_EQ(r.err, "");
}

TEST(CurrentSaveFormatTest, DocumentKeysFollowTheWriterOrder)
{
    // Each optional key needs something to bring it out: the SOAP particle gives soapLinks, the
    // FAN wall gives both wallMap and fanMap, aheatEnable gives ambientMap, and the palette is
    // written because there is a particle. Taking one away shortens the key list.
    GameSave save(4, 3);
    save.aheatEnable = true;
    Particle soap = MakeParticle(PT_SOAP, 1, 1);
    AddParticle(save, soap);
    save.blockMap[0][0] = WL_FAN;
    save.palette = {{"DEFAULT_PT_SOAP", PT_SOAP}};
    save.signs.push_back(Sign("sign", 1, 1, 0));
    save.authors["username"] = "me";
    const WrittenDocument doc(Serialise(save));
    const std::vector<std::string> keys = {
        "origin",    "minimumVersion", "waterEEnabled", "legacyEnable", "gravityEnable", "aheat_enable",
        "paused",    "gravityMode",    "airMode",       "edgeMode",     "parts",         "partsPos",
        "wallMap",   "fanMap",         "pressMap",      "vxMap",        "vyMap",         "ambientMap",
        "soapLinks", "palette",        "signs",         "authors"};
    EXPECT_EQ(doc.keys, keys);

    // MembersOf gives -1 for a member that is not an integer, so for the strings this checks name
    // and place but not the text. The text of "platform" is therefore read separately below.
    const std::vector<std::pair<std::string, int>> origin = {
        {"majorVersion", 92}, {"minorVersion", 1}, {"buildNum", 332}, {"snapshotId", 1},
        {"modId", 4},         {"releaseType", -1}, {"platform", -1},  {"builtType", -1}};
    EXPECT_EQ(doc.MembersOf("origin"), origin);
    bson_iter_t iter = doc.Find("origin"), member;
    ASSERT_TRUE(bson_iter_recurse(&iter, &member));
    ASSERT_TRUE(bson_iter_find(&member, "platform"));
    EXPECT_STREQ(bson_iter_utf8(&member, nullptr), "LIN32");
    EXPECT_EQ(doc.MembersOf("signs"), (std::vector<std::pair<std::string, int>>{{"sign", -1}}));
}

TEST(CurrentSaveFormatTest, OptionalKeysAreLeftOutWhenEmpty)
{
    // Ambient heat is left off here, which is what keeps ambientMap out, and stays off for the
    // rest of the test.
    GameSave save(4, 3);
    save.palette = {{"DEFAULT_PT_DUST", PT_DUST}}; // no particles: no palette either
    save.signs.push_back(Sign("", 1, 1, 0));       // an empty text does not qualify
    save.authors = Json::Value(Json::objectValue);
    const WrittenDocument bare(Serialise(save));
    for (const char *key :
         {"parts", "wallMap", "fanMap", "ambientMap", "soapLinks", "palette", "signs", "authors"})
        EXPECT_FALSE(bare.Has(key)) << key;
    // The particle positions and the pressure map are written even when there are no particles and
    // the pressure is zero.
    EXPECT_TRUE(bare.Has("partsPos"));
    EXPECT_TRUE(bare.Has("pressMap"));

    // One wall that is not a FAN brings in wallMap but no fanMap.
    save.blockMap[2][3] = WL_WALL;
    const WrittenDocument walls(Serialise(save));
    EXPECT_TRUE(walls.Has("wallMap"));
    EXPECT_FALSE(walls.Has("fanMap"));

    // A heat value alone is not enough: with aheatEnable off it is not stored, so it reads back as
    // 0.
    save.ambientHeat[0][0] = 400.0f;
    auto reread = RoundTrip(save);
    EXPECT_FALSE(reread->hasAmbientHeat);
    EXPECT_EQ(reread->ambientHeat[0][0], 0.0f);
}

// Walls are stored row by row; the air maps and the fan list column by column.
TEST(CurrentSaveFormatTest, MapsAreStoredInTheirOwnOrders)
{
    // The sides differ so that a map written in the wrong order, or with width and height swapped,
    // cannot match by chance.
    const int w = 2, h = 3;
    GameSave save(w, h);
    save.aheatEnable = true;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            // Each cell gets its own value in every map that is checked for order. The pressures
            // and velocities are multiples of 1/128, the step of the stored form, so they can be
            // compared exactly after reading.
            save.blockMap[y][x] = static_cast<unsigned char>(WL_WALL + y * w + x);
            save.pressure[y][x] = x * 10.0f + y;
            save.velocityX[y][x] = -(x * 10.0f + y);
            save.velocityY[y][x] = 0.5f * y;
            save.ambientHeat[y][x] = 300.0f + x * 10 + y;
        }
    // The three fans are placed so that the two orders differ: by columns they come as (0, 1), (0,
    // 2), (1, 0), by rows (1, 0) would be first. A component is stored as v × 64 + 127.5, cut to a
    // whole byte.
    save.blockMap[1][0] = save.blockMap[2][0] = save.blockMap[0][1] = WL_FAN;
    save.fanVelocityX[1][0] = 1.0f;  // 64 + 127.5 → 191
    save.fanVelocityY[1][0] = -1.0f; // → 63
    save.fanVelocityX[2][0] = 0.5f;  // → 159
    save.fanVelocityX[0][1] = 2.0f;  // → 255
    const WrittenDocument doc(Serialise(save));

    const Bytes walls = doc.BinaryOf("wallMap");
    ASSERT_EQ(walls.size(), 6u);
    EXPECT_EQ(walls, (Bytes{WL_WALL, WL_FAN, WL_FAN, WL_WALL + 3, WL_FAN, WL_WALL + 5}));
    // Two bytes per fan, x velocity then y velocity, with nothing for the other walls. The 127s
    // are the y components that were never set.
    EXPECT_EQ(doc.BinaryOf("fanMap"), (Bytes{191, 63, 159, 127, 255, 127}));

    const Bytes press = doc.BinaryOf("pressMap"), vx = doc.BinaryOf("vxMap"),
                amb = doc.BinaryOf("ambientMap");
    ASSERT_EQ(press.size(), 12u);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
        {
            // Column by column, two bytes per cell. For x = 1, y = 2 the offset is (1 × 3 + 2) × 2
            // = 10; the pressure 12 is stored as (12 + 256) × 128 = 34304 and the velocity -12 as
            // 31232. Ambient heat has no offset or scale: 312 is stored as 312.
            const size_t at = (x * h + y) * 2;
            EXPECT_EQ(press[at] | press[at + 1] << 8, (x * 10 + y + 256) * 128) << x << "," << y;
            EXPECT_EQ(vx[at] | vx[at + 1] << 8, (256 - x * 10 - y) * 128) << x << "," << y;
            EXPECT_EQ(amb[at] | amb[at + 1] << 8, 300 + x * 10 + y) << x << "," << y;
        }

    auto reread = ReadExpanded(Serialise(save));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            EXPECT_EQ(reread->blockMap[y][x], save.blockMap[y][x]);
            EXPECT_EQ(reread->pressure[y][x], save.pressure[y][x]);
            EXPECT_EQ(reread->velocityX[y][x], save.velocityX[y][x]);
            EXPECT_EQ(reread->velocityY[y][x], save.velocityY[y][x]);
            EXPECT_EQ(reread->ambientHeat[y][x], save.ambientHeat[y][x]);
        }
    EXPECT_TRUE(reread->hasAmbientHeat);
    // Reading takes (byte - 127) / 64, so 191 gives back exactly 1. The whole 127 here against the
    // 127.5 used in writing is what makes multiples of 1/64 survive.
    EXPECT_EQ(reread->fanVelocityX[1][0], 1.0f);
    EXPECT_EQ(reread->fanVelocityY[1][0], -1.0f);
    EXPECT_EQ(reread->fanVelocityX[2][0], 0.5f);
    EXPECT_EQ(reread->fanVelocityX[0][1], 2.0f);
}

TEST(CurrentSaveFormatTest, MapValuesAreClampedToWhatTheirBytesHold)
{
    struct Case
    {
        float pressure, readPressure, fan, readFan;
    };
    // Pressure is held to ±255 before it is scaled. A fan component is held to one byte: 3 × 64 +
    // 127.5 is over 255 and is stored as 255, which reads as 128 / 64 = 2, while -3 falls below 0
    // and is stored as 0, which reads as -127 / 64. The fan range is therefore not symmetric.
    const Case cases[] = {
        {300.0f, 255.0f, 3.0f, 2.0f},
        {-300.0f, -255.0f, -3.0f, -127.0f / 64},
        {0.0f, 0.0f, 0.0f, 0.0f}, // 127.5 truncates to 127, which reads as 0
    };
    for (const Case &c : cases)
    {
        GameSave save(1, 1);
        save.pressure[0][0] = c.pressure;
        save.blockMap[0][0] = WL_FAN;
        save.fanVelocityX[0][0] = c.fan;
        auto reread = RoundTrip(save);
        EXPECT_EQ(reread->pressure[0][0], c.readPressure) << c.pressure;
        EXPECT_EQ(reread->fanVelocityX[0][0], c.readFan) << c.fan;
    }
}

TEST(CurrentSaveFormatTest, OldWallNumbersAreTranslated)
{
    // One row of 18 cells: stored bytes, and what they read as.
    const Bytes stored = {122, 123, 124, 125, 127, 255, 128, 129, 130,
                          131, 132, 133, 134, 135, 140, 142, 145, 200};
    const Bytes expected = {WL_WALLELEC, WL_EWALL,       WL_DETECT,       WL_STREAM, WL_FAN,
                            WL_FAN,      WL_ALLOWLIQUID, WL_DESTROYALL,   WL_ERASE,  WL_WALL,
                            WL_ALLOWAIR, WL_ALLOWPOWDER, WL_ALLOWALLELEC, WL_EHOLE,  WL_ALLOWGAS,
                            WL_GRAV,     WL_ALLOWENERGY, WL_ERASE};
    const int w = static_cast<int>(stored.size());
    // Fan data for the first FAN cell only: the second one finds none left.
    const Doc doc = EmptyPositions(w, 1).Binary("wallMap", stored).Binary("fanMap", {191, 63});
    const ReadOutcome r = Read(SaveFile(doc.Build(), Header{92, 4, w, 1}));
    ASSERT_TRUE(r.save) << r.message;
    for (int x = 0; x < w; x++)
        EXPECT_EQ(r.save->blockMap[0][x], expected[x]) << "stored " << int(stored[x]);
    // Cell 4 (stored 127) takes the one pair of fan bytes: (191 - 127) / 64 = 1 and (63 - 127) /
    // 64 = -1. Cell 5 (stored 255) keeps a velocity of 0.
    EXPECT_EQ(r.save->fanVelocityX[0][4], 1.0f);
    EXPECT_EQ(r.save->fanVelocityY[0][4], -1.0f);
    EXPECT_EQ(r.save->fanVelocityX[0][5], 0.0f);
    // Missing fan data is reported and the save is still read, unlike the short maps in
    // ShortMapsMakeTheSaveCorrupt.
    EXPECT_EQ(r.err, "Not enough fan data\n");
}

TEST(CurrentSaveFormatTest, EveryOptionMapSignAndPaletteEntrySurvivesARoundTrip)
{
    GameSave save(6, 4);
    save.waterEEnabled = save.legacyEnable = save.gravityEnable = save.aheatEnable = save.paused = true;
    save.gravityMode = 2;
    save.airMode = 4;
    save.edgeMode = 1;
    // One particle is needed for the palette to be written at all. Its entries do not have to
    // match particles in the save: two of the three name types that are not placed.
    AddParticle(save, MakeParticle(PT_DUST, 3, 3));
    save.palette = {{"DEFAULT_PT_DUST", 1}, {"DEFAULT_PT_WATR", 2}, {"MOD_PT_THING", 200}};
    // The far corner is (6 × 4, 4 × 4), one pixel past the last one, and still counts as inside.
    save.signs = {Sign("corner", 0, 0, 0), Sign("far corner", 24, 16, 3), Sign("{c:123|link}", 10, 5, 1)};
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
        {
            save.blockMap[y][x] = static_cast<unsigned char>((x + y) % UI_WALLCOUNT);
            // These values, like the fan velocities below, are exact in the stored form (0.75
            // becomes 175, which reads as 48 / 64), so the comparisons can ask for equality.
            save.pressure[y][x] = (x - y) * 1.5f;
            save.velocityX[y][x] = x * 0.25f;
            save.velocityY[y][x] = -y * 0.125f;
            save.ambientHeat[y][x] = 273.0f + x + y;
            // Velocities are set on FAN cells alone, since fanMap has no room for the others and a
            // value there would be lost.
            if (save.blockMap[y][x] == WL_FAN)
            {
                save.fanVelocityX[y][x] = 0.75f;
                save.fanVelocityY[y][x] = -0.25f;
            }
        }
    auto reread = RoundTrip(save);
    EXPECT_TRUE(reread->waterEEnabled && reread->legacyEnable && reread->gravityEnable &&
                reread->aheatEnable && reread->paused);
    EXPECT_EQ(reread->gravityMode, 2);
    EXPECT_EQ(reread->airMode, 4);
    EXPECT_EQ(reread->edgeMode, 1);
    EXPECT_EQ(reread->palette, save.palette);
    ASSERT_EQ(reread->signs.size(), save.signs.size());
    for (size_t i = 0; i < save.signs.size(); i++)
    {
        EXPECT_EQ(reread->signs[i].text, save.signs[i].text);
        EXPECT_EQ(reread->signs[i].x, save.signs[i].x);
        EXPECT_EQ(reread->signs[i].y, save.signs[i].y);
        EXPECT_EQ(reread->signs[i].justification, save.signs[i].justification);
    }
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
        {
            EXPECT_EQ(reread->blockMap[y][x], save.blockMap[y][x]);
            EXPECT_EQ(reread->pressure[y][x], save.pressure[y][x]);
            EXPECT_EQ(reread->velocityX[y][x], save.velocityX[y][x]);
            EXPECT_EQ(reread->velocityY[y][x], save.velocityY[y][x]);
            EXPECT_EQ(reread->ambientHeat[y][x], save.ambientHeat[y][x]);
            EXPECT_EQ(reread->fanVelocityX[y][x], save.fanVelocityX[y][x]);
            EXPECT_EQ(reread->fanVelocityY[y][x], save.fanVelocityY[y][x]);
        }
}

TEST(CurrentSaveFormatTest, SignsAreCleanedCutAndLimited)
{
    GameSave save(10, 10);
    // Cut to 45 characters.
    save.signs.push_back(Sign(std::string(50, 'a'), 1, 2, 0));
    // A line break becomes a space, \x08 goes together with the character after it, \x0f goes
    // together with the three bytes after it, and bytes outside ASCII are dropped. At (40, 40)
    // this sign sits exactly on the edge of a save of 10 × 4 pixels a side; the next ones are one
    // pixel too far.
    save.signs.push_back(Sign("line\nbreak\x08wcolour\x0f\x01\x02\x03rgb\xc3\xa9", 40, 40, 0));
    save.signs.push_back(Sign("past the right edge", 41, 0, 0));
    save.signs.push_back(Sign("past the bottom edge", 0, 41, 0));
    save.signs.push_back(Sign("past the left edge", -1, 0, 0));
    // Fifteen signs at (i, i), all inside. With the two good ones above that makes 17, so "sign
    // 14" is the one lost; the three outside signs do not use up places.
    for (int i = 0; i < 15; i++)
        save.signs.push_back(Sign("sign " + std::to_string(i), i, i, 0));
    auto reread = RoundTrip(save);
    ASSERT_EQ(reread->signs.size(), 16u); // 17 qualify, the first 16 are kept
    EXPECT_EQ(reread->signs[0].text, std::string(45, 'a'));
    EXPECT_EQ(reread->signs[1].text, "line breakcolourrgb");
    EXPECT_EQ(reread->signs[1].x, 40);
    EXPECT_EQ(reread->signs[2].text, "sign 0");
    EXPECT_EQ(reread->signs[15].text, "sign 13");
}

TEST(CurrentSaveFormatTest, UnexpectedTypesAreReportedAndSkipped)
{
    // "signs" and "minimumVersion" appear twice on purpose: once as a wrong type and once as a
    // container with bad members, which are reported by different checks.
    Doc doc = EmptyPositions(1, 1);
    doc.Int32("paused", 1)
        .Bool("gravityMode", true)
        .Int32("parts", 5)
        .Binary("wallMap", {1, 2, 3, 4}, 0x00)
        .Binary("pressMap", {}, 0x80)
        .Int32("signs", 0)
        .Array("signs",
               Doc().Int32("sign", 3).Document("sign", Doc().Double("x", 1.0).String("colour", "red")))
        .String("minimumVersion", "92.0")
        .Document("minimumVersion", Doc().Int32("major", 90).Int32("patch", 1).String("minor", "x"))
        .Int32("authors", 1)
        .Int32("palette", 3);
    const ReadOutcome r = Read(SaveFile(doc.Build()));
    ASSERT_TRUE(r.save) << r.message;
    // The lines come in document order. For binary keys each number is followed by whether it was
    // acceptable: BSON type (16 is int32, 5 is binary), subtype and length. So wallMap fails on
    // its subtype 0 and pressMap on its length 0. The palette of the wrong type is skipped with no
    // line at all.
    EXPECT_EQ(r.err, "Wrong type for paused\n"
                     "Wrong type for gravityMode\n"
                     "Invalid datatype for parts: 16[0] 0[0] 0[0]\n"
                     "Invalid datatype for wallMap: 5[1] 0[0] 4[1]\n"
                     "Invalid datatype for pressMap: 5[1] 128[1] 0[0]\n"
                     "Wrong type for signs\n"
                     "Wrong type for sign\n"
                     "Unknown sign property x\n"
                     "Unknown sign property colour\n"
                     "Wrong type for minimumVersion\n"
                     "Wrong type for minimumVersion\n"
                     "Wrong type for authors\n");
    EXPECT_FALSE(r.save->paused);
    EXPECT_EQ(r.save->gravityMode, 0);
    EXPECT_TRUE(r.save->palette.empty());
    // The sign document had no usable member but still adds a sign. The writer, in contrast,
    // leaves out a sign with an empty text.
    ASSERT_EQ(r.save->signs.size(), 1u); // a sign of defaults
    EXPECT_EQ(r.save->signs[0].text, "");
    EXPECT_EQ(r.save->signs[0].x, 0);
}

TEST(CurrentSaveFormatTest, MinimumVersionDecidesWhetherTheSaveCanBeRead)
{
    struct Case
    {
        Doc version;
        std::string message; // empty when readable
    };
    // Major is compared first and minor counts when the majors are equal, so 91.9 is readable by
    // 92.1 and 92.2 is not. A missing number counts as 2147483647, the largest int, so an
    // incomplete version is refused; the exception would be a missing minor beside a lower major,
    // which the previous test relies on with major 90.
    const Case cases[] = {
        {Doc().Int32("major", 92).Int32("minor", 1), ""},
        {Doc().Int32("major", 91).Int32("minor", 9), ""},
        {Doc().Int32("major", 92).Int32("minor", 2), "Save from a newer version: Requires version 92.2"},
        {Doc().Int32("major", 93).Int32("minor", 0), "Save from a newer version: Requires version 93.0"},
        {Doc().Int32("major", 92), "Save from a newer version: Requires version 92.2147483647"},
        {Doc(), "Save from a newer version: Requires version 2147483647.2147483647"},
    };
    for (const Case &c : cases)
    {
        const ReadOutcome r =
            Read(SaveFile(EmptyPositions(1, 1).Document("minimumVersion", c.version).Build()));
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.code, c.message.empty() ? 0 : 2) << c.message;
    }
}

TEST(CurrentSaveFormatTest, NewerWriterVersionIsFlaggedButRead)
{
    // A higher version byte sets a flag and does not stop the read; refusing a save is left to
    // minimumVersion. An equal version is not flagged.
    const ReadOutcome r = Read(SaveFile(EmptyPositions(1, 1).Build(), Header{93}));
    ASSERT_TRUE(r.save);
    EXPECT_TRUE(r.save->fromNewerVersion);
    const ReadOutcome same = Read(SaveFile(EmptyPositions(1, 1).Build(), Header{92}));
    EXPECT_FALSE(same.save->fromNewerVersion);
}

TEST(CurrentSaveFormatTest, BadHeadersAndStreamsFailWithTheirCodes)
{
    const Bytes document = EmptyPositions(1, 1).Build();
    Bytes garbage = SaveFile(document);
    // The first 12 bytes are the header and stay whole, so the failure comes from decompression
    // and not from a header check.
    std::fill(garbage.begin() + 12, garbage.end(), 0x55);
    Bytes truncated = SaveFile(document);
    truncated.resize(truncated.size() - 10);
    Bytes badLength = document;
    badLength[0] += 1; // the document claims one byte more than it has
    Bytes badElement = document;
    // A BSON document starts with a four-byte length, so byte 4 is the type of its first element.
    badElement[4] = 0x60; // no such element type

    struct Case
    {
        std::string name;
        Bytes file;
        int code;
        std::string message;
    };
    // Header checks give code 3; a bad stream or document gives 1. The size limit is 200 × 1024 ×
    // 1024 = 209715200, itself refused. A declared length one byte too small fails because the
    // data does not fit. A single byte cannot be a document, as BSON needs at least five.
    const Case cases[] = {
        {"cell size 5", SaveFile(document, Header{92, 5}), 3, "Incorrect CELL size"},
        {"height 226", SaveFile(document, Header{92, 4, 1, 226}), 3, "Save too large"},
        {"declared 200 MiB", SaveFile(document, Header{92, 4, 1, 1, 209715200}), 3,
         "Save data too large, refusing"},
        {"declared too small", SaveFile(document, Header{92, 4, 1, 1, int64_t(document.size()) - 1}), 1,
         "Unable to decompress"},
        {"not bzip2", garbage, 1, "Unable to decompress"},
        {"truncated stream", truncated, 1, "Unable to decompress"},
        {"document length", SaveFile(badLength), 1, "BSON error when parsing save"},
        {"element type", SaveFile(badElement), 1, "BSON error when parsing save"},
        {"one-byte document", SaveFile({0}), 1, "BSON error when parsing save"},
    };
    for (const Case &c : cases)
    {
        const ReadOutcome r = Read(c.file);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
    }
    // The largest allowed height and declared size are accepted.
    EXPECT_TRUE(Read(SaveFile(EmptyPositions(1, 225).Build(), Header{92, 4, 1, 225})).save);
    // The declared length may be larger than the real one; it has to be big enough, not exact.
    EXPECT_TRUE(Read(SaveFile(document, Header{92, 4, 1, 1, 209715199})).save);
}

TEST(CurrentSaveFormatTest, MalformedNestedDocumentsAreBsonErrors)
{
    // A sign document whose length runs past its array.
    Bytes doc = EmptyPositions(1, 1).Array("signs", Doc().Document("sign", Doc().Int32("x", 1))).Build();
    // The BSON form of an embedded document named "sign": type 0x03, the name and its closing
    // zero. The nested length follows these six bytes, so at[6] is its low byte. The outer lengths
    // are left correct, which makes the nesting the one thing wrong.
    const Bytes marker = {0x03, 's', 'i', 'g', 'n', 0};
    auto at = std::search(doc.begin(), doc.end(), marker.begin(), marker.end());
    // Fatal because the next line writes through the iterator.
    ASSERT_NE(at, doc.end());
    at[6] += 40;
    const ReadOutcome r = Read(SaveFile(doc));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.message, "BSON error when parsing save");
}

TEST(CurrentSaveFormatTest, ShortMapsMakeTheSaveCorrupt)
{
    struct Case
    {
        std::string key;
        size_t size; // one short of what a 3 by 2 save needs
        std::string err;
    };
    // A 3 by 2 save has 6 cells: 6 bytes of walls, or 12 bytes for a map with two bytes per cell.
    // The reader names the short map on standard error, while the exception has the same text for
    // all of them. Each case is read again with one byte more to show that the limit is exact.
    const Case cases[] = {
        {"wallMap", 5, "Not enough wall data\n"},        {"pressMap", 11, "Not enough pressure data\n"},
        {"vxMap", 11, "Not enough vx data\n"},           {"vyMap", 11, "Not enough vy data\n"},
        {"ambientMap", 11, "Not enough ambient data\n"},
    };
    for (const Case &c : cases)
    {
        const ReadOutcome r =
            Read(SaveFile(EmptyPositions(3, 2).Binary(c.key, Bytes(c.size, 1)).Build(), Header{92, 4, 3, 2}));
        EXPECT_EQ(r.code, 1) << c.key;
        EXPECT_EQ(r.message, "Save data corrupt") << c.key;
        EXPECT_EQ(r.err, c.err) << c.key;
        const ReadOutcome full = Read(
            SaveFile(EmptyPositions(3, 2).Binary(c.key, Bytes(c.size + 1, 1)).Build(), Header{92, 4, 3, 2}));
        EXPECT_TRUE(full.save) << c.key;
    }
}

// The header's width byte cannot hold the 400 cells of a save of the whole simulation; the reader
// tells such a width from the length of the particle positions.
TEST(CurrentSaveFormatTest, SavesWiderThanTheWidthByteReadBackWhole)
{
    // The particle, the wall and the sign are placed near the right edge, where a save cut down to
    // the width in the byte would lose them.
    GameSave save(XCELLS, 1);
    AddParticle(save, MakeParticle(PT_DUST, XRES - 1, 3));
    save.blockMap[0][XCELLS - 1] = WL_WALL;
    save.signs.push_back(Sign("right", XRES - 10, 2, 0));
    const Bytes file = Serialise(save);
    // 400 & 0xFF = 144.
    EXPECT_EQ(file[6], XCELLS & 0xFF);
    auto reread = ReadExpanded(file);
    EXPECT_EQ(reread->blockWidth, XCELLS);
    ASSERT_EQ(reread->particlesCount, 1);
    EXPECT_EQ(reread->particles[0].x, XRES - 1.0f);
    EXPECT_EQ(reread->particles[0].y, 3.0f);
    EXPECT_EQ(reread->blockMap[0][XCELLS - 1], WL_WALL);
    ASSERT_EQ(reread->signs.size(), 1u);

    // A save of 144 cells, whose width byte is the same, keeps its own width.
    GameSave narrow(XCELLS - 256, 1);
    EXPECT_EQ(ReadExpanded(Serialise(narrow))->blockWidth, XCELLS - 256);
}

TEST(CurrentSaveFormatTest, WriterRefusesSavesItCouldNotReadBack)
{
    GameSave tooTall(1, YCELLS + 1);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(tooTall.Serialise().empty());
    // Starts at a value other than 0 to show that the failing call sets it.
    int length = 5;
    EXPECT_EQ(tooTall.SerialiseCurrent(length), nullptr);
    EXPECT_EQ(length, 0);
    // One line for each of the two calls, so the capture has to span both.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save Error\nSave Error\n");
}

TEST(CurrentSaveFormatTest, AllEntryPointsWriteTheSameBytes)
{
    GameSave save(2, 2);
    AddParticle(save, MakeParticle(PT_DUST, 1, 1));
    const std::vector<char> viaVector = save.Serialise();
    int length = 0, otherLength = 0;
    // SerialiseCurrent and the Serialise overload with a length return arrays that the caller
    // owns; the smart pointers free them with delete[].
    std::unique_ptr<char[]> current(save.SerialiseCurrent(length));
    std::unique_ptr<char[]> other(save.Serialise(otherLength));
    // The lengths must be settled first, since std::equal reads as many bytes from the raw arrays
    // as the vector holds.
    ASSERT_EQ(length, static_cast<int>(viaVector.size()));
    ASSERT_EQ(otherLength, length);
    EXPECT_TRUE(std::equal(viaVector.begin(), viaVector.end(), current.get()));
    EXPECT_TRUE(std::equal(viaVector.begin(), viaVector.end(), other.get()));
}
} // namespace
