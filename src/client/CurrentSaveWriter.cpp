// Writing the current save format: the cell maps, the BSON document in its fixed key order, and the
// 12-byte header in front of the bzip2-compressed document. The writer never throws: failures give
// a null result and one line on standard output.
#include <bzlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "client/GameSave.h"
#include "client/ParticleEncoding.h"
#include "client/SaveFormatVersion.h"
#include "client/SaveValueEncoding.h"
#include "simulation/SimulationConfig.h"
#include "simulation/WallType.h"

namespace
{
// Four identifying bytes, then one byte each for format version, CELL, width and height, then four
// for the uncompressed document size.
constexpr int HEADER_SIZE = 12;
constexpr bson_subtype_t SAVE_BINARY = BSON_SUBTYPE_USER; // 0x80, the subtype of every binary field

// The cell maps in their stored forms.
struct EncodedMaps
{
    std::vector<unsigned char> walls, fans, pressure, velocityX, velocityY, ambient;
    // Lets the writer leave out "wallMap" when every cell is zero; the reader takes a missing map
    // as no walls.
    bool anyWall = false;
};

// Low byte first, the order ReadAirMap expects: 0x1234 becomes 34 12. The vector must already be
// large enough.
void PutWord(std::vector<unsigned char> &out, size_t at, std::uint16_t value)
{
    out[at] = value & 0xFF;
    out[at + 1] = value >> 8;
}

// Walls run row by row; the air maps and the fan list run column by column.
EncodedMaps EncodeMaps(const GameSave &save)
{
    const int w = save.blockWidth, h = save.blockHeight;
    const size_t cells = static_cast<size_t>(w) * h;
    EncodedMaps maps;
    // Sized in advance because cells are written by index, in two different orders. Only the fan
    // list grows as it goes.
    maps.walls.resize(cells);
    maps.pressure.resize(cells * 2);
    maps.velocityX.resize(cells * 2);
    maps.velocityY.resize(cells * 2);
    maps.ambient.resize(cells * 2);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
        {
            const unsigned char wall = save.blockMap[y][x];
            // In a save 3 wide and 2 high, the cell at x 1, y 0 is wall byte 1, but its air values
            // start at byte (1 * 2 + 0) * 2 = 4.
            maps.walls[static_cast<size_t>(y) * w + x] = wall;
            maps.anyWall |= wall != 0;
            const size_t at = (static_cast<size_t>(x) * h + y) * 2;
            PutWord(maps.pressure, at, EncodeAirValue(save.pressure[y][x]));
            PutWord(maps.velocityX, at, EncodeAirValue(save.velocityX[y][x]));
            PutWord(maps.velocityY, at, EncodeAirValue(save.velocityY[y][x]));
            PutWord(maps.ambient, at, EncodeAmbientHeat(save.ambientHeat[y][x]));
            // Two bytes for each FAN cell, x before y, with no position stored. ReadWalls meets
            // the cells in this same loop order, so the two loops must change together.
            if (wall == WL_FAN)
            {
                maps.fans.push_back(EncodeFanVelocity(save.fanVelocityX[y][x]));
                maps.fans.push_back(EncodeFanVelocity(save.fanVelocityY[y][x]));
            }
        }
    return maps;
}

// Accumulates whether every append to the document succeeded.
struct DocumentBuilder
{
    bson_t *document;
    // Only ever goes from true to false, so one test after the last append covers every field
    // added through this struct. Appends still run after a failure.
    bool ok = true;

    // The key length of -1 tells libbson to measure the key up to its NUL.
    void Binary(const char *key, const std::vector<unsigned char> &data)
    {
        ok &= bson_append_binary(document, key, -1, SAVE_BINARY, data.data(),
                                 static_cast<uint32_t>(data.size()));
    }
    void Bool(const char *key, bool value) { ok &= bson_append_bool(document, key, -1, value); }
    void Int(const char *key, int value) { ok &= bson_append_int32(document, key, -1, value); }
};

// CurrentSaveReader.cpp has no reader for this key, so loading there does not depend on these
// values.
void AppendOrigin(bson_t *document)
{
    bson_t origin;
    // The child writes into the parent's buffer. Nothing may be added to the parent until the
    // matching end call, which also fixes the child's length; the other nested blocks follow the
    // same rule.
    bson_append_document_begin(document, "origin", -1, &origin);
    bson_append_int32(&origin, "majorVersion", -1, SAVE_VERSION);
    bson_append_int32(&origin, "minorVersion", -1, MINOR_VERSION);
    bson_append_int32(&origin, "buildNum", -1, BUILD_NUM);
    bson_append_int32(&origin, "snapshotId", -1, SNAPSHOT_ID);
    bson_append_int32(&origin, "modId", -1, MOD_ID);
    bson_append_utf8(&origin, "releaseType", -1, "R", -1);
    bson_append_utf8(&origin, "platform", -1, "LIN32", -1);
    bson_append_utf8(&origin, "builtType", -1, "SSE2", -1);
    bson_append_document_end(document, &origin);
}

// The version comes from EncodeParticles rather than from SAVE_VERSION, so it reflects what the
// particles need. CheckMinimumVersion refuses the save in programs older than this.
void AppendMinimumVersion(bson_t *document, SaveVersion version)
{
    bson_t minimum;
    bson_append_document_begin(document, "minimumVersion", -1, &minimum);
    bson_append_int32(&minimum, "major", -1, version.major);
    bson_append_int32(&minimum, "minor", -1, version.minor);
    bson_append_document_end(document, &minimum);
}

// The identifiers serve as keys where BSON arrays normally have indexes, and ReadPalette takes
// them back from the keys.
void AppendPalette(bson_t *document, const std::vector<std::pair<std::string, int>> &palette)
{
    bson_t array;
    bson_append_array_begin(document, "palette", -1, &array);
    for (const auto &[identifier, type] : palette)
        bson_append_int32(&array, identifier.c_str(), -1, type);
    bson_append_array_end(document, &array);
}

// Signs with text whose position lies on the save's area, both far edges included.
bool SignQualifies(const Sign &sign, const GameSave &save)
{
    // With a blockWidth of 100 and CELL at 4, an x of 400 passes and 401 does not.
    return !sign.text.empty() && sign.x >= 0 && sign.x <= save.blockWidth * CELL && sign.y >= 0 &&
           sign.y <= save.blockHeight * CELL;
}

void AppendSigns(bson_t *document, const GameSave &save)
{
    bson_t array;
    bson_append_array_begin(document, "signs", -1, &array);
    for (const Sign &sign : save.signs)
    {
        if (!SignQualifies(sign, save))
            continue;
        bson_t entry;
        // Every entry has the same key, "sign"; ReadSigns skips entries under any other.
        bson_append_document_begin(&array, "sign", -1, &entry);
        bson_append_utf8(&entry, "text", -1, sign.text.c_str(), -1); // up to the first NUL
        bson_append_int32(&entry, "justification", -1, sign.justification);
        bson_append_int32(&entry, "x", -1, sign.x);
        bson_append_int32(&entry, "y", -1, sign.y);
        bson_append_document_end(&array, &entry);
    }
    bson_append_array_end(document, &array);
}

// Releases the document however writing ends.
struct DocumentGuard
{
    // Must already be initialised when the guard is made. The guard then covers each early return
    // in SerialiseCurrent.
    bson_t *document;
    ~DocumentGuard() { bson_destroy(document); }
};
} // namespace

// On success the result is an array from new[] that the caller owns and must release with
// delete[]; length is then the header plus the compressed size.
char *GameSave::SerialiseCurrent(int &length)
{
    // A collapsed save is read back from its bytes first.
    try
    {
        // Has to come before the size test and the encoding, which use the dimensions and maps of
        // the expanded save.
        Expand();
    }
    catch (const ParseException &)
    {
        std::cout << "Save Error" << std::endl;
        length = 0;
        return nullptr;
    }
    // Wider saves than the header can tell apart, or taller than the reader accepts, cannot be read back.
    if (blockWidth < 0 || blockWidth > XCELLS || blockHeight < 0 || blockHeight > YCELLS)
    {
        std::cout << "Save Error" << std::endl;
        length = 0;
        return nullptr;
    }

    EncodedMaps maps;
    EncodedParticles particleData;
    try
    {
        maps = EncodeMaps(*this);
        // The clamp keeps the count handed to the encoder between 0 and NPART even if the field
        // holds something else.
        particleData =
            EncodeParticles(particles.get(), std::clamp(particlesCount, 0, NPART), blockWidth, blockHeight);
    }
    catch (const std::bad_alloc &)
    {
        std::cout << "Save Error, out of memory" << std::endl;
        return nullptr;
    }
    if (particleData.needsNewerVersion)
        fromNewerVersion = true;

    bson_t storage;
    bson_init(&storage);
    DocumentGuard guard{&storage};
    bson_t *document = &storage;
    DocumentBuilder out{document};
    AppendOrigin(document);
    AppendMinimumVersion(document, particleData.minimumVersion);
    out.Bool("waterEEnabled", waterEEnabled);
    out.Bool("legacyEnable", legacyEnable);
    out.Bool("gravityEnable", gravityEnable);
    out.Bool("aheat_enable", aheatEnable);
    out.Bool("paused", paused);
    out.Int("gravityMode", gravityMode);
    out.Int("airMode", airMode);
    out.Int("edgeMode", edgeMode);
    // "parts" is left out when there are no records, but "partsPos" is written regardless, because
    // BlockWidthOf needs its length to recover widths above 255.
    if (particleData.recordCount > 0)
        out.Binary("parts", particleData.parts);
    out.Binary("partsPos", particleData.partsPos);
    if (maps.anyWall)
        out.Binary("wallMap", maps.walls);
    if (!maps.fans.empty())
        out.Binary("fanMap", maps.fans);
    out.Binary("pressMap", maps.pressure);
    out.Binary("vxMap", maps.velocityX);
    out.Binary("vyMap", maps.velocityY);
    // The reader sets hasAmbientHeat from the mere presence of this map, so it is written only
    // while ambient heat is on.
    if (aheatEnable)
        out.Binary("ambientMap", maps.ambient);
    if (particleData.soapCount > 0)
        out.Binary("soapLinks", particleData.soapLinks);
    // The palette only gives meaning to type numbers in particle records, so without records it is
    // dropped.
    if (particleData.recordCount > 0 && !palette.empty())
        AppendPalette(document, palette);
    // Looks ahead with the same test AppendSigns uses, so that a save whose signs all fail it gets
    // no empty array.
    bool anySign = false;
    for (const Sign &sign : signs)
        anySign |= SignQualifies(sign, *this);
    if (anySign)
        AppendSigns(document, *this);
    if (authors.isObject() && authors.size() > 0)
    {
        bson_t history;
        bson_append_document_begin(document, "authors", -1, &history);
        JsonToBson(&history, authors, 0);
        bson_append_document_end(document, &history);
    }
    if (!out.ok)
    {
        std::cout << "Save Error" << std::endl;
        return nullptr;
    }

    // The data pointer belongs to the document and stays valid only until it is appended to or
    // destroyed, so no append may follow.
    const uint32_t documentSize = document->len;
    const uint8_t *documentData = bson_get_data(document);
    // Goes into the compressor as the capacity and comes back as the compressed length. A stream
    // that does not fit makes the compressor report an error.
    unsigned room = documentSize * 2;
    char *file = new (std::nothrow) char[HEADER_SIZE + static_cast<size_t>(room)];
    if (!file)
    {
        std::cout << "Save Error, out of memory" << std::endl;
        return nullptr;
    }
    std::memcpy(file, "KVS1", 4);
    file[4] = static_cast<char>(SAVE_VERSION);
    file[5] = static_cast<char>(CELL);
    // A width of 300 is stored as 44; the reader tries 44 + 256 and accepts it when partsPos has
    // the matching length.
    file[6] = static_cast<char>(blockWidth & 0xFF);
    file[7] = static_cast<char>(blockHeight);
    // The uncompressed size, low byte first, which the reader checks against its limit before
    // decompressing. 4096 becomes 00 10 00 00.
    for (int i = 0; i < 4; i++)
        file[8 + i] = static_cast<char>((documentSize >> (8 * i)) & 0xFF);
    // Block size 9 is the largest, followed by no messages and the default work factor. bzlib
    // takes its source as non-const, hence the cast.
    if (BZ2_bzBuffToBuffCompress(file + HEADER_SIZE, &room,
                                 const_cast<char *>(reinterpret_cast<const char *>(documentData)),
                                 documentSize, 9, 0, 0) != BZ_OK)
    {
        std::cout << "Save Error" << std::endl;
        delete[] file;
        length = 0;
        return nullptr;
    }
    length = HEADER_SIZE + static_cast<int>(room);
    return file;
}
