// Construction, copying, collapsing and expanding of the in-memory save, and the format choice.
#include "client/GameSave.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "common/TextFormat.h"
#include "simulation/SimulationConfig.h"

namespace
{
// Copies row by row, since each row is its own array. Both maps must hold at least height rows of
// width cells. An empty source leaves the target as it was, which after AllocateData means all
// zeros.
template <typename T> void CopyMap(CellMap<T> &to, const CellMap<T> &from, int width, int height)
{
    if (!from)
        return;
    for (int y = 0; y < height; y++)
        std::copy(from[y].get(), from[y].get() + width, to[y].get());
}

// The metadata a collapsed save keeps, so that a failed expansion can give it back unchanged.
struct Metadata
{
    int blockWidth, blockHeight, particlesCount;
    bool fromNewerVersion, hasAmbientHeat;
    bool waterEEnabled, legacyEnable, gravityEnable, aheatEnable, paused;
    int gravityMode, airMode, edgeMode;
    std::vector<std::pair<std::string, int>> palette;
    Json::Value authors;

    explicit Metadata(const GameSave &s)
        : blockWidth(s.blockWidth), blockHeight(s.blockHeight), particlesCount(s.particlesCount),
          fromNewerVersion(s.fromNewerVersion), hasAmbientHeat(s.hasAmbientHeat),
          waterEEnabled(s.waterEEnabled), legacyEnable(s.legacyEnable), gravityEnable(s.gravityEnable),
          aheatEnable(s.aheatEnable), paused(s.paused), gravityMode(s.gravityMode), airMode(s.airMode),
          edgeMode(s.edgeMode), palette(s.palette), authors(s.authors)
    {
    }

    // Moves the palette and authors out, so it works only once. Signs and maps are not covered: a
    // failed ExpandSource has already emptied them, as they were while collapsed.
    void RestoreInto(GameSave &s)
    {
        s.blockWidth = blockWidth;
        s.blockHeight = blockHeight;
        s.particlesCount = particlesCount;
        s.fromNewerVersion = fromNewerVersion;
        s.hasAmbientHeat = hasAmbientHeat;
        s.waterEEnabled = waterEEnabled;
        s.legacyEnable = legacyEnable;
        s.gravityEnable = gravityEnable;
        s.aheatEnable = aheatEnable;
        s.paused = paused;
        s.gravityMode = gravityMode;
        s.airMode = airMode;
        s.edgeMode = edgeMode;
        s.palette = std::move(palette);
        s.authors = std::move(authors);
    }
};
} // namespace

// Such a save has no source bytes, so Collapse and Expand leave it alone and its arrays stay
// allocated.
GameSave::GameSave(int blockWidth, int blockHeight)
{
    expanded = true;
    AllocateData(blockWidth, blockHeight);
}

// The delegated constructor reads everything, which validates the bytes; Collapse then drops the
// arrays and signs again.
GameSave::GameSave(std::vector<unsigned char> data)
    : GameSave(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()))
{
    Collapse();
}

GameSave::GameSave(const std::vector<char> &data) : GameSave(data.data(), static_cast<int>(data.size()))
{
    Collapse();
}

GameSave::GameSave(const char *data, int length) : GameSave()
{
    hasSourceData = true;
    // Null data or a length of zero or less leaves sourceData empty, which Read then rejects as
    // Corrupt.
    if (data && length > 0)
        sourceData.assign(data, data + length);
    try
    {
        ExpandSource();
    }
    catch (const ParseException &e)
    {
        std::cout << e.message << std::endl;
        throw;
    }
}

GameSave::GameSave(const GameSave &other)
    : blockWidth(other.blockWidth), blockHeight(other.blockHeight), fromNewerVersion(other.fromNewerVersion),
      hasAmbientHeat(other.hasAmbientHeat), particlesCount(other.particlesCount),
      waterEEnabled(other.waterEEnabled), legacyEnable(other.legacyEnable),
      gravityEnable(other.gravityEnable), aheatEnable(other.aheatEnable), paused(other.paused),
      gravityMode(other.gravityMode), airMode(other.airMode), edgeMode(other.edgeMode), signs(other.signs),
      palette(other.palette), authors(other.authors), expanded(other.expanded),
      hasSourceData(other.hasSourceData), sourceData(other.sourceData)
{
    // A collapsed save has no arrays to copy; its copy holds the source bytes and can expand by
    // itself.
    if (expanded)
        CopyArraysFrom(other);
}

GameSave::~GameSave() = default;

void GameSave::CopyArraysFrom(const GameSave &other)
{
    // AllocateData sets particlesCount to 0, so the count is held aside and put back.
    const int count = particlesCount;
    AllocateData(other.blockWidth, other.blockHeight);
    particlesCount = count;
    // All NPART records go over as raw bytes, so Particle must stay trivially copyable.
    if (other.particles)
        std::memcpy(static_cast<void *>(particles.get()), other.particles.get(), sizeof(Particle) * NPART);
    CopyMap(blockMap, other.blockMap, blockWidth, blockHeight);
    CopyMap(fanVelocityX, other.fanVelocityX, blockWidth, blockHeight);
    CopyMap(fanVelocityY, other.fanVelocityY, blockWidth, blockHeight);
    CopyMap(pressure, other.pressure, blockWidth, blockHeight);
    CopyMap(velocityX, other.velocityX, blockWidth, blockHeight);
    CopyMap(velocityY, other.velocityY, blockWidth, blockHeight);
    CopyMap(ambientHeat, other.ambientHeat, blockWidth, blockHeight);
}

void GameSave::Read(const char *data, int length)
{
    // The minimum of 16 bytes also keeps the magic comparisons and data[3] below in bounds.
    if (!data || length < 16)
        throw ParseException(ParseException::Corrupt, "No data");
    // The fourth byte is the version: "KVS1" is read, while "KVS2" is reported as NewerVersion
    // rather than Corrupt.
    if (std::memcmp(data, "KVS", 3) == 0)
    {
        if (data[3] != '1')
            throw ParseException(ParseException::NewerVersion, "Save format from newer version");
        ReadCurrent(data, length);
        return;
    }
    if (std::memcmp(data, "KVv", 3) == 0 || std::memcmp(data, "fuC", 3) == 0)
    {
        ReadLegacy(data, length);
        return;
    }
    std::cerr << "Got Magic number '" << EscapeUnprintable(std::string(data, 3)) << "'" << std::endl;
    throw ParseException(ParseException::Corrupt, "Invalid save format");
}

std::vector<char> GameSave::Serialise()
{
    int length = 0;
    // Takes over the new[] buffer, so that it is freed even if building the vector throws.
    std::unique_ptr<char[]> data(SerialiseCurrent(length));
    if (!data)
        return {};
    return std::vector<char>(data.get(), data.get() + length);
}

// Without source bytes the content could not be read back, so such a save stays expanded. Changes
// made while expanded are not written to sourceData here; the next Expand gives what the bytes
// hold.
void GameSave::Collapse()
{
    if (!expanded || !hasSourceData)
        return;
    expanded = false;
    FreeData();
    signs.clear();
}

void GameSave::Expand()
{
    if (!hasSourceData || expanded)
        return;
    // Taken before ExpandSource, which resets the options at once and may change other metadata
    // before it fails.
    Metadata before(*this);
    try
    {
        ExpandSource();
    }
    catch (...)
    {
        before.RestoreInto(*this);
        throw;
    }
}

void GameSave::ResetOptions()
{
    waterEEnabled = false;
    legacyEnable = false;
    gravityEnable = false;
    aheatEnable = false;
    paused = false;
    gravityMode = 0;
    airMode = 0;
    edgeMode = 0;
}

void GameSave::ExpandSource()
{
    ResetOptions();
    expanded = true;
    try
    {
        Read(sourceData.data(), static_cast<int>(sourceData.size()));
    }
    catch (...)
    {
        // The read may have failed at any point, so the arrays may be filled or not there yet;
        // freeing works for both. Sizes and other metadata stay changed here, and Expand puts them
        // back.
        FreeData();
        signs.clear();
        expanded = false;
        throw;
    }
}

// Replaces every array, so pointers into the earlier ones become invalid. Sizes are in cells: 3 by
// 2 gives each map 2 rows of 3 values, covering 12 by 8 pixels.
void GameSave::AllocateData(int newBlockWidth, int newBlockHeight)
{
    blockWidth = newBlockWidth;
    blockHeight = newBlockHeight;
    particlesCount = 0;
    // Not cleared: readers and writers touch only the first particlesCount records.
    particles.reset(new Particle[NPART]);
    blockMap = AllocateCellMap<unsigned char>(blockWidth, blockHeight);
    fanVelocityX = AllocateCellMap<float>(blockWidth, blockHeight);
    fanVelocityY = AllocateCellMap<float>(blockWidth, blockHeight);
    pressure = AllocateCellMap<float>(blockWidth, blockHeight);
    velocityX = AllocateCellMap<float>(blockWidth, blockHeight);
    velocityY = AllocateCellMap<float>(blockWidth, blockHeight);
    ambientHeat = AllocateCellMap<float>(blockWidth, blockHeight);
}

// Leaves the sizes and particlesCount alone, so a collapsed save can still report them.
void GameSave::FreeData()
{
    particles.reset();
    blockMap.reset();
    fanVelocityX.reset();
    fanVelocityY.reset();
    pressure.reset();
    velocityX.reset();
    velocityY.reset();
    ambientHeat.reset();
}
