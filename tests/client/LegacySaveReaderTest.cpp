// Reading the legacy save formats "fuC" and "KVv": header checks, planes by version, field decoding,
// the conversions of old types and fields, signs, and the failures with their messages.
#include <gtest/gtest.h>

#include <bzlib.h>

#include "LegacySaveWriter.h"
#include "SaveTestSupport.h"
#include "client/BoundedDecompress.h"
#include "client/GameSave.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/ElementTypes.h"

using namespace legacytest;
using savetest::ReadExpanded;
using savetest::ReadFailure;

namespace
{
// Builds the file and reads it fully expanded. What the reader prints is captured and dropped to
// keep the test output readable; googletest allows one stdout capture at a time, so each capture
// has to be ended before the next call.
std::unique_ptr<GameSave> Read(const LegacySave &legacy)
{
    testing::internal::CaptureStdout();
    auto save = ReadExpanded(legacy.File());
    testing::internal::GetCapturedStdout();
    return save;
}

// The counterpart of Read for files that must be refused: it hands back the exception so that a
// test can check both result and message. It takes the finished bytes, not a LegacySave, so that a
// test can cut or damage them first.
ParseException Failure(const Bytes &file)
{
    testing::internal::CaptureStdout();
    const ParseException e = ReadFailure(file);
    testing::internal::GetCapturedStdout();
    return e;
}

// Two by two blocks of the usual cell size 4 give 8 by 8 positions, so particles placed by the
// tests must keep x and y within 0 to 7.
LegacySave WithParticles(int version, std::vector<LegacyParticle> particles, const std::string &magic = "KVv")
{
    LegacySave legacy;
    legacy.version = version;
    legacy.magic = magic;
    legacy.width = 2;
    legacy.height = 2;
    legacy.particles = std::move(particles);
    return legacy;
}

// The single particle a one-particle save reads into.
Particle ReadOne(int version, const LegacyParticle &p, const std::string &magic = "KVv")
{
    const auto save = Read(WithParticles(version, {p}, magic));
    EXPECT_EQ(save->particlesCount, 1);
    // Returned by copy, because the save that owns the particles is destroyed on return.
    return save->particles[0];
}

// Each step repairs the field that failed last and leaves or sets a later one wrong, so the
// message shows which check comes first: version, then cell size and dimensions, then the declared
// payload size.
TEST(LegacySaveReaderTest, HeaderChecksInOrder)
{
    LegacySave legacy;
    legacy.version = 93;
    legacy.cellSize = 8; // the version is checked first
    ParseException e = Failure(legacy.File());
    EXPECT_EQ(e.result, 2);
    EXPECT_EQ(e.message, "Save from newer version");

    // 92 is accepted, so the cell size still at 8 is what fails now.
    legacy.version = 92;
    e = Failure(legacy.File());
    EXPECT_EQ(e.result, 3);
    EXPECT_EQ(e.message, "Save too large");

    legacy.cellSize = 4;
    // One above the largest height, 225, which NewestVersionAndWidestSaveRead accepts.
    legacy.height = 226;
    e = Failure(legacy.File());
    EXPECT_EQ(e.result, 3);
    EXPECT_EQ(e.message, "Save too large");

    legacy.height = 1;
    // Just outside both ends of the range: 209715200 is 200 * 1024 * 1024 and is still accepted,
    // as the last test shows.
    for (long long declared : {0LL, 209715201LL})
    {
        legacy.declared = declared;
        e = Failure(legacy.File());
        EXPECT_EQ(e.result, 3) << declared;
        EXPECT_EQ(e.message, "Save data too large") << declared;
    }
}

TEST(LegacySaveReaderTest, NewestVersionAndWidestSaveRead)
{
    for (const char *magic : {"KVv", "fuC"})
    {
        LegacySave legacy;
        legacy.magic = magic;
        legacy.width = 255;
        legacy.height = 225;
        // The far corner of the largest save: 255 * 4 - 1 = 1019 and 225 * 4 - 1 = 899.
        legacy.particles = {Part(PT_DUST, 1019, 899)};
        const auto save = Read(legacy);
        EXPECT_EQ(save->blockWidth, 255);
        EXPECT_EQ(save->blockHeight, 225);
        ASSERT_EQ(save->particlesCount, 1);
        EXPECT_EQ(save->particles[0].x, 1019.0f);
        EXPECT_EQ(save->particles[0].y, 899.0f);
        EXPECT_TRUE(save->palette.empty());
        EXPECT_FALSE(save->hasAmbientHeat);
        EXPECT_TRUE(save->authors.isNull());
    }
}

// The message carries bzip2's own return code: -8 for a full output buffer, -7 for an unexpected
// end of input, -4 for damaged data and -5 for a wrong stream magic. The compressed stream starts
// at byte 12 of the file, after the save's header.
TEST(LegacySaveReaderTest, DecompressionFailuresGiveBzip2sCode)
{
    LegacySave legacy;
    legacy.particles = {Part(PT_DUST, 0, 0)};
    const Bytes file = legacy.File();
    struct Case
    {
        const char *name;
        Bytes file;
        const char *message;
    } cases[] = {
        {"longer than declared",
         [&]
         {
             LegacySave s = legacy;
             // The payload is longer than 5 bytes, so the output reaches the declared size before
             // the stream ends.
             s.declared = 5;
             return s.File();
         }(),
         "Cannot decompress: -8"},
        {"truncated stream", Bytes(file.begin(), file.end() - 8), "Cannot decompress: -7"},
        {"damaged stream",
         [&]
         {
             Bytes f = file;
             // Byte 20 is offset 8 of the stream, behind bzip2's 4-byte stream header and inside
             // the first block's magic. The damage is therefore reported as a data error and not
             // as a wrong stream magic.
             f[20] ^= 0x55;
             f[30] ^= 0x55;
             return f;
         }(),
         "Cannot decompress: -4"},
        {"no bzip2 magic",
         [&]
         {
             Bytes f = file;
             // Overwrites the B of the stream's opening "BZh".
             f[12] = 'X';
             return f;
         }(),
         "Cannot decompress: -5"},
    };
    for (const Case &c : cases)
    {
        const ParseException e = Failure(c.file);
        EXPECT_EQ(e.result, 1) << c.name;
        EXPECT_EQ(e.message, c.message) << c.name;
    }
}

TEST(LegacySaveReaderTest, PayloadShorterThanTheWallMapIsCorrupt)
{
    LegacySave legacy;
    legacy.width = 3;
    legacy.height = 2;
    // Three by two blocks need 6 wall bytes and the payload has 5. This case has a message of its
    // own, unlike the later planes, which name a line.
    const ParseException e = Failure(legacy.File(Bytes(5, 0)));
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.message, "Save data corrupt (missing data)");
}

TEST(LegacySaveReaderTest, EveryShortPlaneNamesItsLine)
{
    // The content is chosen so that each plane in the table has at least one entry: the wall byte
    // 4 is a fan and brings both fan planes, PBCN brings tmp2, and CLNE and PBCN bring ctype.
    // Without an entry a plane would need no bytes, and cutting at it would not fail there.
    LegacySave legacy = WithParticles(92, {Part(PT_PBCN, 1, 1), Part(PT_CLNE, 2, 2)});
    legacy.walls = {4, 0, 0, 0};
    legacy.signs = {LegacySign{1, 2, 0, Text("sign")}};
    // The numbers are part of the message text the reader has to produce. They are fixed and do
    // not follow the position of any code.
    const std::pair<const char *, int> planes[] = {
        {"fanX", 1358}, {"fanY", 1366},        {"types", 1378}, {"velocities", 1413}, {"life", 1430},
        {"tmp", 1456},  {"tmp2", 1486},        {"alpha", 1502}, {"red", 1520},        {"green", 1538},
        {"blue", 1556}, {"temperature", 1576}, {"ctype", 1618},
    };
    for (const auto &[plane, line] : planes)
    {
        // The payload ends where the plane begins.
        const ParseException e = Failure(legacy.FileCutAt(plane));
        EXPECT_EQ(e.result, 1) << plane;
        EXPECT_EQ(e.message,
                  "Not enough data at line " + std::to_string(line) + " in \"src/client/GameSave\"")
            << plane;
    }
    // Ending inside a value is as short as ending before it.
    EXPECT_EQ(Failure(legacy.FileCutAt("tmp", 1)).message,
              "Not enough data at line 1456 in \"src/client/GameSave\"");
    // One byte into the signs the failure is 1755; eight bytes in, the reader gets further into
    // the same sign and fails at 1766.
    EXPECT_EQ(Failure(legacy.FileCutAt("signs", 1)).message,
              "Not enough data at line 1755 in \"src/client/GameSave\"");
    EXPECT_EQ(Failure(legacy.FileCutAt("signs", 8)).message,
              "Not enough data at line 1766 in \"src/client/GameSave\"");

    // Version 43 stores life in an older layout, whose check reports 1441 where version 92 reports
    // 1430.
    LegacySave narrow = WithParticles(43, {Part(PT_DUST, 0, 0)});
    EXPECT_EQ(Failure(narrow.FileCutAt("life")).message,
              "Not enough data at line 1441 in \"src/client/GameSave\"");
}

// Wall bytes were renumbered at version 44: the electric wall is byte 8 at version 43 and byte 122
// at version 44, while byte 122 at version 43 gives WL_ERASE. Pairs with the same byte on both
// sides of the change show that the version picks the numbering.
TEST(LegacySaveReaderTest, WallNumbersByVersion)
{
    struct Case
    {
        int version, stored, wall;
    } cases[] = {
        {0, 1, WL_WALL},       {43, 1, WL_WALL},   {44, 1, WL_WALL},          {92, 1, WL_WALL},
        {43, 8, WL_WALLELEC},  {43, 4, WL_FAN},    {43, 122, WL_ERASE},       {44, 122, WL_WALLELEC},
        {44, 130, WL_ERASE},   {44, 131, WL_WALL}, {44, 145, WL_ALLOWENERGY}, {44, 126, WL_ERASE},
        {43, 17, WL_ERASEALL}, {43, 18, WL_ERASE}, {92, 255, WL_FAN},         {43, 255, WL_ERASE},
    };
    for (const Case &c : cases)
    {
        LegacySave legacy;
        legacy.version = c.version;
        legacy.walls = {c.stored};
        const auto save = Read(legacy);
        EXPECT_EQ(save->blockMap[0][0], c.wall) << "version " << c.version << " byte " << c.stored;
    }
}

// A velocity byte b reads as (b - 127) / 64: 191 gives 1, 63 gives -1, 127 gives 0 and 255 gives
// 2. Becoming a fan and taking bytes are separate matters: at version 44 byte 255 reads as WL_FAN
// yet has no stored velocity and stays at 0.
TEST(LegacySaveReaderTest, FanCellsAndTheirVelocityBytes)
{
    // A byte-4 fan follows each candidate: its velocity shows whether the candidate took bytes.
    struct Case
    {
        int version, stored, wall;
        bool takesBytes;
    } cases[] = {
        {43, 127, WL_ERASE, false},
        {44, 127, WL_FAN, true},
        {44, 255, WL_FAN, false},
        {43, 4, WL_FAN, true},
    };
    for (const Case &c : cases)
    {
        LegacySave legacy;
        legacy.version = c.version;
        legacy.width = 2;
        legacy.walls = {c.stored, 4};
        // The bytes are written only for the cells that should take them. Were a candidate to take
        // bytes wrongly, it would use up those of the second cell, whose 0 and 2 below would no
        // longer come out.
        if (c.takesBytes)
            legacy.fans = {{0, {191, 63}}, {1, {127, 255}}};
        else
            legacy.fans = {{1, {127, 255}}};
        const auto save = Read(legacy);
        EXPECT_EQ(save->blockMap[0][0], c.wall) << c.version << " " << c.stored;
        EXPECT_EQ(save->blockMap[0][1], WL_FAN);
        EXPECT_EQ(save->fanVelocityX[0][0], c.takesBytes ? 1.0f : 0.0f) << c.version << " " << c.stored;
        EXPECT_EQ(save->fanVelocityY[0][0], c.takesBytes ? -1.0f : 0.0f) << c.version << " " << c.stored;
        EXPECT_EQ(save->fanVelocityX[0][1], 0.0f);
        EXPECT_EQ(save->fanVelocityY[0][1], 2.0f);
    }
}

// Bit 0 is the legacy option, bit 1 paused, bits 2 and 3 the gravity mode, bits 4 to 6 the air
// mode and bit 7 gravity. At version 49, 0x96 is binary 10010110: not legacy, paused, gravity mode
// 1, air mode 1, gravity on. The version decides which bits count: 33 reads as legacy with flags
// 0, 40 ignores the paused bit, and 44 takes it but leaves the modes and gravity at 0 even with
// 0xFF.
TEST(LegacySaveReaderTest, OptionFlagsByVersion)
{
    struct Case
    {
        int version, flags;
        bool legacy, paused, gravity;
        int gravityMode, airMode;
    } cases[] = {
        {33, 0, true, false, false, 0, 0},   {34, 1, true, false, false, 0, 0},
        {43, 0, false, false, false, 0, 0},  {40, 2, false, false, false, 0, 0},
        {44, 0xFF, true, true, false, 0, 0}, {46, 0x7F, true, true, false, 3, 7},
        {49, 0x96, false, true, true, 1, 1}, {92, 0x80, false, false, true, 0, 0},
    };
    for (const Case &c : cases)
    {
        LegacySave legacy;
        legacy.version = c.version;
        legacy.flags = c.flags;
        const auto save = Read(legacy);
        EXPECT_EQ(save->legacyEnable, c.legacy) << c.version << " " << c.flags;
        EXPECT_EQ(save->paused, c.paused) << c.version << " " << c.flags;
        EXPECT_EQ(save->gravityEnable, c.gravity) << c.version << " " << c.flags;
        EXPECT_EQ(save->gravityMode, c.gravityMode) << c.version << " " << c.flags;
        EXPECT_EQ(save->airMode, c.airMode) << c.version << " " << c.flags;
        // The flags byte has no bit for these options, so they stay off for each row, 0xFF
        // included.
        EXPECT_FALSE(save->waterEEnabled);
        EXPECT_FALSE(save->aheatEnable);
        EXPECT_EQ(save->edgeMode, 0);
    }
}

TEST(LegacySaveReaderTest, FieldsOfTheNewestLayout)
{
    LegacyParticle p = Part(PT_DUST, 3, 5);
    // Particle velocity bytes read as (b - 127) / 16, so 143 gives 1 and 111 gives -1. Life, tmp
    // and temperature use values above 255 to show that both of their bytes are read in the right
    // order.
    p.vx = 143, p.vy = 111, p.life = 0x1234, p.tmp = 0xBEEF, p.dcolour = 0x80102030, p.temperature = 0x0140;
    // TRON is listed last but stands at x 0 of row 7, before PBCN at x 7, so it has to be read
    // first.
    const auto save = Read(WithParticles(92, {p, Part(PT_PBCN, 7, 7), Part(PT_TRON, 0, 7)}));
    ASSERT_EQ(save->particlesCount, 3);
    const Particle &dust = save->particles[0];
    EXPECT_EQ(dust.type, PT_DUST);
    EXPECT_EQ(dust.x, 3.0f);
    EXPECT_EQ(dust.y, 5.0f);
    EXPECT_EQ(dust.vx, 1.0f);
    EXPECT_EQ(dust.vy, -1.0f);
    EXPECT_EQ(dust.life, 0x1234);
    EXPECT_EQ(dust.tmp, 0xBEEF);
    EXPECT_EQ(dust.dcolour, 0x80102030u);
    EXPECT_EQ(dust.temp, 320.0f);
    // Entries follow the type map's row order.
    EXPECT_EQ(save->particles[1].type, PT_TRON);
    EXPECT_EQ(save->particles[2].type, PT_PBCN);
}

// PBCN has its tmp2 byte from version 53 on and TRON from 77. The stored 9 differs from the
// default 0, so a result of 0 means that no byte was read.
TEST(LegacySaveReaderTest, Tmp2OfPbcnAndTronByVersion)
{
    auto withTmp2 = [](int type)
    {
        LegacyParticle p = Part(type, 0, 0);
        p.tmp2 = 9;
        return p;
    };
    EXPECT_EQ(ReadOne(53, withTmp2(PT_PBCN)).tmp2, 9);
    EXPECT_EQ(ReadOne(76, withTmp2(PT_TRON)).tmp2, 0);
    EXPECT_EQ(ReadOne(77, withTmp2(PT_TRON)).tmp2, 9);
    // Versions 51 and 52 kept PBCN's tmp2 in tmp.
    LegacyParticle pbcn = Part(PT_PBCN, 0, 0);
    pbcn.tmp = 7;
    const Particle read = ReadOne(52, pbcn);
    EXPECT_EQ(read.tmp2, 7);
    EXPECT_EQ(read.tmp, 0);
    // From version 53 on tmp stays where it was stored.
    EXPECT_EQ(ReadOne(53, pbcn).tmp, 7);
}

// At version 41 life 100 reads as 400 and temperature 20 as 280. At version 42 the magic decides
// as well: "fuC" reads the same 20 as 780, while "KVv" stores the temperature directly.
TEST(LegacySaveReaderTest, OlderLayoutsOfLifeAndTemperature)
{
    LegacyParticle p = Part(PT_DUST, 0, 0);
    p.life = 100, p.temperature = 20;
    Particle read = ReadOne(41, p);
    EXPECT_EQ(read.life, 400);
    EXPECT_EQ(read.temp, 280.0f);
    EXPECT_EQ(ReadOne(42, p, "fuC").temp, 780.0f);
    // Too large for one byte, so it can only come back from the two-byte layout.
    p.temperature = 300;
    EXPECT_EQ(ReadOne(42, p, "KVv").temp, 300.0f);
    LegacyParticle pump = Part(PT_PUMP, 0, 0);
    pump.temperature = 300;
    // A pump gets 0.15 added to the stored whole number. The sum has no exact float value, hence
    // the tolerant comparison.
    EXPECT_FLOAT_EQ(ReadOne(42, pump, "KVv").temp, 300.15f);
}

TEST(LegacySaveReaderTest, WithoutATemperaturePlaneTypesTakeTheirDefault)
{
    const std::vector<Element> elements = BuildElementList();
    // Two ways to have no temperature plane: version 33 reads as a legacy save, whereas version 40
    // with flags 2 is not marked legacy and still lacks the plane.
    for (auto [version, flags] : {std::pair{40, 2}, std::pair{33, 0}})
    {
        LegacySave legacy =
            WithParticles(version, {Part(PT_DUST, 0, 0), Part(PT_LAVA, 1, 0), Part(200, 2, 0)});
        legacy.flags = flags;
        const auto save = Read(legacy);
        ASSERT_EQ(save->particlesCount, 3);
        EXPECT_EQ(save->particles[0].temp, elements[PT_DUST].Temperature);
        EXPECT_EQ(save->particles[1].temp, elements[PT_LAVA].Temperature);
        // Keeps the lava check meaningful: if its default were 273.15, the element's own value
        // could not be told from the fallback.
        EXPECT_NE(elements[PT_LAVA].Temperature, 273.15f);
        // No element record: the plain record's temperature.
        EXPECT_FLOAT_EQ(save->particles[2].temp, 273.15f);
        // A type without an element record is kept as stored, not dropped.
        EXPECT_EQ(save->particles[2].type, 200);
    }
}

// A new particle first gets the start values of its type, then the stored planes are laid over
// them. A start value therefore survives only where the version stores nothing for that field.
TEST(LegacySaveReaderTest, StartValuesOfNewParticles)
{
    EXPECT_EQ(ReadOne(92, Part(PT_PHOT, 0, 0)).ctype, 0x3FFFFFFF);
    EXPECT_EQ(ReadOne(92, Part(PT_COAL, 0, 0)).tmp, 0); // the tmp plane overwrites it
    // Version 43 stores no tmp for this type, so the start value of 50 remains.
    EXPECT_EQ(ReadOne(43, Part(PT_COAL, 0, 0)).tmp, 50);
    EXPECT_EQ(ReadOne(43, Part(PT_FUSE, 0, 0)).tmp, 50);
    for (int type : {PT_BIZR, PT_BIZRG, PT_BIZRS})
        EXPECT_EQ(ReadOne(92, Part(type, 0, 0)).ctype, 0x47FFFF) << type;
}

TEST(LegacySaveReaderTest, CtypeBytesByVersion)
{
    // A CLNE after the particle shows by its ctype whether the first one took a byte.
    struct Case
    {
        int type, firstVersion;
    } cases[] = {{PT_SPRK, 21}, {PT_LAVA, 34}, {PT_PCLN, 43}, {PT_PIPE, 43}, {PT_BCLN, 44},
                 {PT_PBCN, 52}, {PT_WIRE, 55}, {PT_STOR, 59}, {PT_CONV, 60}};
    // Each type is read one version below its first and at it, for instance SPRK at 20 and 21,
    // which pins the exact version where its byte appears.
    for (const Case &c : cases)
        for (int version : {c.firstVersion - 1, c.firstVersion})
        {
            // The two ctypes differ on purpose: if the reader and the layout disagreed about the
            // first particle's byte, CLNE would get WATR or find the plane too short.
            LegacyParticle first = Part(c.type, 0, 0), clne = Part(PT_CLNE, 1, 0);
            first.ctype = PT_WATR;
            clne.ctype = PT_DUST;
            const auto save = Read(WithParticles(version, {first, clne}));
            const bool taken = version >= c.firstVersion;
            EXPECT_EQ(save->particles[0].ctype, taken ? PT_WATR : 0) << c.type << " v" << version;
            EXPECT_EQ(save->particles[1].ctype, PT_DUST) << c.type << " v" << version;
        }
}

TEST(LegacySaveReaderTest, OldLifeTypesBecomeLife)
{
    // Type 80 was a life type of its own until version 50.
    LegacyParticle old = Part(80, 0, 0), clne = Part(PT_CLNE, 1, 0);
    clne.ctype = PT_DUST;
    // Version 50 is the last that converts: type 80 becomes LIFE with rule 2 in ctype. The CLNE
    // behind it shows that the conversion takes no byte from the ctype plane.
    auto save = Read(WithParticles(50, {old, clne}));
    EXPECT_EQ(save->particles[0].type, PT_LIFE);
    EXPECT_EQ(save->particles[0].ctype, 2);
    EXPECT_EQ(save->particles[1].ctype, PT_DUST);
    save = Read(WithParticles(51, {old, clne}));
    EXPECT_EQ(save->particles[0].type, 80);
    EXPECT_EQ(save->particles[0].ctype, 0);
    EXPECT_EQ(save->particles[1].ctype, PT_DUST);

    // A two-state rule's live state was stored as tmp 0; a four-state rule's is kept.
    Particle gol = ReadOne(45, Part(78, 0, 0));
    EXPECT_EQ(gol.type, PT_LIFE);
    EXPECT_EQ(gol.ctype, 0);
    EXPECT_EQ(gol.tmp, 1);
    // The rule numbers have no common offset to the old types: 78 becomes 0 and 142 becomes 19,
    // while 135 below becomes 13.
    Particle lote = ReadOne(45, Part(142, 0, 0));
    EXPECT_EQ(lote.ctype, 19);
    EXPECT_EQ(lote.tmp, 0);
    // A particle already stored as LIFE keeps its tmp of 0 at version 53.
    EXPECT_EQ(ReadOne(53, Part(PT_LIFE, 0, 0)).tmp, 0);

    // Cloners of old life types clone LIFE with the rule in tmp.
    for (int cloner : {PT_CLNE, PT_PCLN, PT_BCLN})
    {
        LegacyParticle p = Part(cloner, 0, 0);
        p.ctype = 135;
        // Version 45 already stores a ctype for all three cloners, the last of them, BCLN, having
        // gained it at 44.
        const Particle read = ReadOne(45, p);
        EXPECT_EQ(read.ctype, PT_LIFE) << cloner;
        EXPECT_EQ(read.tmp, 13) << cloner;
        // At version 52 the number 135 is left alone, as old life types themselves are after
        // version 50.
        EXPECT_EQ(ReadOne(52, p).ctype, 135) << cloner;
    }
}

// Up to version 66 the state is derived from life: 15 is lowered to 10, and 10 gives tmp2 10 and
// tmp 3, whereas 5 leaves tmp2 at 0 and gives tmp 1. At version 67 life keeps its 15, tmp2 takes
// the same value and tmp stays 0.
TEST(LegacySaveReaderTest, LiquidCrystalStates)
{
    struct Case
    {
        int version, life;
        int wantLife, wantTmp2, wantTmp;
    } cases[] = {
        {60, 15, 10, 10, 3}, {60, 0, 0, 0, 0}, {60, 5, 5, 0, 1}, {66, 10, 10, 10, 3}, {67, 15, 15, 15, 0},
    };
    for (const Case &c : cases)
    {
        LegacyParticle p = Part(PT_LCRY, 0, 0);
        p.life = c.life;
        const Particle read = ReadOne(c.version, p);
        EXPECT_EQ(read.life, c.wantLife) << c.version << " " << c.life;
        EXPECT_EQ(read.tmp2, c.wantTmp2) << c.version << " " << c.life;
        EXPECT_EQ(read.tmp, c.wantTmp) << c.version << " " << c.life;
    }
}

TEST(LegacySaveReaderTest, OtherConversionsOfOldVersions)
{
    EXPECT_EQ(ReadOne(89, Part(PT_PHOT, 0, 0)).flags, FLAG_PHOTDECO);
    EXPECT_EQ(ReadOne(90, Part(PT_PHOT, 0, 0)).flags, 0u);
    LegacyParticle sponge = Part(PT_SPNG, 0, 0);
    EXPECT_EQ(ReadOne(78, sponge).flags, 0u);
    // 130 reads as (130 - 127) / 16 = 0.1875. Only a sponge with a velocity gets the flag, and
    // only up to version 78.
    sponge.vx = 130;
    EXPECT_EQ(ReadOne(78, sponge).flags, FLAG_PHOTDECO);
    EXPECT_EQ(ReadOne(79, sponge).flags, 0u);

    // Types 147 and 127 (the latter without life) were kinds of diamond.
    for (int type : {147, 127})
    {
        const Particle read = ReadOne(47, Part(type, 0, 0));
        EXPECT_EQ(read.type, PT_DMND) << type;
        // Opaque black: the top byte of the colour is its alpha.
        EXPECT_EQ(read.dcolour, 0xFF000000u) << type;
        EXPECT_EQ(ReadOne(48, Part(type, 0, 0)).type, type);
    }
    // With life left, type 127 is not one of the old diamonds and keeps its type even at version
    // 47.
    LegacyParticle living = Part(127, 0, 0);
    living.life = 3;
    EXPECT_EQ(ReadOne(47, living).type, 127);

    // Shared with the current format: fireworks and bombs of version 80 became embers.
    LegacyParticle firework = Part(PT_FIRW, 0, 0);
    firework.tmp = 4;
    Particle read = ReadOne(80, firework);
    EXPECT_EQ(read.type, PT_EMBR);
    EXPECT_EQ(read.ctype, 0xFF00FF);
    EXPECT_EQ(read.tmp, 1);
    EXPECT_EQ(ReadOne(81, firework).type, PT_FIRW);
    LegacyParticle vine = Part(PT_VINE, 0, 0);
    EXPECT_EQ(ReadOne(90, vine).tmp, 1);
    EXPECT_EQ(ReadOne(91, vine).tmp, 0);
    // Rows of the current format that legacy saves do not take.
    LegacyParticle delay = Part(PT_DLAY, 0, 0);
    delay.temperature = 300;
    EXPECT_EQ(ReadOne(90, delay).temp, 300.0f);
}

// Twenty signs are stored and the first 16 kept, each text cut to 45 characters. The y values from
// 300 on do not fit one byte, so they show that both bytes of a coordinate are read.
TEST(LegacySaveReaderTest, SignsAreCappedAndCleaned)
{
    LegacySave legacy;
    legacy.width = 8;
    for (int n = 0; n < 20; n++)
        legacy.signs.push_back(LegacySign{n, 300 + n, n % 4, Text("sign " + std::to_string(n))});
    legacy.signs[0].text = Text(std::string(60, 'a'));
    // \x0F starts a colour code that covers the next three bytes as well, so the printable \x20
    // and \x30 must vanish with it. The newline becomes a space, while \x7F and the bytes above it
    // are dropped. The literal is split after \x7F because the e of "end" would otherwise be read
    // as another hex digit.
    legacy.signs[1].text = Text("col\x0F\x10\x20\x30our\nline\x7F"
                                "end\xC3\xA9");
    // The text ends at its first zero byte, though the stored length covers the rest.
    legacy.signs[2].text = Text(std::string("cut") + '\0' + "hidden");
    auto save = Read(legacy);
    ASSERT_EQ(save->signs.size(), 16u);
    EXPECT_EQ(save->signs[0].text, std::string(45, 'a'));
    EXPECT_EQ(save->signs[1].text, "colour lineend");
    EXPECT_EQ(save->signs[2].text, "cut");
    EXPECT_EQ(save->signs[15].text, "sign 15");
    EXPECT_EQ(save->signs[15].x, 15);
    EXPECT_EQ(save->signs[15].y, 315);
    EXPECT_EQ(save->signs[15].justification, 3);

    // A length byte of 255 takes 254 bytes of text; the next sign starts after all 255.
    legacy.signs = {LegacySign{1, 2, 0, Text(std::string(254, 'b') + "c")},
                    LegacySign{3, 4, 1, Text("next")}};
    save = Read(legacy);
    ASSERT_EQ(save->signs.size(), 2u);
    EXPECT_EQ(save->signs[0].text, std::string(45, 'b'));
    // Reading "next" intact proves that the skipped 255th byte was stepped over; the cut to 45
    // characters hides it in the first sign.
    EXPECT_EQ(save->signs[1].text, "next");
    EXPECT_EQ(save->signs[1].x, 3);

    legacy.signs.clear();
    legacy.signCount = 0;
    legacy.extra = {1, 2, 3}; // nothing is read after a count of 0
    EXPECT_TRUE(Read(legacy)->signs.empty());
}

TEST(LegacySaveReaderTest, LegacySavesCollapseAndExpandLikeOthers)
{
    LegacySave legacy = WithParticles(60, {Part(PT_DUST, 0, 0)});
    legacy.signs = {LegacySign{1, 1, 0, Text("x")}};
    testing::internal::CaptureStdout();
    // Constructed directly, since Read hands out a save that is already expanded. Before Expand
    // the particle count is known but the signs are still missing.
    GameSave save(legacy.File());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(save.Collapsed());
    EXPECT_EQ(save.particlesCount, 1);
    EXPECT_TRUE(save.signs.empty());
    save.Expand();
    EXPECT_EQ(save.signs.size(), 1u);
    EXPECT_EQ(save.particles[0].type, PT_DUST);
}

TEST(LegacySaveReaderTest, SmallFileDeclaringTheLargestPayloadAllocatesOnlyItsOutput)
{
    LegacySave legacy = WithParticles(92, {Part(PT_DUST, 1, 1)});
    // The largest size the header check accepts, while the real payload is tiny.
    legacy.declared = 209715200;
    const Bytes file = legacy.File();
    EXPECT_LT(file.size(), 200u);
    EXPECT_EQ(Read(legacy)->particlesCount, 1);

    // The decompression buffer grows with the output only.
    std::vector<char> out;
    // The 12 bytes skipped are the save's own header; only the bzip2 stream behind them is passed
    // on.
    ASSERT_EQ(
        DecompressBounded(reinterpret_cast<const char *>(file.data() + 12), file.size() - 12, 209715200, out),
        DecompressResult::Ok);
    EXPECT_EQ(out.size(), legacy.Payload().bytes.size());
    // Below 1 MiB although 200 MiB were declared: the limit only bounds the output and must not be
    // reserved up front.
    EXPECT_LT(out.capacity(), size_t(1) << 20);
}
} // namespace
