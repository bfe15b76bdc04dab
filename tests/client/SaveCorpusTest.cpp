// The save fixtures in tests/data: a seed corpus written by this program's own writer (also the fuzz
// target's seeds), and hand-made bad saves. Every corpus save must read and write back; every bad save
// must fail with a ParseException and nothing else.
//
// Run with SILTBOX_WRITE_SAVE_FIXTURES=1 to write the generated fixtures into tests/data again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
const fs::path DataDir = SILTBOX_TEST_DATA_DIR;
const fs::path CorpusDir = DataDir / "save-corpus";
const fs::path BadSaveDir = DataDir / "bad-saves";
// The seeds as the document fuzz target takes them: header bytes 4 to 7, then the document.
const fs::path DocumentCorpusDir = DataDir / "save-document-corpus";

using Fixtures = std::vector<std::pair<std::string, Bytes>>;

bool WritingFixtures()
{
    return std::getenv("SILTBOX_WRITE_SAVE_FIXTURES") != nullptr;
}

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

Bytes Written(GameSave &save)
{
    testing::internal::CaptureStdout();
    const Bytes file = Serialise(save);
    testing::internal::GetCapturedStdout();
    return file;
}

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
        p.life = 300, p.tmp = -7, p.ctype = 0x01020304, p.dcolour = 0xFF112233;
        p.vx = 1.5f, p.vy = -0.5f, p.tmp2 = 0x1234, p.pavg0 = 3, p.pavg1 = 4;
        AddParticle(save, p);
        AddParticle(save, MakeParticle(PT_WATR, 1, 1, 280.0f));
        AddParticle(save, MakeParticle(PT_GLAS, 8, 9));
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
                save.blockMap[y][x] = static_cast<unsigned char>((x * 5 + y) % UI_WALLCOUNT);
                save.fanVelocityX[y][x] = 0.5f * x - 1;
                save.fanVelocityY[y][x] = 0.25f * y;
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
        authors["date"] = Json::Value(Json::UInt64(1700000000u));
        Json::Value earlier;
        earlier["id"] = 55;
        earlier["username"] = "first";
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
        save.blockMap[0][XCELLS - 1] = WL_WALL;
        save.palette = {{"DEFAULT_PT_SAND", PT_SAND}};
        seeds.emplace_back("seed-full-width.kvs", Written(save));
    }
    return seeds;
}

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
    auto at = std::search(document.begin(), document.end(), marker.begin(), marker.end());
    EXPECT_NE(at, document.end());
    at[offset] = static_cast<unsigned char>(at[offset] + delta);
    return document;
}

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
    Bytes positions(48, 0);
    positions[2] = 2;

    bad.emplace_back("truncated-header.kvs", Truncated(seed, 15));
    bad.emplace_back("truncated-stream-half.kvs", Truncated(seed, 12 + (seed.size() - 12) / 2));
    bad.emplace_back("truncated-stream-last-byte.kvs", Truncated(seed, seed.size() - 1));
    for (size_t at : {20, 40, 60})
        bad.emplace_back("bit-flipped-stream-" + std::to_string(at) + ".kvs",
                         Modified(seed, at, seed.at(at) ^ 0x10));
    bad.emplace_back("wrong-magic.kvs", Modified(seed, 0, 'X'));
    bad.emplace_back("newer-format-magic.kvs", Modified(seed, 3, '2'));
    bad.emplace_back("oversize-cell.kvs", Modified(seed, 5, 5));
    bad.emplace_back("oversize-height.kvs", Modified(seed, 7, 226));
    bad.emplace_back("oversize-declared-length.kvs", SaveFile(doc, Header{92, 4, 1, 1, 209715200}));
    bad.emplace_back("undersize-declared-length.kvs",
                     SaveFile(doc, Header{92, 4, 1, 1, int64_t(doc.size()) - 1}));
    bad.emplace_back("oversize-width-for-positions.kvs", Modified(seed, 6, 200));
    Bytes garbage = seed;
    std::fill(garbage.begin() + 16, garbage.end(), 0xA5); // a bzip2 header and nothing sound after it
    bad.emplace_back("bad-bzip2-body.kvs", garbage);
    bad.emplace_back("bad-bzip2-magic.kvs", Modified(seed, 12, 'C'));
    bad.emplace_back("bad-bson-length.kvs", SaveFile(Patched(doc, {}, 0, 1)));
    bad.emplace_back("bad-bson-element-type.kvs", SaveFile(Patched(doc, Key(0x05, "partsPos"), 0, 0x40)));
    bad.emplace_back("bad-bson-binary-length.kvs", SaveFile(Patched(doc, Key(0x05, "partsPos"), 10, 100)));
    bad.emplace_back(
        "bad-bson-string-length.kvs",
        SaveFile(Patched(EmptyPositions(1, 1).String("note", "abc").Build(), Key(0x02, "note"), 6, 9)));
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
    bad.emplace_back("wrong-type-minimum-major.kvs",
                     SaveFile(EmptyPositions(1, 1)
                                  .Document("minimumVersion", Doc().Double("major", 90.0).Int32("minor", 1))
                                  .Build()));
    bad.emplace_back("short-pressure-map.kvs",
                     SaveFile(EmptyPositions(1, 1).Binary("pressMap", {1}).Build()));
    bad.emplace_back("short-wall-map.kvs",
                     SaveFile(EmptyPositions(2, 1).Binary("wallMap", {1}).Build(), Header{92, 4, 2, 1}));
    bad.emplace_back("short-positions.kvs",
                     SaveFile(Doc().Binary("parts", {1, 0, 0, 0}).Binary("partsPos", Bytes(47, 0)).Build()));
    bad.emplace_back(
        "short-particle-record.kvs",
        SaveFile(
            Doc().Binary("parts", {1, 0, 0, 0, 1, 0xFF, 0x3F, 0}).Binary("partsPos", positions).Build()));
    bad.emplace_back("counts-beyond-records.kvs",
                     SaveFile(Doc().Binary("parts", {1, 0, 0, 0}).Binary("partsPos", positions).Build()));
    return bad;
}

TEST(SaveCorpusTest, SeedCorpusIsWhatTheWriterWrites)
{
    for (const auto &[name, bytes] : SeedSaves())
    {
        if (WritingFixtures())
            WriteFile(CorpusDir / name, bytes);
        EXPECT_EQ(ReadFile(CorpusDir / name), bytes) << name << " differs from the writer's output";
    }
}

TEST(SaveCorpusTest, DocumentCorpusHoldsTheSeedDocuments)
{
    for (const auto &[name, file] : SeedSaves())
    {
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
    for (const auto &[name, bytes] : BadSaves())
    {
        if (WritingFixtures())
            WriteFile(BadSaveDir / name, bytes);
        EXPECT_EQ(ReadFile(BadSaveDir / name), bytes) << name;
    }
}

TEST(SaveCorpusTest, EveryCorpusSaveReadsAndWritesBack)
{
    const std::vector<fs::path> files = FilesIn(CorpusDir);
    EXPECT_GE(files.size(), SeedSaves().size());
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
            if (written.empty())
            {
                ADD_FAILURE() << file << " could not be written";
                continue;
            }
            const SaveWrittenBack back = WriteBackTwice(written);
            EXPECT_EQ(back.third, back.second) << file;
        }
        catch (const std::exception &e)
        {
            ADD_FAILURE() << file << ": " << e.what();
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}

TEST(SaveCorpusTest, EveryBadSaveFailsWithAParseException)
{
    const std::vector<fs::path> files = FilesIn(BadSaveDir);
    EXPECT_GE(files.size(), BadSaves().size());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const fs::path &file : files)
    {
        const Bytes bytes = ReadFile(file);
        try
        {
            GameSave save(bytes);
            ADD_FAILURE() << file << " was read";
        }
        catch (const ParseException &e)
        {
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
