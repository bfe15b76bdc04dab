// Helpers for save-format tests: a hand-written BSON encoder (independent of the library the
// program uses), save files around a document, and views into what the writer produced.
#pragma once

#include <bson/bson.h>
#include <bzlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameSave.h"

namespace savetest
{
using Bytes = std::vector<unsigned char>;

// Builds a BSON document byte by byte, each element with the key the caller chooses.
class Doc
{
public:
    // Each adder returns the document itself, so calls can be chained, and elements stand in call
    // order. Nothing rejects a repeated key or a wrong type, which lets tests build malformed
    // saves. A negative value is written in two's complement: -1 gives four FF bytes.
    Doc &Int32(const std::string &key, int32_t value)
    {
        Head(0x10, key);
        PutLE(static_cast<uint32_t>(value), 4);
        return *this;
    }
    Doc &Int64(const std::string &key, int64_t value)
    {
        Head(0x12, key);
        PutLE(static_cast<uint64_t>(value), 8);
        return *this;
    }
    Doc &Bool(const std::string &key, bool value)
    {
        Head(0x08, key);
        body.push_back(value ? 1 : 0);
        return *this;
    }
    Doc &Double(const std::string &key, double value)
    {
        Head(0x01, key);
        uint64_t bits;
        // Copies the bit pattern of the double, since a cast would convert the number to an
        // integer.
        std::memcpy(&bits, &value, 8);
        PutLE(bits, 8);
        return *this;
    }
    Doc &String(const std::string &key, const std::string &value)
    {
        Head(0x02, key);
        // The stored length counts the closing zero byte: "abc" is written with length 4.
        PutLE(value.size() + 1, 4);
        body.insert(body.end(), value.begin(), value.end());
        body.push_back(0);
        return *this;
    }
    // The length covers the data only, not the subtype byte that follows it. The default subtype
    // is the user-defined one, the same that BinaryOf expects in written saves.
    Doc &Binary(const std::string &key, const Bytes &data, unsigned char subtype = 0x80)
    {
        Head(0x05, key);
        PutLE(data.size(), 4);
        body.push_back(subtype);
        body.insert(body.end(), data.begin(), data.end());
        return *this;
    }
    Doc &Document(const std::string &key, const Doc &child) { return Nested(0x03, key, child); }
    // An array differs from a document only in its type byte, so the caller supplies the index
    // keys "0", "1" and so on.
    Doc &Array(const std::string &key, const Doc &child) { return Nested(0x04, key, child); }

    // The total length includes its own four bytes and the closing zero, hence the 5: an empty
    // document is 05 00 00 00 00. The body is left as it was, so more elements can be added and
    // the document built again.
    Bytes Build() const
    {
        Bytes out;
        const uint32_t size = static_cast<uint32_t>(body.size() + 5);
        for (int i = 0; i < 4; i++)
            out.push_back((size >> (8 * i)) & 0xFF);
        out.insert(out.end(), body.begin(), body.end());
        out.push_back(0);
        return out;
    }

private:
    void Head(unsigned char type, const std::string &key)
    {
        body.push_back(type);
        body.insert(body.end(), key.begin(), key.end());
        body.push_back(0);
    }
    // Lowest byte first whatever the host's byte order: 0x0102 in four bytes gives 02 01 00 00.
    void PutLE(uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; i++)
            body.push_back((value >> (8 * i)) & 0xFF);
    }
    Doc &Nested(unsigned char type, const std::string &key, const Doc &child)
    {
        Head(type, key);
        // The child is built into bytes now, so later changes to it do not reach this document.
        const Bytes built = child.Build();
        body.insert(body.end(), built.begin(), built.end());
        return *this;
    }
    Bytes body;
};

inline Bytes Compress(const Bytes &data)
{
    // Passed in as the capacity and set by bzip2 to the length written. Tiny input can grow when
    // compressed, so the room is well above the input size.
    unsigned room = static_cast<unsigned>(data.size() * 2 + 600);
    Bytes out(room);
    const int status =
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(out.data()), &room,
                                 const_cast<char *>(reinterpret_cast<const char *>(data.data())),
                                 static_cast<unsigned>(data.size()), 9, 0, 0);
    EXPECT_EQ(status, BZ_OK);
    out.resize(room);
    return out;
}

// The version, cell size, width and height each take one byte in the file, so a value above 255 is
// cut to its low byte: 256 is written as 0.
struct Header
{
    int version = 92;
    int cellSize = 4;
    int width = 1;
    int height = 1;
    int64_t declaredSize = -1; // -1: the document's real size
};

// A save file: header, then the compressed document.
inline Bytes SaveFile(const Bytes &document, Header header = {})
{
    Bytes file = {'K',
                  'V',
                  'S',
                  '1',
                  static_cast<unsigned char>(header.version),
                  static_cast<unsigned char>(header.cellSize),
                  static_cast<unsigned char>(header.width),
                  static_cast<unsigned char>(header.height)};
    // Only a negative value selects the real size. Zero is written as given, so a test can declare
    // a size that does not match the document.
    const uint32_t declared = header.declaredSize < 0 ? static_cast<uint32_t>(document.size())
                                                      : static_cast<uint32_t>(header.declaredSize);
    for (int i = 0; i < 4; i++)
        file.push_back((declared >> (8 * i)) & 0xFF);
    const Bytes compressed = Compress(document);
    file.insert(file.end(), compressed.begin(), compressed.end());
    return file;
}

inline Bytes Decompress(const Bytes &file)
{
    EXPECT_GE(file.size(), 12u);
    // The size is little-endian at offset 8. The top byte is widened to unsigned before the shift,
    // as 128 or more shifted by 24 would not fit a signed int.
    unsigned size = file[8] | file[9] << 8 | file[10] << 16 | uint32_t(file[11]) << 24;
    // The spare byte keeps the buffer non-empty for a declared size of 0. The result is then cut
    // to the length bzip2 reports, not to the declared one.
    Bytes out(size + 1);
    unsigned room = size + 1;
    const int status =
        BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(out.data()), &room,
                                   const_cast<char *>(reinterpret_cast<const char *>(file.data() + 12)),
                                   static_cast<unsigned>(file.size() - 12), 0, 0);
    EXPECT_EQ(status, BZ_OK);
    out.resize(room);
    return out;
}

inline Bytes Serialise(GameSave &save)
{
    const std::vector<char> data = save.Serialise();
    EXPECT_FALSE(data.empty());
    return Bytes(data.begin(), data.end());
}

// The top-level elements of a written save, by key, and their order.
struct WrittenDocument
{
    // Iterators from Find point into these bytes, so they must not be used after this object is
    // gone.
    Bytes raw;
    std::vector<std::string> keys;

    explicit WrittenDocument(const Bytes &file) : raw(Decompress(file))
    {
        bson_iter_t iter;
        EXPECT_TRUE(bson_iter_init_from_data(&iter, raw.data(), raw.size()));
        while (bson_iter_next(&iter))
            keys.push_back(bson_iter_key(&iter));
    }

    bool Has(const std::string &key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

    // Searches from the start on every call, so lookups do not depend on the order of the keys. A
    // missing key fails the test and names the key.
    bson_iter_t Find(const std::string &key) const
    {
        bson_iter_t iter;
        EXPECT_TRUE(bson_iter_init_from_data(&iter, raw.data(), raw.size()));
        EXPECT_TRUE(bson_iter_find(&iter, key.c_str())) << key;
        return iter;
    }

    Bytes BinaryOf(const std::string &key) const
    {
        bson_iter_t iter = Find(key);
        uint32_t length = 0;
        const uint8_t *data = nullptr;
        bson_subtype_t subtype;
        bson_iter_binary(&iter, &subtype, &length, &data);
        EXPECT_EQ(subtype, BSON_SUBTYPE_USER) << key;
        // Returns a copy, which stays valid after the WrittenDocument is gone.
        return Bytes(data, data + length);
    }

    // Keys and, for int32 members, values of an embedded document or array.
    std::vector<std::pair<std::string, int>> MembersOf(const std::string &key) const
    {
        bson_iter_t iter = Find(key), child;
        std::vector<std::pair<std::string, int>> members;
        EXPECT_TRUE(bson_iter_recurse(&iter, &child));
        // Members keep their written order. One that is not an int32 is listed with the value -1.
        while (bson_iter_next(&child))
            members.emplace_back(bson_iter_key(&child),
                                 BSON_ITER_HOLDS_INT32(&child) ? bson_iter_int32(&child) : -1);
        return members;
    }
};

// The ParseException a read throws; fails the test when it throws nothing or something else.
inline ParseException ReadFailure(const Bytes &file)
{
    // Handlers are tried in order, so the specific one stands before the general one. When the
    // read does not fail as expected, the failure is recorded and an empty exception is returned,
    // so that the caller can carry on.
    try
    {
        GameSave save(file);
    }
    catch (const ParseException &e)
    {
        return e;
    }
    catch (const std::exception &e)
    {
        ADD_FAILURE() << "not a ParseException: " << e.what();
        return ParseException(0, "");
    }
    ADD_FAILURE() << "read did not fail";
    return ParseException(0, "");
}

// Goes through the constructor taking a pointer and a length, while ReadFailure uses the one
// taking the byte vector.
inline std::unique_ptr<GameSave> ReadExpanded(const Bytes &file)
{
    return std::make_unique<GameSave>(reinterpret_cast<const char *>(file.data()),
                                      static_cast<int>(file.size()));
}

// The result is a separate object built only from the written bytes, so whatever the writer leaves
// out is missing from it.
inline std::unique_ptr<GameSave> RoundTrip(GameSave &save)
{
    return ReadExpanded(Serialise(save));
}

inline Particle MakeParticle(int type, float x, float y, float temp = 294.15f)
{
    // The braces give the fields not set below a defined value instead of leftover memory.
    Particle p{};
    p.type = type;
    p.x = x;
    p.y = y;
    p.temp = temp;
    return p;
}

// Appends at the current count and raises it. The count is not compared with the array's capacity,
// so the caller must leave room.
inline void AddParticle(GameSave &save, const Particle &p)
{
    save.particles[save.particlesCount++] = p;
}

// The minimal document the reader needs for a save of w × h cells with no particles.
inline Doc EmptyPositions(int w, int h)
{
    // Three zero bytes for each of the 16 positions in a cell: 2 x 1 cells give 96 bytes. Widening
    // w first makes the whole product size_t.
    return Doc().Binary("partsPos", Bytes(size_t(w) * h * 16 * 3, 0));
}
} // namespace savetest
