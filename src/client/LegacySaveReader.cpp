// Reading the two legacy save formats, "fuC" (the older) and "KVv" (the newer): a 12-byte header and
// one bzip2 stream of byte planes (walls, fan velocities, a per-pixel type map, one plane per particle
// field, signs). Which planes exist depends on the format version; while reading, old wall numbers,
// element types and fields are converted to their current meaning. These formats are never written.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/BoundedDecompress.h"
#include "client/GameSave.h"
#include "client/OldVersionFixups.h"
#include "client/OldWallTypes.h"
#include "common/TextFormat.h"
#include "simulation/GameOfLife.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int HEADER_SIZE = 12;
constexpr int NEWEST_LEGACY_VERSION = 92;
constexpr std::uint32_t MAX_PAYLOAD = 209715200;
constexpr size_t MAX_SIGN_TEXT_BYTES = 254;
constexpr size_t MAX_SIGN_TEXT = 45;
// Types without an element record take the plain record's temperature.
constexpr float BASE_TEMPERATURE = 273.15f;

// The plane being read, by the line number the "Not enough data" message names for it.
enum class Plane
{
    FanX = 1358,
    FanY = 1366,
    Types = 1378,
    Velocities = 1413,
    LifeWide = 1430,
    LifeNarrow = 1441,
    Tmp = 1456,
    Tmp2 = 1486,
    DecorationAlpha = 1502,
    DecorationRed = 1520,
    DecorationGreen = 1538,
    DecorationBlue = 1556,
    Temperature = 1576,
    Ctype = 1618,
    SignHeader = 1755,
    SignText = 1766,
};

// The default temperature of every type number, from the element list, made once.
const std::array<float, PT_NUM> &DefaultTemperatures()
{
    static const std::array<float, PT_NUM> temperatures = []
    {
        std::array<float, PT_NUM> table;
        table.fill(BASE_TEMPERATURE);
        const std::vector<Element> elements = BuildElementList();
        for (size_t type = 0; type < elements.size() && type < table.size(); type++)
            table[type] = elements[type].Temperature;
        return table;
    }();
    return temperatures;
}

// The 24 type numbers the Game-of-Life rules had in old saves, and which of those rules have two states.
struct LegacyLifeTypes
{
    std::array<int, NGOL> ids{};
    std::array<bool, NGOL> twoStates{};

    LegacyLifeTypes()
    {
        int idCount = 0, ruleCount = 0;
        const std::unique_ptr<int[]> idTable(BuildGolIdTable(&idCount));
        const std::unique_ptr<int[][10]> rules(BuildGolRuleTable(&ruleCount));
        for (int k = 0; k < NGOL && k < idCount; k++)
        {
            ids[k] = idTable[k];
            twoStates[k] = k + 1 < ruleCount && rules[k + 1][GOL_STATES] == 2;
        }
    }

    // The rule index of an old life type number, or -1.
    int IndexOf(int type) const
    {
        const auto at = std::find(ids.begin(), ids.end(), type);
        return at == ids.end() ? -1 : int(at - ids.begin());
    }

    static const LegacyLifeTypes &Get()
    {
        static const LegacyLifeTypes table;
        return table;
    }
};

// Reads values from the decompressed payload, each checked to lie inside it.
class PayloadReader
{
public:
    // Reads from start on; the caller has checked that the payload holds start bytes.
    PayloadReader(const std::vector<char> &payload, size_t start)
        : data(reinterpret_cast<const unsigned char *>(payload.data())), size(payload.size()), position(start)
    {
    }

    size_t Remaining() const { return size - position; }
    const unsigned char *Here() const { return data + position; }

    void Need(size_t count, Plane plane) const
    {
        if (count > Remaining())
            throw ParseException(ParseException::Corrupt, "Not enough data at line " +
                                                              std::to_string(static_cast<int>(plane)) +
                                                              " in \"src/client/GameSave\"");
    }
    void Skip(size_t count, Plane plane)
    {
        Need(count, plane);
        position += count;
    }
    int Byte(Plane plane)
    {
        Need(1, plane);
        return data[position++];
    }
    // Two bytes, most significant first.
    int BigWord(Plane plane)
    {
        Need(2, plane);
        const int value = data[position] << 8 | data[position + 1];
        position += 2;
        return value;
    }
    // Two bytes, least significant first.
    int LittleWord(Plane plane)
    {
        Need(2, plane);
        const int value = data[position] | data[position + 1] << 8;
        position += 2;
        return value;
    }

private:
    const unsigned char *data;
    size_t size;
    size_t position;
};

// The current wall type of a stored wall byte.
int LegacyWallType(int stored, int version)
{
    if (!stored)
        return WL_ERASE;
    // The first eight wall numbers ran in the opposite order.
    int wall = stored <= 8 ? 9 - stored : stored;
    if (version >= 44)
        wall = TranslateOldWallType(wall);
    return wall < UI_WALLCOUNT ? wall : WL_ERASE;
}

// Cells that carry two fan velocity bytes.
bool IsFanCell(int stored, int version)
{
    return stored == 4 || (version >= 44 && stored == 127);
}

// Types whose ctype follows in the ctype plane.
bool HasCtypeByte(int type, int version)
{
    switch (type)
    {
    case PT_CLNE:
        return true;
    case PT_SPRK:
        return version >= 21;
    case PT_LAVA:
        return version >= 34;
    case PT_PCLN:
    case PT_PIPE:
        return version >= 43;
    case PT_BCLN:
        return version >= 44;
    case PT_LIFE:
        return version >= 51;
    case PT_PBCN:
        return version >= 52;
    case PT_WIRE:
        return version >= 55;
    case PT_STOR:
        return version >= 59;
    case PT_CONV:
        return version >= 60;
    }
    return false;
}

bool HasTmp2Byte(int type, int version)
{
    return type == PT_PBCN || (version >= 77 && type == PT_TRON);
}

// The rows of the current format's older-version conversions that apply to legacy saves too.
bool SharesOldVersionFixup(int type)
{
    switch (type)
    {
    case PT_DUST:
    case PT_FIRW:
    case PT_BOMB:
    case PT_STKM:
    case PT_STKM2:
    case PT_FIGH:
    case PT_FILT:
    case PT_QRTZ:
    case PT_PQRT:
    case PT_VINE:
    case PT_CONV:
        return true;
    }
    return false;
}

void SetStartValues(Particle &part)
{
    switch (part.type)
    {
    case PT_PHOT:
        part.ctype = 0x3FFFFFFF;
        break;
    case PT_COAL:
    case PT_FUSE:
        part.tmp = 50;
        break;
    case PT_BIZR:
    case PT_BIZRG:
    case PT_BIZRS:
        part.ctype = 0x47FFFF;
        break;
    }
}

// The options the flags byte carries in each version; false when the payload holds no temperature plane.
bool ApplyOptionFlags(GameSave &save, int flags, int version)
{
    if (version <= 33)
    {
        save.legacyEnable = true;
        return false;
    }
    if (version <= 43)
    {
        if (flags >= 2)
            return false;
        save.legacyEnable = flags == 1;
        return true;
    }
    save.legacyEnable = flags & 0x01;
    save.paused = flags & 0x02;
    if (version >= 46)
    {
        save.gravityMode = (flags >> 2) & 0x03;
        save.airMode = (flags >> 4) & 0x07;
    }
    if (version >= 49)
        save.gravityEnable = flags & 0x80;
    return true;
}

// The planes after the wall map, read into a save whose arrays are allocated.
class LegacyPlanes
{
public:
    LegacyPlanes(GameSave &save, const std::vector<char> &payload, int version, bool twoByteTemperatures,
                 bool temperaturePlane)
        : save(save), in(payload, size_t(save.blockWidth) * save.blockHeight),
          storedWalls(payload.begin(), payload.begin() + size_t(save.blockWidth) * save.blockHeight),
          version(version), twoByteTemperatures(twoByteTemperatures), temperaturePlane(temperaturePlane),
          lifeTypes(LegacyLifeTypes::Get())
    {
    }

    void Read()
    {
        ReadWalls();
        ReadFans();
        ReadTypes();
        ReadFields();
        ReadCtypesAndConvert();
        ReadSigns();
    }

private:
    GameSave &save;
    PayloadReader in;
    // The wall plane as stored: fan cells are told by their old numbers.
    const std::vector<unsigned char> storedWalls;
    const int version;
    const bool twoByteTemperatures;
    const bool temperaturePlane;
    const LegacyLifeTypes &lifeTypes;
    // The byte of the type map each particle entry came from, in entry order.
    std::vector<unsigned char> types;

    void ReadWalls()
    {
        const int width = save.blockWidth, height = save.blockHeight;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                save.blockMap[y][x] =
                    static_cast<unsigned char>(LegacyWallType(storedWalls[size_t(y) * width + x], version));
    }

    void ReadFans()
    {
        ReadFanPlane(save.fanVelocityX, Plane::FanX);
        ReadFanPlane(save.fanVelocityY, Plane::FanY);
    }

    void ReadFanPlane(CellMap<float> &velocity, Plane plane)
    {
        const int width = save.blockWidth;
        for (int y = 0; y < save.blockHeight; y++)
            for (int x = 0; x < width; x++)
                if (IsFanCell(storedWalls[size_t(y) * width + x], version))
                    velocity[y][x] = float(in.Byte(plane) - 127) / 64.0f;
    }

    void ReadTypes()
    {
        const int width = save.blockWidth * CELL, height = save.blockHeight * CELL;
        in.Need(size_t(width) * height, Plane::Types);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
            {
                const int type = in.Byte(Plane::Types);
                if (!type)
                    continue;
                Particle &part = save.particles[types.size()];
                part = Particle{};
                part.type = type;
                part.x = float(x);
                part.y = float(y);
                SetStartValues(part);
                types.push_back(static_cast<unsigned char>(type));
                save.particlesCount = int(types.size());
            }
    }

    // Calls read for every particle entry with it and its type byte.
    template <typename Read> void EachParticle(Read read)
    {
        for (size_t n = 0; n < types.size(); n++)
            read(save.particles[n], int(types[n]));
    }

    void ReadFields()
    {
        EachParticle(
            [&](Particle &part, int)
            {
                part.vx = float(in.Byte(Plane::Velocities) - 127) / 16.0f;
                part.vy = float(in.Byte(Plane::Velocities) - 127) / 16.0f;
            });
        EachParticle(
            [&](Particle &part, int)
            { part.life = version >= 44 ? in.BigWord(Plane::LifeWide) : in.Byte(Plane::LifeNarrow) * 4; });
        if (version >= 44)
            EachParticle([&](Particle &part, int type) { ReadTmp(part, type); });
        if (version >= 53)
            EachParticle(
                [&](Particle &part, int type)
                {
                    if (HasTmp2Byte(type, version))
                        part.tmp2 = in.Byte(Plane::Tmp2);
                });
        if (version >= 49)
        {
            const std::pair<Plane, int> channels[] = {{Plane::DecorationAlpha, 24},
                                                      {Plane::DecorationRed, 16},
                                                      {Plane::DecorationGreen, 8},
                                                      {Plane::DecorationBlue, 0}};
            for (const auto &channel : channels)
                EachParticle(
                    [&](Particle &part, int)
                    { part.dcolour |= static_cast<unsigned>(in.Byte(channel.first)) << channel.second; });
        }
        EachParticle([&](Particle &part, int type) { part.temp = ReadTemperature(type); });
    }

    void ReadTmp(Particle &part, int type)
    {
        const int value = in.BigWord(Plane::Tmp);
        part.tmp = value;
        // Two-state life types of these versions stored their live state as 0.
        if (version <= 52 && value == 0)
        {
            const int rule = lifeTypes.IndexOf(type);
            if (rule >= 0 && lifeTypes.twoStates[rule])
                part.tmp = 1;
        }
        if ((version == 51 || version == 52) && type == PT_PBCN)
        {
            part.tmp2 = value;
            part.tmp = 0;
        }
    }

    float ReadTemperature(int type)
    {
        if (!temperaturePlane)
            return DefaultTemperatures()[type];
        if (version <= 41)
            return float(in.Byte(Plane::Temperature) * 14);
        if (!twoByteTemperatures)
            return float(in.Byte(Plane::Temperature) * 39);
        const float temperature = float(in.BigWord(Plane::Temperature));
        return type == PT_PUMP ? temperature + 0.15f : temperature;
    }

    void ReadCtypesAndConvert()
    {
        EachParticle(
            [&](Particle &part, int type)
            {
                if (HasCtypeByte(type, version))
                    part.ctype = in.Byte(Plane::Ctype);
                Convert(part, type);
            });
    }

    void Convert(Particle &part, int type)
    {
        if (type == PT_PHOT && version <= 89)
            part.flags |= FLAG_PHOTDECO;
        if (type == PT_SPNG && version <= 78 && (part.vx != 0.0f || part.vy != 0.0f))
            part.flags |= FLAG_PHOTDECO;
        if (version <= 47 && (type == 147 || (type == 127 && part.life == 0)))
        {
            part.type = PT_DMND;
            part.dcolour = 0xFF000000;
        }
        const int rule = lifeTypes.IndexOf(type);
        if (version <= 50 && rule >= 0)
        {
            // One life type with its rule in ctype.
            part.type = PT_LIFE;
            part.ctype = rule;
        }
        else
        {
            const int clonedRule = lifeTypes.IndexOf(part.ctype);
            if (version <= 51 && (type == PT_CLNE || type == PT_PCLN || type == PT_BCLN) && clonedRule >= 0)
            {
                part.ctype = PT_LIFE;
                part.tmp = clonedRule;
            }
            if (type == PT_LCRY)
                ConvertLiquidCrystal(part);
        }
        if (SharesOldVersionFixup(part.type))
            ApplyOldVersionFixups(part, version);
    }

    void ConvertLiquidCrystal(Particle &part)
    {
        if (version >= 67)
        {
            part.tmp2 = part.life;
            return;
        }
        if (part.life >= 10)
        {
            part.life = 10;
            part.tmp2 = 10;
            part.tmp = 3;
        }
        else if (part.life <= 0)
            part.life = part.tmp2 = part.tmp = 0;
        else
            part.tmp = 1;
    }

    void ReadSigns()
    {
        if (!in.Remaining())
            return;
        const int count = in.Byte(Plane::SignHeader);
        if (!count)
            return;
        in.Need(6, Plane::SignHeader);
        std::vector<Sign> signs;
        for (int n = 0; n < count; n++)
        {
            const int x = in.LittleWord(Plane::SignHeader);
            const int y = in.LittleWord(Plane::SignHeader);
            const int justification = in.Byte(Plane::SignHeader);
            const size_t length = size_t(in.Byte(Plane::SignHeader));
            in.Need(length, Plane::SignText);
            const unsigned char *text = in.Here();
            const size_t kept = std::find(text, text + std::min(length, MAX_SIGN_TEXT_BYTES), 0) - text;
            std::string shown(reinterpret_cast<const char *>(text), kept);
            in.Skip(length, Plane::SignText);
            CleanText(shown, true, true, true, false);
            if (shown.size() > MAX_SIGN_TEXT)
                shown.resize(MAX_SIGN_TEXT);
            if (signs.size() < size_t(MAX_SIGNS))
                signs.emplace_back(shown, x, y, justification);
        }
        save.signs.insert(save.signs.end(), signs.begin(), signs.end());
    }
};
} // namespace

void GameSave::ReadLegacy(const char *data, int length)
{
    // Read passes at least 16 bytes; a direct call with fewer has no header to read.
    if (!data || length < 16)
        throw ParseException(ParseException::Corrupt, "No data");
    const auto *header = reinterpret_cast<const unsigned char *>(data);
    const bool twoByteTemperatures = header[0] == 'K'; // "KVv"; "fuC" keeps one byte
    const int flags = header[3];
    const int version = header[4];
    const int cellSize = header[5];
    const int width = header[6];
    const int height = header[7];
    const std::uint32_t declared = std::uint32_t(header[8]) | std::uint32_t(header[9]) << 8 |
                                   std::uint32_t(header[10]) << 16 | std::uint32_t(header[11]) << 24;

    if (version > NEWEST_LEGACY_VERSION)
        throw ParseException(ParseException::NewerVersion, "Save from newer version");
    const bool temperaturePlane = ApplyOptionFlags(*this, flags, version);
    if (cellSize != CELL || height > YCELLS)
        throw ParseException(ParseException::OutOfRange, "Save too large");
    if (declared == 0 || declared > MAX_PAYLOAD)
        throw ParseException(ParseException::OutOfRange, "Save data too large");

    AllocateData(width, height);
    // The buffer grows with the output, never beyond the declared length, so a small file
    // declaring a large payload costs only what it decompresses to.
    std::vector<char> payload;
    int status = 0;
    switch (DecompressBounded(data + HEADER_SIZE, size_t(length - HEADER_SIZE), declared, payload, &status))
    {
    case DecompressResult::Ok:
        break;
    case DecompressResult::OutOfMemory:
        throw ParseException(ParseException::Corrupt, "Cannot allocate memory");
    case DecompressResult::Failed:
        throw ParseException(ParseException::Corrupt, "Cannot decompress: " + std::to_string(status));
    }
    if (payload.size() < size_t(width) * height)
        throw ParseException(ParseException::Corrupt, "Save data corrupt (missing data)");

    LegacyPlanes(*this, payload, version, twoByteTemperatures, temperaturePlane).Read();
}
