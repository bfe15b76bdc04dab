// The save fixtures in tests/data: a seed corpus written by this program's own writer and by the
// tests' writer of the legacy layouts (also the fuzz target's seeds), and hand-made bad saves. Every corpus
// save must read and write back; every bad save must fail with a ParseException and nothing else.
//
// Run with SILTBOX_WRITE_SAVE_FIXTURES=1 to write the generated fixtures into tests/data again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "LegacySaveWriter.h"
#include "SaveTestSupport.h"
#include "client/GameSave.h"
#include "fuzz/SaveRoundTrip.h"
#include "simulation/SimulationConfig.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;
namespace fs = std::filesystem;

namespace
{
// Constants of one source file are initialised in the order they are defined, so this one has to
// stay above the paths built from it.
const fs::path DataDir = SILTBOX_TEST_DATA_DIR;
const fs::path CorpusDir = DataDir / "save-corpus";
const fs::path BadSaveDir = DataDir / "bad-saves";
// The seeds as the document fuzz target takes them: header bytes 4 to 7, then the document.
const fs::path DocumentCorpusDir = DataDir / "save-document-corpus";
// The legacy seeds as the legacy payload fuzz target takes them: a magic selector (1 for "fuC"), the
// flags, version, width and height bytes, then the payload.
const fs::path LegacyPayloadCorpusDir = DataDir / "legacy-payload-corpus";

using Fixtures = std::vector<std::pair<std::string, Bytes>>;

// Tests for the variable's presence and ignores its value, so setting it to 0 turns writing on as
// well.
bool WritingFixtures()
{
    return std::getenv("SILTBOX_WRITE_SAVE_FIXTURES") != nullptr;
}

// A file that is missing or cannot be opened gives empty bytes instead of an error, so a lost
// fixture shows up as a mismatch in the comparing test.
Bytes ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path &path, const Bytes &data)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A missing folder gives an empty list, which the callers catch by asking for a minimum number of
// files. Sorting is needed because directory iteration has no defined order. Subfolders are not
// searched.
std::vector<fs::path> FilesIn(const fs::path &dir)
{
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto &entry : fs::directory_iterator(dir))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Holds back whatever serialising prints. Googletest allows one stdout capture at a time, so this
// must not be called while a test is capturing stdout itself.
Bytes Written(GameSave &save)
{
    testing::internal::CaptureStdout();
    const Bytes file = Serialise(save);
    testing::internal::GetCapturedStdout();
    return file;
}

// Builds the saves afresh on each call, and their bytes must come out the same each time, since
// they are compared with stored files. BadSaves takes the second entry by index, so the particles
// seed has to keep that place.
Fixtures SeedSaves()
{
    Fixtures seeds;
    {
        GameSave save(1, 1);
        seeds.emplace_back("seed-empty.kvs", Written(save));
    }
    {
        GameSave save(4, 4);
        Particle p = MakeParticle(PT_DUST, 1, 1, 1500.0f);
        // Values that one byte cannot hold, and a negative one: life 300 is 0x012C, tmp2 fills two
        // bytes and ctype four, with different bytes so that a swapped order would show.
        p.life = 300, p.tmp = -7, p.ctype = 0x01020304, p.dcolour = 0xFF112233;
        p.vx = 1.5f, p.vy = -0.5f, p.tmp2 = 0x1234, p.pavg0 = 3, p.pavg1 = 4;
        AddParticle(save, p);
        // Placed where the dust already is, so one position holds two particles.
        AddParticle(save, MakeParticle(PT_WATR, 1, 1, 280.0f));
        AddParticle(save, MakeParticle(PT_GLAS, 8, 9));
        // The last pixel of the save: four cells of four pixels make 16, so the coordinates run
        // from 0 to 15.
        AddParticle(save, MakeParticle(PT_STNE, 15, 15, 100.0f));
        save.palette = {{"DEFAULT_PT_DUST", PT_DUST},
                        {"DEFAULT_PT_WATR", PT_WATR},
                        {"DEFAULT_PT_GLAS", PT_GLAS},
                        {"DEFAULT_PT_STNE", PT_STNE}};
        seeds.emplace_back("seed-particles.kvs", Written(save));
    }
    {
        GameSave save(6, 5);
        save.aheatEnable = true;
        for (int y = 0; y < 5; y++)
            for (int x = 0; x < 6; x++)
            {
                // The arrays are indexed row first. Before the remainder, x * 5 + y differs for
                // each of the 30 cells, from 0 up to 29 at x = 5, y = 4, so swapped axes would not
                // go unnoticed; the remainder keeps the number a valid wall.
                save.blockMap[y][x] = static_cast<unsigned char>((x * 5 + y) % UI_WALLCOUNT);
                save.fanVelocityX[y][x] = 0.5f * x - 1;
                save.fanVelocityY[y][x] = 0.25f * y;
                // Covers both signs: -28 at x = 0, y = 4 and 100 at x = 5, y = 0.
                save.pressure[y][x] = x * 20.0f - y * 7.0f;
                save.velocityX[y][x] = x - 2.5f;
                save.velocityY[y][x] = y * 0.5f;
                save.ambientHeat[y][x] = 250.0f + x * y;
            }
        seeds.emplace_back("seed-walls-air.kvs", Written(save));
    }
    {
        GameSave save(3, 1);
        for (int i = 0; i < 5; i++)
        {
            // Five linked particles: tmp names the next one and tmp2 the previous one by index,
            // and bits 2 and 4 of ctype say which of the two links is set. Particle 2 gets tmp 3,
            // tmp2 1 and both bits; the two ends get one link each. The indices hold because the
            // particles are added in this order to an empty save.
            Particle p = MakeParticle(PT_SOAP, 2.0f + i, 1);
            if (i < 4)
                p.tmp = i + 1, p.ctype |= 2;
            if (i > 0)
                p.tmp2 = i - 1, p.ctype |= 4;
            AddParticle(save, p);
        }
        save.palette = {{"DEFAULT_PT_SOAP", PT_SOAP}};
        seeds.emplace_back("seed-soap.kvs", Written(save));
    }
    {
        GameSave save(8, 4);
        save.signs = {Sign("left", 2, 2, 0), Sign("{t:1234|thread}", 16, 8, 1), Sign("right", 32, 16, 2),
                      Sign("{aheat}", 5, 5, 3)};
        Json::Value authors;
        authors["type"] = "save";
        authors["id"] = 101;
        authors["username"] = "maker";
        authors["published"] = true;
        // The explicit type makes this an unsigned 64-bit JSON value, though the number itself
        // would fit in 32 bits.
        authors["date"] = Json::Value(Json::UInt64(1700000000u));
        Json::Value earlier;
        earlier["id"] = 55;
        earlier["username"] = "first";
        // Appending to a member that does not exist yet turns it into an array. The links of the
        // outer object then mix a nested object with a bare number, so both forms are written.
        earlier["links"].append(12);
        authors["links"].append(earlier);
        authors["links"].append(77);
        save.authors = authors;
        seeds.emplace_back("seed-signs-authors.kvs", Written(save));
    }
    {
        GameSave save(2, 2);
        save.waterEEnabled = save.legacyEnable = save.gravityEnable = save.paused = true;
        save.gravityMode = 2, save.airMode = 4, save.edgeMode = 1;
        Particle rpel = MakeParticle(PT_RPEL, 1, 1);
        rpel.ctype = 3;
        AddParticle(save, rpel);
        AddParticle(save, MakeParticle(PT_HEAC, 2, 2));
        Particle invis = MakeParticle(PT_INVIS, 3, 3);
        invis.tmp = 1;
        AddParticle(save, invis);
        save.palette = {
            {"DEFAULT_PT_RPEL", PT_RPEL}, {"DEFAULT_PT_HEAC", PT_HEAC}, {"DEFAULT_PT_INVIS", PT_INVIS}};
        seeds.emplace_back("seed-options-newer-types.kvs", Written(save));
    }
    {
        GameSave save(XCELLS, 1);
        for (int x = 0; x < XRES; x += 97)
            AddParticle(save, MakeParticle(PT_SAND, float(x), 2));
        // The last column, index XCELLS - 1, to cover the right edge of the widest save.
        save.blockMap[0][XCELLS - 1] = WL_WALL;
        save.palette = {{"DEFAULT_PT_SAND", PT_SAND}};
        seeds.emplace_back("seed-full-width.kvs", Written(save));
    }
    return seeds;
}

// Works on its own copy of the file, so one seed can serve many cases. An offset past the end
// throws instead of growing the file.
Bytes Modified(Bytes file, size_t at, unsigned char value)
{
    file.at(at) = value;
    return file;
}

Bytes Truncated(Bytes file, size_t length)
{
    file.resize(length);
    return file;
}

// A hand-built document with one byte changed where marker first occurs, offset bytes after it.
Bytes Patched(Bytes document, const Bytes &marker, size_t offset, int delta)
{
    // An empty marker matches at the very beginning, which is how the document's own leading
    // length is patched.
    auto at = std::search(document.begin(), document.end(), marker.begin(), marker.end());
    EXPECT_NE(at, document.end());
    // The sum is cut back to one byte, so a delta that carries past 255 wraps and does not touch
    // the neighbouring byte.
    at[offset] = static_cast<unsigned char>(at[offset] + delta);
    return document;
}

// The start of a BSON element: type byte, name, terminating zero. Its size is the name's length
// plus 2, so that offset in Patched points at the first byte of the element's value: 10 for
// "partsPos", 6 for "note" and "sign", 7 for "links".
Bytes Key(unsigned char type, const std::string &key)
{
    Bytes marker = {type};
    marker.insert(marker.end(), key.begin(), key.end());
    marker.push_back(0);
    return marker;
}

Fixtures BadSaves()
{
    Fixtures bad;
    const Bytes seed = SeedSaves()[1].second; // the particles seed
    const Bytes doc = EmptyPositions(1, 1).Build();
    // A one-cell save has 16 positions with a three-byte count each, 48 bytes. The high byte comes
    // first, so setting byte 2 makes the first position claim two particles.
    Bytes positions(48, 0);
    positions[2] = 2;

    // Keeps the 12 header bytes and three bytes of the compressed stream.
    bad.emplace_back("truncated-header.kvs", Truncated(seed, 15));
    bad.emplace_back("truncated-stream-half.kvs", Truncated(seed, 12 + (seed.size() - 12) / 2));
    bad.emplace_back("truncated-stream-last-byte.kvs", Truncated(seed, seed.size() - 1));
    // The offsets lie behind the 12-byte header and the four-byte bzip2 signature, and the
    // exclusive or with 0x10 flips a single bit, so the damage is to the compressed data alone.
    for (size_t at : {20, 40, 60})
        bad.emplace_back("bit-flipped-stream-" + std::to_string(at) + ".kvs",
                         Modified(seed, at, seed.at(at) ^ 0x10));
    bad.emplace_back("wrong-magic.kvs", Modified(seed, 0, 'X'));
    bad.emplace_back("newer-format-magic.kvs", Modified(seed, 3, '2'));
    // Bytes 5, 6 and 7 of the header are cell size, width and height; the cases here and below
    // change one of them and leave the stream intact.
    bad.emplace_back("oversize-cell.kvs", Modified(seed, 5, 5));
    bad.emplace_back("oversize-height.kvs", Modified(seed, 7, 226));
    bad.emplace_back("oversize-declared-length.kvs", SaveFile(doc, Header{92, 4, 1, 1, 209715200}));
    // One byte less than the document really has, so decompressing yields more than was announced.
    bad.emplace_back("undersize-declared-length.kvs",
                     SaveFile(doc, Header{92, 4, 1, 1, int64_t(doc.size()) - 1}));
    // The document still holds counts for 4 by 4 cells, 16 * 48 = 768 bytes, while a width of 200
    // calls for 800 * 48 = 38400.
    bad.emplace_back("oversize-width-for-positions.kvs", Modified(seed, 6, 200));
    Bytes garbage = seed;
    std::fill(garbage.begin() + 16, garbage.end(), 0xA5); // a bzip2 header and nothing sound after it
    bad.emplace_back("bad-bzip2-body.kvs", garbage);
    bad.emplace_back("bad-bzip2-magic.kvs", Modified(seed, 12, 'C'));
    // A BSON document opens with its total length, low byte first, so this declares one byte more
    // than there is.
    bad.emplace_back("bad-bson-length.kvs", SaveFile(Patched(doc, {}, 0, 1)));
    // Turns the type byte 0x05, binary, into 0x45, which is not a BSON type.
    bad.emplace_back("bad-bson-element-type.kvs", SaveFile(Patched(doc, Key(0x05, "partsPos"), 0, 0x40)));
    bad.emplace_back("bad-bson-binary-length.kvs", SaveFile(Patched(doc, Key(0x05, "partsPos"), 10, 100)));
    // The stored length counts the terminating zero, so "abc" has 4 and becomes 13, beyond the end
    // of the text.
    bad.emplace_back(
        "bad-bson-string-length.kvs",
        SaveFile(Patched(EmptyPositions(1, 1).String("note", "abc").Build(), Key(0x02, "note"), 6, 9)));
    // Here the length of the inner document grows while the outer one stays right, so the fault is
    // found only by checking nested lengths against what encloses them. The links array in the
    // next case is damaged the same way.
    bad.emplace_back(
        "bad-bson-nested-sign.kvs",
        SaveFile(Patched(
            EmptyPositions(1, 1).Array("signs", Doc().Document("sign", Doc().String("text", "hi"))).Build(),
            Key(0x03, "sign"), 6, 30)));
    bad.emplace_back(
        "bad-bson-nested-authors.kvs",
        SaveFile(Patched(
            EmptyPositions(1, 1).Document("authors", Doc().Array("links", Doc().Int32("saveID", 1))).Build(),
            Key(0x04, "links"), 7, 20)));
    bad.emplace_back("wrong-type-minimum-minor.kvs",
                     SaveFile(EmptyPositions(1, 1)
                                  .Document("minimumVersion", Doc().Int32("major", 92).String("minor", "1"))
                                  .Build()));
    // The value 90.0 is a sensible number in the wrong BSON type; it has to be refused for its
    // type.
    bad.emplace_back("wrong-type-minimum-major.kvs",
                     SaveFile(EmptyPositions(1, 1)
                                  .Document("minimumVersion", Doc().Double("major", 90.0).Int32("minor", 1))
                                  .Build()));
    bad.emplace_back("short-pressure-map.kvs",
                     SaveFile(EmptyPositions(1, 1).Binary("pressMap", {1}).Build()));
    // Two cells need two bytes and the map has one, so the header must declare a width of 2 to
    // match the positions.
    bad.emplace_back("short-wall-map.kvs",
                     SaveFile(EmptyPositions(2, 1).Binary("wallMap", {1}).Build(), Header{92, 4, 2, 1}));
    bad.emplace_back("short-positions.kvs",
                     SaveFile(Doc().Binary("parts", {1, 0, 0, 0}).Binary("partsPos", Bytes(47, 0)).Build()));
    // The counts ask for two records. The first is complete; the second sets many flag bits, 0xFF
    // and 0x3F, and then ends after one more byte, before the fields those bits announce.
    bad.emplace_back(
        "short-particle-record.kvs",
        SaveFile(
            Doc().Binary("parts", {1, 0, 0, 0, 1, 0xFF, 0x3F, 0}).Binary("partsPos", positions).Build()));
    bad.emplace_back("counts-beyond-records.kvs",
                     SaveFile(Doc().Binary("parts", {1, 0, 0, 0}).Binary("partsPos", positions).Build()));
    return bad;
}

// Legacy saves of several versions and both magics, from the tests' writer of the legacy layout.
Fixtures LegacySeedSaves()
{
    using namespace legacytest;
    Fixtures seeds;
    {
        LegacySave s;
        s.version = 92;
        s.flags = 0xD7;
        s.width = 4;
        s.height = 3;
        // One entry per cell, 4 * 3 = 12, row by row. Cells 1 and 2 hold 4 and 127, and the fans
        // below are keyed by those same cell indices.
        s.walls = {1, 4, 127, 255, 122, 0, 8, 131, 145, 200, 0, 3};
        s.fans = {{1, {191, 63}}, {2, {100, 150}}};
        LegacyParticle dust = Part(PT_DUST, 1, 1);
        dust.vx = 150, dust.vy = 100, dust.life = 300, dust.tmp = 7, dust.dcolour = 0xFF804020;
        dust.temperature = 400;
        LegacyParticle pbcn = Part(PT_PBCN, 5, 2);
        pbcn.tmp2 = 3, pbcn.ctype = PT_WATR;
        LegacyParticle tron = Part(PT_TRON, 6, 2);
        tron.tmp2 = 9;
        LegacyParticle pump = Part(PT_PUMP, 7, 7);
        pump.temperature = 300;
        LegacyParticle clne = Part(PT_CLNE, 2, 9);
        clne.ctype = PT_SAND;
        s.particles = {dust, pbcn, tron, pump, clne, Part(PT_PHOT, 0, 11), Part(PT_LCRY, 15, 11)};
        s.signs = {LegacySign{2, 3, 1, Text("{t:12|thread}")}, LegacySign{10, 0, 2, Text("plain")}};
        seeds.emplace_back("legacy-kvv-v92.kvs", s.File());
    }
    {
        LegacySave s;
        s.magic = "fuC";
        s.version = 45;
        s.flags = 0x03;
        s.width = 3;
        s.height = 2;
        s.walls = {4, 0, 127, 1, 2, 0};
        LegacyParticle clne = Part(PT_CLNE, 0, 0);
        // Types written as plain numbers here are the bytes that go into the file, so a change to
        // the PT_ constants does not alter this fixture.
        clne.ctype = 135;
        LegacyParticle gol = Part(78, 3, 3);
        LegacyParticle diamond = Part(147, 4, 3);
        LegacyParticle hot = Part(PT_METL, 11, 7);
        hot.temperature = 200;
        s.particles = {clne, gol, Part(142, 5, 3), diamond, Part(127, 6, 3), hot};
        seeds.emplace_back("legacy-fuc-v45.kvs", s.File());
    }
    {
        LegacySave s;
        s.version = 40;
        s.flags = 2;
        s.width = 2;
        s.height = 2;
        s.particles = {Part(PT_LAVA, 1, 1), Part(PT_WATR, 2, 1), Part(200, 3, 1), Part(PT_SPRK, 4, 4)};
        seeds.emplace_back("legacy-kvv-v40-no-temperature.kvs", s.File());
    }
    {
        LegacySave s;
        s.magic = "fuC";
        s.version = 30;
        s.width = 2;
        s.height = 1;
        s.walls = {5, 4};
        LegacyParticle sprk = Part(PT_SPRK, 0, 0);
        sprk.ctype = PT_METL, sprk.life = 2;
        s.particles = {sprk, Part(PT_METL, 1, 0), Part(PT_SPNG, 7, 3)};
        seeds.emplace_back("legacy-fuc-v30.kvs", s.File());
    }
    {
        LegacySave s;
        s.magic = "fuC";
        s.version = 80;
        s.flags = 0x41;
        s.width = 2;
        s.height = 2;
        LegacyParticle firework = Part(PT_FIRW, 0, 0);
        firework.tmp = 50;
        LegacyParticle bomb = Part(PT_BOMB, 1, 0);
        bomb.tmp = 1;
        LegacyParticle glow = Part(PT_DUST, 2, 0);
        glow.life = 20, glow.tmp = 3, glow.dcolour = 0x40FFFFFF;
        LegacyParticle filter = Part(PT_FILT, 3, 0);
        filter.tmp = 9, filter.temperature = 10;
        LegacyParticle conveyor = Part(PT_CONV, 4, 0);
        conveyor.tmp = 2, conveyor.ctype = PT_DUST;
        s.particles = {firework, bomb, glow, filter, conveyor, Part(PT_QRTZ, 5, 0), Part(PT_VINE, 6, 0)};
        // The positions run to (17, 17), past the 8 by 8 pixels of this save, and n % 4 goes
        // through the values 0 to 3. In the text the escape \x03 ends at the exclamation mark
        // because that is no hexadecimal digit; a letter from a to f there would be swallowed.
        for (int n = 0; n < 18; n++)
            s.signs.push_back(
                LegacySign{n, n, n % 4, Text("sign " + std::to_string(n) + "\x0F\x01\x02\x03!")});
        // The largest length that fits in one byte.
        s.signs[3].text = Bytes(255, 'w');
        seeds.emplace_back("legacy-fuc-v80-signs.kvs", s.File());
    }
    return seeds;
}

// Legacy saves that fail: bad headers, damaged streams and a save cut inside each plane.
Fixtures LegacyBadSaves()
{
    using namespace legacytest;
    Fixtures bad;
    LegacySave s;
    s.width = 2;
    s.height = 2;
    // Wall 4 is a fan, and with the PBCN and CLNE particles below it gives the fan, tmp2 and ctype
    // planes something to cut. Taking one of them out could leave a cut without effect.
    s.walls = {4, 0, 0, 1};
    s.particles = {Part(PT_PBCN, 1, 1), Part(PT_CLNE, 2, 2)};
    s.signs = {LegacySign{1, 2, 0, Text("sign")}};
    // Each change is made to a copy, so each of these files has a single defect and s stays good
    // for the cases that follow. The parameter is a plain function pointer, so the lambdas passed
    // in cannot capture.
    auto changed = [&](void (*change)(LegacySave &))
    {
        LegacySave copy = s;
        change(copy);
        return copy.File();
    };
    // One above version 92, which the seed legacy-kvv-v92.kvs shows to be readable.
    bad.emplace_back("legacy-newer-version.kvs", changed([](LegacySave &c) { c.version = 93; }));
    bad.emplace_back("legacy-cell-size.kvs", changed([](LegacySave &c) { c.cellSize = 8; }));
    bad.emplace_back("legacy-oversize-height.kvs", changed([](LegacySave &c) { c.height = 226; }));
    bad.emplace_back("legacy-declared-zero.kvs", changed([](LegacySave &c) { c.declared = 0; }));
    bad.emplace_back("legacy-declared-too-large.kvs", changed([](LegacySave &c) { c.declared = 209715201; }));
    bad.emplace_back("legacy-longer-than-declared.kvs", changed([](LegacySave &c) { c.declared = 10; }));
    // Three payload bytes where the 2 by 2 save needs four for its walls.
    bad.emplace_back("legacy-missing-walls.kvs", s.File(Bytes(3, 1)));
    const Bytes file = s.File();
    bad.emplace_back("legacy-truncated-stream.kvs", Truncated(file, file.size() - 6));
    bad.emplace_back("legacy-bad-bzip2-magic.kvs", Modified(file, 12, 'Z'));
    Bytes damaged = file;
    // Starts behind the header and the stream's opening and stops 12 bytes short of the end, so
    // the file still begins and ends like a sound one.
    for (size_t at = 24; at < damaged.size() - 12; at += 7)
        damaged[at] ^= 0x5A;
    bad.emplace_back("legacy-damaged-stream.kvs", damaged);
    for (const char *plane : {"fanX", "fanY", "types", "velocities", "life", "tmp", "tmp2", "alpha", "red",
                              "green", "blue", "temperature", "ctype"})
        bad.emplace_back(std::string("legacy-short-") + plane + ".kvs", s.FileCutAt(plane));
    bad.emplace_back("legacy-short-tmp-value.kvs", s.FileCutAt("tmp", 1));
    // A cut three bytes in ends inside the sign's header, one nine bytes in ends inside its
    // four-letter text.
    bad.emplace_back("legacy-short-sign-header.kvs", s.FileCutAt("signs", 3));
    bad.emplace_back("legacy-short-sign-text.kvs", s.FileCutAt("signs", 9));
    LegacySave narrow = s;
    // The version stays 43 for both cases below; the second changes the magic on top of it.
    narrow.version = 43;
    bad.emplace_back("legacy-short-narrow-life.kvs", narrow.FileCutAt("life"));
    narrow.magic = "fuC";
    bad.emplace_back("legacy-fuc-short-temperature.kvs", narrow.FileCutAt("temperature"));
    return bad;
}

TEST(SaveCorpusTest, SeedCorpusIsWhatTheWriterWrites)
{
    for (const auto &[name, bytes] : SeedSaves())
    {
        // When writing is on, the file is still read back and compared, so a failed write is
        // reported in the same run.
        if (WritingFixtures())
            WriteFile(CorpusDir / name, bytes);
        EXPECT_EQ(ReadFile(CorpusDir / name), bytes) << name << " differs from the writer's output";
    }
}

// Shares the folder with the writer's seeds, so names must not occur in both lists, or one file
// would overwrite the other.
TEST(SaveCorpusTest, LegacySeedsAreWhatTheLegacyWriterWrites)
{
    for (const auto &[name, bytes] : LegacySeedSaves())
    {
        if (WritingFixtures())
            WriteFile(CorpusDir / name, bytes);
        EXPECT_EQ(ReadFile(CorpusDir / name), bytes) << name << " differs from the legacy writer's output";
    }
}

TEST(SaveCorpusTest, LegacyPayloadCorpusHoldsTheLegacySeedPayloads)
{
    for (const auto &[name, file] : LegacySeedSaves())
    {
        // Header byte 5, the cell size, is left out. For legacy-fuc-v45.kvs the five bytes are 1,
        // 3, 45, 3, 2.
        Bytes seed = {static_cast<unsigned char>(file[0] == 'f' ? 1 : 0), file[3], file[4], file[6], file[7]};
        const Bytes payload = Decompress(file);
        seed.insert(seed.end(), payload.begin(), payload.end());
        const fs::path path = LegacyPayloadCorpusDir / fs::path(name).replace_extension(".payload");
        if (WritingFixtures())
            WriteFile(path, seed);
        EXPECT_EQ(ReadFile(path), seed) << name;
    }
}

TEST(SaveCorpusTest, DocumentCorpusHoldsTheSeedDocuments)
{
    for (const auto &[name, file] : SeedSaves())
    {
        // Header bytes 4 to 7 are kept as they are because the document alone does not carry the
        // save's size.
        Bytes document(file.begin() + 4, file.begin() + 8);
        const Bytes raw = Decompress(file);
        document.insert(document.end(), raw.begin(), raw.end());
        const fs::path path = DocumentCorpusDir / fs::path(name).replace_extension(".doc");
        if (WritingFixtures())
            WriteFile(path, document);
        EXPECT_EQ(ReadFile(path), document) << name;
    }
}

TEST(SaveCorpusTest, BadSaveFolderHoldsTheHandMadeBadSaves)
{
    Fixtures bad = BadSaves();
    const Fixtures legacy = LegacyBadSaves();
    bad.insert(bad.end(), legacy.begin(), legacy.end());
    for (const auto &[name, bytes] : bad)
    {
        if (WritingFixtures())
            WriteFile(BadSaveDir / name, bytes);
        EXPECT_EQ(ReadFile(BadSaveDir / name), bytes) << name;
    }
}

TEST(SaveCorpusTest, EveryCorpusSaveReadsAndWritesBack)
{
    const std::vector<fs::path> files = FilesIn(CorpusDir);
    // More files than seeds are welcome, so further saves can be dropped into the folder. The
    // seeds are counted before the capture starts, because building them captures stdout too.
    EXPECT_GE(files.size(), SeedSaves().size() + LegacySeedSaves().size());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const fs::path &file : files)
    {
        const Bytes bytes = ReadFile(file);
        try
        {
            GameSave save(bytes);
            save.Expand();
            const std::vector<char> written = save.Serialise();
            // The writer signals failure by returning nothing, so this has to be checked before
            // the result is read again.
            if (written.empty())
            {
                ADD_FAILURE() << file << " could not be written";
                continue;
            }
            const SaveWrittenBack back = WriteBackTwice(written);
            // Compares the later rewrites with each other and not with the file: a legacy save
            // comes out in the current layout, so its first rewrite differs from what was read.
            // After that the bytes must no longer change.
            EXPECT_EQ(back.third, back.second) << file;
        }
        catch (const std::exception &e)
        {
            // An exception is charged to its file and the loop goes on, so one bad file neither
            // hides the others nor leaves the output captured.
            ADD_FAILURE() << file << ": " << e.what();
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}

TEST(SaveCorpusTest, EveryBadSaveFailsWithAParseException)
{
    const std::vector<fs::path> files = FilesIn(BadSaveDir);
    EXPECT_GE(files.size(), BadSaves().size() + LegacyBadSaves().size());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const fs::path &file : files)
    {
        const Bytes bytes = ReadFile(file);
        try
        {
            // Reading happens in the constructor, so reaching the next line at all means that the
            // bad save was accepted.
            GameSave save(bytes);
            ADD_FAILURE() << file << " was read";
        }
        catch (const ParseException &e)
        {
            // The handler for ParseException stands first, so the general one below receives other
            // exceptions only and can report them as the wrong kind.
            EXPECT_GE(e.result, 1) << file;
            EXPECT_LE(e.result, 4) << file;
        }
        catch (const std::exception &e)
        {
            ADD_FAILURE() << file << ": not a ParseException: " << e.what();
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}
} // namespace
