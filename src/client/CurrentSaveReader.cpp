// Reading the current save format: the 12-byte header, the bzip2 stream, the BSON document with its
// options, maps, palette, signs and author history. Every size read from the save is checked before
// anything is allocated or indexed by it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <span>
#include <string>

#include "client/BoundedDecompress.h"
#include "client/GameSave.h"
#include "client/OldWallTypes.h"
#include "client/ParticleEncoding.h"
#include "client/SaveFormatVersion.h"
#include "client/SaveValueEncoding.h"
#include "common/TextFormat.h"
#include "simulation/SimulationConfig.h"

namespace
{
using Bytes = std::span<const unsigned char>;

// Counted after cleaning, when each character is one byte, so cutting at this length cannot split
// a character.
constexpr int MAX_SIGN_TEXT = 45;
// A palette names each type number once; a save written by this program never holds more entries.
constexpr size_t MAX_PALETTE_ENTRIES = PT_NUM;

// The binary fields and signs met while walking the document, used once the walk is over.
struct DocumentFields
{
    // Views into the decompressed document, not copies, so they are valid only while that buffer
    // lives. An empty view means the field was absent or refused, and the matching step in
    // ReadCurrent is then skipped.
    Bytes parts, partsPos, wallMap, fanMap, pressMap, vxMap, vyMap, ambientMap, soapLinks;
    // Held here rather than put straight into the save; ReadCurrent moves them over once the cell
    // maps and particles are decoded.
    std::vector<Sign> signs;
};

// Marked as not returning so that callers can end a branch with it and need no value or return
// afterwards.
[[noreturn]] void FailCorrupt()
{
    throw ParseException(ParseException::Corrupt, "Save data corrupt");
}

// A wrong type is only reported: the caller drops the element and reading goes on, whereas
// malformed BSON ends the load through HandleBsonError.
void WrongType(const char *key)
{
    std::fprintf(stderr, "Wrong type for %s\n", key);
}

bool KeyIs(const bson_iter_t &element, const char *key)
{
    return std::strcmp(bson_iter_key(&element), key) == 0;
}

// Places child before the first member of an array or document; bson_iter_next must be called
// before child is read. Callers check the element's type first, so a failure here means damaged
// data.
void Recurse(const bson_iter_t &element, bson_iter_t &child)
{
    if (!bson_iter_recurse(&element, &child))
        GameSave::HandleBsonError();
}

// A walk that stopped on malformed data rather than at the end of its document.
void CheckWalkEnded(const bson_iter_t &iter)
{
    // bson_iter_next returns false both at the end and on damage, and only the error offset tells
    // them apart. Without this check after each loop, a truncated document would pass as a short
    // one.
    if (iter.err_off)
        GameSave::HandleBsonError();
}

// Sign texts keep printable ASCII only, without colour escapes, newlines made spaces.
std::string CleanSignText(std::string text) { return CleanText(text, true, true, true, false); }

// Leaves the field as it was when the key differs or CheckBsonFieldBinary refuses the value. If a
// key occurs twice, the last acceptable value wins.
void ReadBinary(const bson_iter_t &element, const char *key, Bytes &field)
{
    const unsigned char *data = nullptr;
    unsigned length = 0;
    GameSave::CheckBsonFieldBinary(element, key, &data, &length);
    if (data)
        field = Bytes(data, length);
}

// Properties may come in any order, and a repeated one overwrites the earlier value. A known
// property with the wrong type falls through to the "Unknown sign property" message and keeps its
// default.
void ReadSign(const bson_iter_t &signElement, std::vector<Sign> &signs)
{
    bson_iter_t member;
    Recurse(signElement, member);
    Sign sign;
    while (bson_iter_next(&member))
    {
        if (KeyIs(member, "text") && BSON_ITER_HOLDS_UTF8(&member))
        {
            // The length is not asked for, so the text is taken as a C string and ends at its
            // first NUL.
            sign.text = CleanSignText(bson_iter_utf8(&member, nullptr));
            if (sign.text.size() > MAX_SIGN_TEXT)
                sign.text.resize(MAX_SIGN_TEXT);
        }
        else if (KeyIs(member, "justification") && BSON_ITER_HOLDS_INT32(&member))
            sign.justification = bson_iter_int32(&member);
        else if (KeyIs(member, "x") && BSON_ITER_HOLDS_INT32(&member))
            sign.x = bson_iter_int32(&member);
        else if (KeyIs(member, "y") && BSON_ITER_HOLDS_INT32(&member))
            sign.y = bson_iter_int32(&member);
        else
            std::fprintf(stderr, "Unknown sign property %s\n", bson_iter_key(&member));
    }
    CheckWalkEnded(member);
    // Signs beyond the limit are read for their diagnostics but not kept.
    if (signs.size() < static_cast<size_t>(MAX_SIGNS))
        signs.push_back(sign);
}

// Appends to the list, so a document with two "signs" arrays yields the signs of both, up to the
// limit in ReadSign.
void ReadSigns(const bson_iter_t &element, std::vector<Sign> &signs)
{
    if (!BSON_ITER_HOLDS_ARRAY(&element))
    {
        WrongType("signs");
        return;
    }
    bson_iter_t member;
    Recurse(element, member);
    while (bson_iter_next(&member))
    {
        // The writer gives every entry of this array the key "sign" instead of an index; entries
        // with other keys are passed over silently.
        if (!KeyIs(member, "sign"))
            continue;
        if (BSON_ITER_HOLDS_DOCUMENT(&member))
            ReadSign(member, signs);
        else
            WrongType("sign");
    }
    CheckWalkEnded(member);
}

// Each entry's key is the element identifier and its value the type number. Clearing first means a
// later palette replaces an earlier one, and a value that is not an array leaves the palette
// empty.
void ReadPalette(const bson_iter_t &element, GameSave &save)
{
    save.palette.clear();
    if (!BSON_ITER_HOLDS_ARRAY(&element))
        return;
    bson_iter_t member;
    Recurse(element, member);
    // Entries past the limit are dropped, but the walk continues so that CheckWalkEnded still sees
    // damage further on.
    while (bson_iter_next(&member))
        if (BSON_ITER_HOLDS_INT32(&member) && save.palette.size() < MAX_PALETTE_ENTRIES)
            save.palette.emplace_back(bson_iter_key(&member), bson_iter_int32(&member));
    CheckWalkEnded(member);
}

void CheckMinimumVersion(const bson_iter_t &element)
{
    if (!BSON_ITER_HOLDS_DOCUMENT(&element))
    {
        WrongType("minimumVersion");
        return;
    }
    // Starting from the largest int makes a missing or non-integer part count as too new. Without
    // "major" the save is refused; without "minor" it is refused only when major equals
    // SAVE_VERSION.
    int major = std::numeric_limits<int>::max();
    int minor = std::numeric_limits<int>::max();
    bson_iter_t member;
    Recurse(element, member);
    while (bson_iter_next(&member))
    {
        if (!BSON_ITER_HOLDS_INT32(&member))
            continue;
        if (KeyIs(member, "major"))
            major = bson_iter_int32(&member);
        else if (KeyIs(member, "minor"))
            minor = bson_iter_int32(&member);
        else
            WrongType("minimumVersion");
    }
    CheckWalkEnded(member);
    // The minor number matters only when the majors are equal. For a program at version 90.2, a
    // save asking for 90.3 or 91.0 is refused, while one asking for 89.7 is read.
    if (major > SAVE_VERSION || (major == SAVE_VERSION && minor > MINOR_VERSION))
        throw ParseException(ParseException::NewerVersion, "Save from a newer version: Requires version " +
                                                               std::to_string(major) + "." +
                                                               std::to_string(minor));
}

// Starts from a fresh JSON object, so history already held by the save is replaced rather than
// merged. Exceptions from the JSON layer are caught in ReadDocument.
void ReadAuthors(bson_iter_t &element, GameSave &save)
{
    if (!BSON_ITER_HOLDS_DOCUMENT(&element))
    {
        WrongType("authors");
        return;
    }
    save.authors = Json::Value(Json::objectValue);
    GameSave::BsonToJson(&element, save.authors, 0);
}

// Each Check helper compares the key itself and does nothing on a mismatch, so one element can
// pass through the whole list. Options go straight into the save, while maps and particles are
// only noted because the width they need is not settled yet. Elements may therefore come in any
// order, and keys without a reader here, such as "origin", are ignored.
void ReadElement(bson_iter_t &element, GameSave &save, DocumentFields &fields)
{
    ReadBinary(element, "parts", fields.parts);
    ReadBinary(element, "partsPos", fields.partsPos);
    ReadBinary(element, "wallMap", fields.wallMap);
    ReadBinary(element, "pressMap", fields.pressMap);
    ReadBinary(element, "vxMap", fields.vxMap);
    ReadBinary(element, "vyMap", fields.vyMap);
    ReadBinary(element, "ambientMap", fields.ambientMap);
    ReadBinary(element, "fanMap", fields.fanMap);
    ReadBinary(element, "soapLinks", fields.soapLinks);
    GameSave::CheckBsonFieldBool(element, "legacyEnable", &save.legacyEnable);
    GameSave::CheckBsonFieldBool(element, "gravityEnable", &save.gravityEnable);
    GameSave::CheckBsonFieldBool(element, "aheat_enable", &save.aheatEnable);
    GameSave::CheckBsonFieldBool(element, "waterEEnabled", &save.waterEEnabled);
    GameSave::CheckBsonFieldBool(element, "paused", &save.paused);
    GameSave::CheckBsonFieldInt(element, "gravityMode", &save.gravityMode);
    GameSave::CheckBsonFieldInt(element, "airMode", &save.airMode);
    GameSave::CheckBsonFieldInt(element, "edgeMode", &save.edgeMode);
    if (KeyIs(element, "signs"))
        ReadSigns(element, fields.signs);
    else if (KeyIs(element, "palette"))
        ReadPalette(element, save);
    else if (KeyIs(element, "minimumVersion"))
        CheckMinimumVersion(element);
    else if (KeyIs(element, "authors"))
        ReadAuthors(element, save);
}

// Walks the top-level elements; failures of the BSON and JSON layers become ParseExceptions.
void ReadDocument(const std::vector<char> &document, GameSave &save, DocumentFields &fields)
{
    try
    {
        bson_iter_t element;
        // Refuses a buffer whose size disagrees with the BSON length prefix at its start, an empty
        // buffer included.
        if (!bson_iter_init_from_data(&element, reinterpret_cast<const uint8_t *>(document.data()),
                                      document.size()))
            GameSave::HandleBsonError();
        while (bson_iter_next(&element))
            ReadElement(element, save, fields);
        CheckWalkEnded(element);
    }
    catch (const ParseException &)
    {
        // Must come first so that a reason already chosen, such as a newer version, reaches the
        // caller unchanged instead of being turned into a general corruption error.
        throw;
    }
    catch (const std::bad_alloc &)
    {
        // std::bad_alloc derives from std::exception, so this handler has to stand before the
        // general one to keep its own message.
        throw ParseException(ParseException::OutOfMemory, "Unable to allocate memory");
    }
    catch (const std::exception &)
    {
        FailCorrupt();
    }
}

// The header holds the width in cells as one byte, which a save as wide as the whole simulation
// (up to 400 cells) does not fit. The particle position field always holds exactly one count per
// pixel, so its length tells such a width from the byte's own value.
int BlockWidthOf(int widthByte, int blockHeight, Bytes partsPos)
{
    // The writer stores only the low byte of the width: 400 is kept as 144, and 144 + 256 gives
    // 400 again. With CELL at 4 and a height of 10 cells, a width of 400 needs 1600 * 40 * 3 =
    // 192000 position bytes, while 144 needs 69120, so the two cannot be confused. A missing
    // position field leaves the byte's own value.
    const int wider = widthByte + 256;
    if (wider <= XCELLS && blockHeight > 0 &&
        partsPos.size() == static_cast<size_t>(wider) * CELL * blockHeight * CELL * 3)
        return wider;
    return widthByte;
}

// The wall map is stored by rows, but the loop goes by columns because the fan list has no
// positions: its pairs belong to the FAN cells in column order. Swapping the loops would give
// velocities to the wrong cells.
void ReadWalls(GameSave &save, Bytes walls, Bytes fans)
{
    const int w = save.blockWidth, h = save.blockHeight;
    if (walls.size() < static_cast<size_t>(w) * h)
    {
        std::cerr << "Not enough wall data" << std::endl;
        FailCorrupt();
    }
    size_t fanAt = 0;
    bool fansShort = false;
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
        {
            // Row order: with a width of 10, the cell at x 3, y 2 is byte 23.
            const int stored = walls[static_cast<size_t>(y) * w + x];
            if (!stored)
                continue;
            // Old wall numbers are translated before the FAN test, so a cell that becomes FAN by
            // translation takes its pair from the list too.
            int wall = TranslateOldWallType(stored);
            if (wall == WL_FAN && !fans.empty())
            {
                // fanAt moves on by two only after this test, so it never passes the end and the
                // subtraction cannot wrap. A single byte left over is not used.
                if (fans.size() - fanAt >= 2)
                {
                    save.fanVelocityX[y][x] = DecodeFanVelocity(fans[fanAt++]);
                    save.fanVelocityY[y][x] = DecodeFanVelocity(fans[fanAt++]);
                }
                else if (!fansShort)
                {
                    // The remaining FAN cells keep no velocity.
                    std::cerr << "Not enough fan data" << std::endl;
                    fansShort = true;
                }
            }
            // Numbers beyond the known walls become WL_ERASE, so blockMap holds no wall number
            // outside the range.
            if (wall >= UI_WALLCOUNT)
                wall = WL_ERASE;
            save.blockMap[y][x] = static_cast<unsigned char>(wall);
        }
}

template <typename Decode>
void ReadAirMap(CellMap<float> &map, int w, int h, Bytes field, const char *shortMessage, Decode decode)
{
    // Two bytes are needed for each cell. Checking the whole size once lets the loop index without
    // further tests; extra bytes are ignored.
    if (field.size() < static_cast<size_t>(w) * h * 2)
    {
        std::cerr << shortMessage << std::endl;
        FailCorrupt();
    }
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
        {
            // Column order, unlike the wall map. With a height of 5, the cell at x 3, y 2 starts
            // at byte (3 * 5 + 2) * 2 = 34. The low byte comes first, so 0x34 0x12 is 0x1234.
            const size_t at = (static_cast<size_t>(x) * h + y) * 2;
            map[y][x] = decode(static_cast<std::uint16_t>(field[at] | field[at + 1] << 8));
        }
}
} // namespace

void GameSave::HandleBsonError()
{
    throw ParseException(ParseException::Corrupt, "BSON error when parsing save");
}

// Accepts only a non-empty binary of the user subtype, the one the writer uses. Otherwise data and
// length stay untouched, so callers must preset them. The bytes handed out belong to the document.
void GameSave::CheckBsonFieldBinary(const bson_iter_t &element, const char *key, const unsigned char **data,
                                    unsigned *length)
{
    if (!KeyIs(element, key))
        return;
    bson_subtype_t subtype = BSON_SUBTYPE_BINARY;
    std::uint32_t size = 0;
    const std::uint8_t *bytes = nullptr;
    const bool binary = BSON_ITER_HOLDS_BINARY(&element);
    // Called only after the type is confirmed; the defaults above then serve the diagnostic when
    // the element is not binary.
    if (binary)
        bson_iter_binary(&element, &subtype, &size, &bytes);
    if (binary && subtype == BSON_SUBTYPE_USER && size > 0)
    {
        *data = bytes;
        *length = size;
        return;
    }
    // Prints type, subtype and size, each followed by the result of its test. A string stored
    // under "parts" gives 2[0] 0[0] 0[0].
    std::fprintf(stderr, "Invalid datatype for %s: %d[%d] %d[%d] %d[%d]\n", key, bson_iter_type(&element),
                 binary, subtype, subtype == BSON_SUBTYPE_USER, static_cast<int>(size), size > 0);
}

void GameSave::CheckBsonFieldBool(const bson_iter_t &element, const char *key, bool *value)
{
    if (!KeyIs(element, key))
        return;
    if (BSON_ITER_HOLDS_BOOL(&element))
        *value = bson_iter_bool(&element);
    else
        WrongType(key);
}

// Takes 32-bit integers only. A 64-bit integer or a double is reported and the option keeps its
// value.
void GameSave::CheckBsonFieldInt(const bson_iter_t &element, const char *key, int *value)
{
    if (!KeyIs(element, key))
        return;
    if (BSON_ITER_HOLDS_INT32(&element))
        *value = bson_iter_int32(&element);
    else
        WrongType(key);
}

// Reads header bytes up to index 11 without consulting length, so the caller must pass at least 12
// bytes.
void GameSave::ReadCurrent(const char *data, int length)
{
    const auto *header = reinterpret_cast<const unsigned char *>(data);
    const int savedVersion = header[4];
    // A newer format number alone only sets the flag; refusing the save is left to
    // CheckMinimumVersion, which looks at what the document asks for.
    if (savedVersion > SAVE_VERSION)
        fromNewerVersion = true;
    if (header[5] > CELL)
        throw ParseException(ParseException::OutOfRange, "Incorrect CELL size");
    if (header[7] > YCELLS)
        throw ParseException(ParseException::OutOfRange, "Save too large");
    // The size of the uncompressed document, low byte first: 00 10 00 00 is 4096. The top byte is
    // widened before the shift because shifting it as an int could reach the sign bit.
    const std::uint32_t declared =
        header[8] | header[9] << 8 | header[10] << 16 | std::uint32_t(header[11]) << 24;
    if (declared > MAX_SAVE_DOCUMENT_SIZE)
        throw ParseException(ParseException::OutOfRange, "Save data too large, refusing");

    // Must outlive fields, whose views point into it, and must not be resized once ReadDocument
    // has run.
    std::vector<char> document;
    switch (DecompressBounded(data + 12, length - 12, declared, document))
    {
    case DecompressResult::Ok:
        break;
    case DecompressResult::OutOfMemory:
        throw ParseException(ParseException::OutOfMemory, "Unable to allocate memory");
    case DecompressResult::Failed:
        throw ParseException(ParseException::Corrupt, "Unable to decompress");
    }

    DocumentFields fields;
    ReadDocument(document, *this, fields);

    // Can only happen after the walk, since the true width depends on the length of partsPos. It
    // must also precede the map readers, which write into the cell maps at these dimensions.
    AllocateData(BlockWidthOf(header[6], header[7], fields.partsPos), header[7]);
    const int w = blockWidth, h = blockHeight;
    if (!fields.wallMap.empty())
        ReadWalls(*this, fields.wallMap, fields.fanMap);
    if (!fields.pressMap.empty())
        ReadAirMap(pressure, w, h, fields.pressMap, "Not enough pressure data", DecodeAirValue);
    if (!fields.vxMap.empty())
        ReadAirMap(velocityX, w, h, fields.vxMap, "Not enough vx data", DecodeAirValue);
    if (!fields.vyMap.empty())
        ReadAirMap(velocityY, w, h, fields.vyMap, "Not enough vy data", DecodeAirValue);
    if (!fields.ambientMap.empty())
    {
        ReadAirMap(ambientHeat, w, h, fields.ambientMap, "Not enough ambient data", DecodeAmbientHeat);
        // Set only when the map was present, so later code can tell stored ambient heat from none.
        hasAmbientHeat = true;
    }
    // Both are needed: partsPos says how many particles each pixel has, and parts holds their
    // records.
    if (!fields.parts.empty() && !fields.partsPos.empty())
        DecodeParticles(*this, fields.parts, fields.partsPos, fields.soapLinks, savedVersion);
    for (const Sign &sign : fields.signs)
        if (signs.size() < static_cast<size_t>(MAX_SIGNS))
            signs.push_back(sign);
}
