/*
 * Computes the checksum a byte at a time from a table held in a function-local static, whose
 * initialisation is thread-safe, so no call has to come first.
 */
#include "graphics/Crc32.h"

#include <array>

namespace
{
// Built once, on first use from whichever thread comes first.
const std::array<unsigned, 256> &Crc32Table()
{
    static const std::array<unsigned, 256> table = []
    {
        std::array<unsigned, 256> entries{};
        for (unsigned n = 0; n < 256; n++)
        {
            unsigned c = n;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    return table;
}
} // namespace

void Crc32BuildTable()
{
    Crc32Table();
}

unsigned Crc32Update(unsigned crc, const unsigned char *data, int length)
{
    const std::array<unsigned, 256> &table = Crc32Table();
    // Passing the returned value back in continues the sum over further pieces; a length of zero
    // leaves it unchanged.
    for (int k = 0; k < length; k++)
        crc = table[(crc ^ data[k]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Empty input gives 0, as the two inversions cancel.
unsigned Crc32(const unsigned char *data, int length)
{
    return Crc32Update(0xFFFFFFFFu, data, length) ^ 0xFFFFFFFFu;
}
