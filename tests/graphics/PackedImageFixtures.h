// Packed images built byte by byte from the format's layout, for the reader's tests and
// the seeds of its fuzz target: a header, then a bzip2 stream of whatever planes are given.
#pragma once

#include <bzlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace packedimage
{
using Bytes = std::vector<unsigned char>;

inline Bytes Compressed(const Bytes &raw)
{
    Bytes out(raw.size() + raw.size() / 100 + 600);
    auto length = static_cast<unsigned int>(out.size());
    const int error = BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(out.data()), &length,
                                               const_cast<char *>(reinterpret_cast<const char *>(raw.data())),
                                               static_cast<unsigned int>(raw.size()), 9, 0, 0);
    if (error != BZ_OK)
        return {};
    out.resize(length);
    return out;
}

inline Bytes Decompressed(const unsigned char *data, std::size_t size, std::size_t room)
{
    Bytes out(room);
    auto length = static_cast<unsigned int>(room);
    if (BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(out.data()), &length,
                                   const_cast<char *>(reinterpret_cast<const char *>(data)),
                                   static_cast<unsigned int>(size), 0, 0) != BZ_OK)
        return {};
    out.resize(length);
    return out;
}

// The 8-byte header: magic, version, width and height little-endian.
inline Bytes Header(int width, int height, unsigned char version = 1, const std::string &magic = "SBi")
{
    Bytes header(magic.begin(), magic.end());
    header.resize(3);
    header.push_back(version);
    header.push_back(static_cast<unsigned char>(width & 0xFF));
    header.push_back(static_cast<unsigned char>(width >> 8));
    header.push_back(static_cast<unsigned char>(height & 0xFF));
    header.push_back(static_cast<unsigned char>(height >> 8));
    return header;
}

// A packed image of the given sizes over the given planes (which need not match them).
inline Bytes Packed(int width, int height, const Bytes &planes, unsigned char version = 1,
                    const std::string &magic = "SBi")
{
    Bytes file = Header(width, height, version, magic);
    const Bytes stream = Compressed(planes);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// The planes of the 2 × 1 image of (255, 0, 0) and (0, 0, 255).
inline Bytes RedBluePlanes()
{
    return {255, 0, 0, 0, 0, 255};
}

// A w × h picture's planes: red across, green down, blue a pattern.
inline Bytes PicturePlanes(int w, int h)
{
    Bytes planes(std::size_t(3) * w * h);
    const std::size_t n = std::size_t(w) * h;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            const std::size_t i = std::size_t(y) * w + x;
            planes[i] = static_cast<unsigned char>(x * 255 / (w > 1 ? w - 1 : 1));
            planes[n + i] = static_cast<unsigned char>(y * 255 / (h > 1 ? h - 1 : 1));
            planes[2 * n + i] = static_cast<unsigned char>((x ^ y) * 37);
        }
    return planes;
}

inline Bytes WithByte(Bytes file, std::size_t at, unsigned char value)
{
    file.at(at) = value;
    return file;
}

// The fuzz target's seeds, each with the line the reader prints for it (empty: it reads).
inline std::vector<std::pair<std::string, std::pair<Bytes, std::string>>> Seeds()
{
    const Bytes redBlue = Packed(2, 1, RedBluePlanes());
    return {
        {"red-blue.sbi", {redBlue, ""}},
        {"picture-40x30.sbi", {Packed(40, 30, PicturePlanes(40, 30)), ""}},
        {"version-ignored.sbi", {Packed(2, 1, RedBluePlanes(), 7), ""}},
        {"fifteen-bytes.sbi", {Bytes(redBlue.begin(), redBlue.begin() + 15), "Image empty\n"}},
        {"wrong-magic.sbi", {Packed(2, 1, RedBluePlanes(), 1, "SBj"), "Image header invalid\n"}},
        {"zero-width.sbi", {Packed(0, 1, RedBluePlanes()), "Image header invalid\n"}},
        {"zero-height.sbi", {Packed(2, 0, RedBluePlanes()), "Image header invalid\n"}},
        {"above-limit.sbi", {Packed(4097, 4096, RedBluePlanes()), "Image header invalid\n"}},
        {"largest-header.sbi", {Packed(65535, 65535, RedBluePlanes()), "Image header invalid\n"}},
        {"broken-stream-magic.sbi", {WithByte(redBlue, 8, 'C'), "Decompression failure, -5\n"}},
        {"stream-longer-than-sizes.sbi", {Packed(1, 1, RedBluePlanes()), "Decompression failure, -8\n"}},
        {"sizes-larger-than-stream.sbi", {Packed(4, 1, RedBluePlanes()), "Result buffer size mismatch, 6 != 12\n"}},
        {"at-the-limit-short-stream.sbi",
         {Packed(4096, 4096, RedBluePlanes()), "Result buffer size mismatch, 6 != 50331648\n"}},
    };
}
} // namespace packedimage
