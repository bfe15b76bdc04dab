// A writer of the two legacy save layouts ("fuC" and "KVv") for tests, made from the format's tables:
// the 12-byte header, then bzip2 over the planes that the version holds, then the signs. Fields are
// given as the bytes stored, so tests state exactly what a file holds.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SaveTestSupport.h"

namespace legacytest
{
using savetest::Bytes;

struct LegacyParticle
{
    int type = 0;
    int x = 0, y = 0;       // pixel
    int vx = 127, vy = 127; // stored bytes: velocity (v - 127) / 16
    int life = 0;           // one byte below version 44 (read as byte × 4), else 16 bits
    int tmp = 0;            // 16 bits, version 44 on
    int tmp2 = 0;           // one byte, version 53 on, PBCN (and TRON from 77)
    unsigned dcolour = 0;   // version 49 on
    int temperature = 0;    // stored byte, or 16 bits in "KVv" from version 42
    int ctype = 0;          // stored byte, for the types that carry one
};

struct LegacySign
{
    int x = 0, y = 0, justification = 0;
    Bytes text;
    int length = -1; // the length byte; -1: the text's size
};

// Which planes a version holds, as the format's tables give them.
inline bool HasCtypeByte(int type, int v)
{
    switch (type)
    {
    case 9:
        return true;
    case 15:
        return v >= 21;
    case 6:
        return v >= 34;
    case 74:
    case 99:
        return v >= 43;
    case 93:
        return v >= 44;
    case 78:
        return v >= 51;
    case 153:
        return v >= 52;
    case 156:
        return v >= 55;
    case 83:
        return v >= 59;
    case 85:
        return v >= 60;
    }
    return false;
}

struct LegacyPayload
{
    Bytes bytes;
    std::map<std::string, size_t> at; // where each plane starts
};

struct LegacySave
{
    std::string magic = "KVv";
    int flags = 0;
    int version = 92;
    int cellSize = 4;
    int width = 1, height = 1;               // cells
    long long declared = -1;                 // -1: the payload's length
    std::vector<int> walls;                  // stored wall bytes, width × height in row order; empty: none
    std::map<int, std::pair<int, int>> fans; // cell index -> stored X and Y bytes (default 127, 127)
    std::vector<LegacyParticle> particles;
    std::vector<LegacySign> signs;
    int signCount = -1; // the count byte; -1: the number of signs, and none at all without signs
    Bytes extra;        // bytes appended to the payload

    bool FanCell(int stored) const { return stored == 4 || (version >= 44 && stored == 127); }
    bool HasTemperaturePlane() const { return version >= 34 && !(version <= 43 && flags >= 2); }

    LegacyPayload Payload() const
    {
        LegacyPayload out;
        Bytes &b = out.bytes;
        auto plane = [&](const char *name) { out.at[name] = b.size(); };
        auto put16 = [&](int value)
        {
            b.push_back((value >> 8) & 0xFF);
            b.push_back(value & 0xFF);
        };
        const int cells = width * height;
        std::vector<int> stored = walls;
        stored.resize(cells, 0);
        plane("walls");
        for (int wall : stored)
            b.push_back(static_cast<unsigned char>(wall));
        plane("fanX");
        for (int n = 0; n < cells; n++)
            if (FanCell(stored[n]))
                b.push_back(fans.count(n) ? fans.at(n).first : 127);
        plane("fanY");
        for (int n = 0; n < cells; n++)
            if (FanCell(stored[n]))
                b.push_back(fans.count(n) ? fans.at(n).second : 127);

        std::vector<LegacyParticle> parts = particles;
        std::stable_sort(parts.begin(), parts.end(),
                         [](const LegacyParticle &p, const LegacyParticle &q)
                         { return p.y != q.y ? p.y < q.y : p.x < q.x; });
        plane("types");
        Bytes types(size_t(width) * 4 * height * 4, 0);
        for (const LegacyParticle &p : parts)
            types.at(size_t(p.y) * width * 4 + p.x) = static_cast<unsigned char>(p.type);
        b.insert(b.end(), types.begin(), types.end());
        plane("velocities");
        for (const LegacyParticle &p : parts)
            b.insert(b.end(), {static_cast<unsigned char>(p.vx), static_cast<unsigned char>(p.vy)});
        plane("life");
        for (const LegacyParticle &p : parts)
            version >= 44 ? put16(p.life) : b.push_back(static_cast<unsigned char>(p.life));
        if (version >= 44)
        {
            plane("tmp");
            for (const LegacyParticle &p : parts)
                put16(p.tmp);
        }
        if (version >= 53)
        {
            plane("tmp2");
            for (const LegacyParticle &p : parts)
                if (p.type == 153 || (version >= 77 && p.type == 143))
                    b.push_back(static_cast<unsigned char>(p.tmp2));
        }
        if (version >= 49)
        {
            const char *names[] = {"alpha", "red", "green", "blue"};
            for (int channel = 0; channel < 4; channel++)
            {
                plane(names[channel]);
                for (const LegacyParticle &p : parts)
                    b.push_back((p.dcolour >> (24 - 8 * channel)) & 0xFF);
            }
        }
        if (HasTemperaturePlane())
        {
            plane("temperature");
            for (const LegacyParticle &p : parts)
                version >= 42 && magic == "KVv" ? put16(p.temperature)
                                                : b.push_back(static_cast<unsigned char>(p.temperature));
        }
        plane("ctype");
        for (const LegacyParticle &p : parts)
            if (HasCtypeByte(p.type, version))
                b.push_back(static_cast<unsigned char>(p.ctype));
        plane("signs");
        if (signCount >= 0 || !signs.empty())
        {
            b.push_back(static_cast<unsigned char>(signCount >= 0 ? signCount : int(signs.size())));
            for (const LegacySign &s : signs)
            {
                b.insert(b.end(),
                         {static_cast<unsigned char>(s.x & 0xFF), static_cast<unsigned char>(s.x >> 8),
                          static_cast<unsigned char>(s.y & 0xFF), static_cast<unsigned char>(s.y >> 8),
                          static_cast<unsigned char>(s.justification),
                          static_cast<unsigned char>(s.length >= 0 ? s.length : int(s.text.size()))});
                b.insert(b.end(), s.text.begin(), s.text.end());
            }
        }
        b.insert(b.end(), extra.begin(), extra.end());
        return out;
    }

    // The file around a payload: the header, then the payload compressed.
    Bytes File(const Bytes &payload) const
    {
        Bytes file(magic.begin(), magic.end());
        file.resize(3);
        const unsigned length = declared >= 0 ? unsigned(declared) : unsigned(payload.size());
        file.insert(file.end(), {static_cast<unsigned char>(flags), static_cast<unsigned char>(version),
                                 static_cast<unsigned char>(cellSize), static_cast<unsigned char>(width),
                                 static_cast<unsigned char>(height)});
        for (int i = 0; i < 4; i++)
            file.push_back((length >> (8 * i)) & 0xFF);
        const Bytes compressed = savetest::Compress(payload);
        file.insert(file.end(), compressed.begin(), compressed.end());
        return file;
    }
    Bytes File() const { return File(Payload().bytes); }

    // The file with its payload cut just after the named plane's start plus offset bytes.
    Bytes FileCutAt(const std::string &name, size_t offset = 0) const
    {
        const LegacyPayload payload = Payload();
        Bytes cut(payload.bytes.begin(), payload.bytes.begin() + payload.at.at(name) + offset);
        return File(cut);
    }
};

inline LegacyParticle Part(int type, int x, int y)
{
    LegacyParticle p;
    p.type = type;
    p.x = x;
    p.y = y;
    return p;
}

inline Bytes Text(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}
} // namespace legacytest
