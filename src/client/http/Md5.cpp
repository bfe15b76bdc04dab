// MD5 as RFC 1321 gives it: four rounds of sixteen steps over each 64-byte block.
#include "Md5.h"

#include <cstring>

namespace
{
// Digests a message of any split into pieces by buffering bytes until a 64-byte block is full and
// then mixing that block into the four state words. Md5Init must come first, then any number of
// updates, then Md5Final, which pads through Md5Update itself. The bit count serves twice: it
// gives the fill level of the buffer and is appended to the message at the end. After Md5Final the
// context holds padded data and needs Md5Init before it is used again.
constexpr std::uint32_t InitialState[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// Shift amounts, four per round.
constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// floor(abs(sin(i + 1)) * 2^32) for i = 0..63.
constexpr std::uint32_t SineTable[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// n must lie between 1 and 31, as a shift by 32 is undefined; the table's amounts run from 4 to
// 23.
inline std::uint32_t RotateLeft(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

void WriteLittleEndian(unsigned char *out, std::uint32_t value)
{
    out[0] = static_cast<unsigned char>(value);
    out[1] = static_cast<unsigned char>(value >> 8);
    out[2] = static_cast<unsigned char>(value >> 16);
    out[3] = static_cast<unsigned char>(value >> 24);
}
}

void Md5Init(Md5Context *context)
{
    std::memcpy(context->state, InitialState, sizeof(InitialState));
    context->bitCount[0] = context->bitCount[1] = 0;
}

void Md5Transform(Md5Context *context, const unsigned char block[64])
{
    std::uint32_t words[16];
    // Words are read low byte first whatever the machine's own order: bytes 01 02 03 04 give
    // 0x04030201. The casts come before the shifts because a byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    for (int i = 0; i < 16; i++)
        words[i] = std::uint32_t(block[i * 4]) | std::uint32_t(block[i * 4 + 1]) << 8 |
                   std::uint32_t(block[i * 4 + 2]) << 16 | std::uint32_t(block[i * 4 + 3]) << 24;

    std::uint32_t a = context->state[0], b = context->state[1], c = context->state[2], d = context->state[3];
    for (int step = 0; step < 64; step++)
    {
        const int round = step / 16;
        std::uint32_t f;
        int word;
        switch (round)
        {
        case 0:
            f = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            // The full step number works here because 5 * 16 is a multiple of 16: step 16 reads
            // word 1 and step 17 reads word 6. The same holds for the next two rounds.
            word = (5 * step + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        const std::uint32_t rotated = RotateLeft(a + f + SineTable[step] + words[word], Shifts[round][step % 4]);
        // The four words change roles after each step, so the order of these assignments matters:
        // each one reads a value before it is overwritten.
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    // Adding to the old state, rather than replacing it, chains the blocks and keeps the steps
    // from simply being run backwards.
    context->state[0] += a;
    context->state[1] += b;
    context->state[2] += c;
    context->state[3] += d;
}

void Md5Update(Md5Context *context, const unsigned char *bytes, unsigned length)
{
    if (!length)
        return;
    // The fill level must be taken before the count below moves on.
    unsigned used = (context->bitCount[0] >> 3) & 63;
    const std::uint32_t addedBits = std::uint32_t(length) << 3;
    context->bitCount[0] += addedBits;
    // A sum smaller than what was added has wrapped, so one is carried into the high word.
    if (context->bitCount[0] < addedBits)
        context->bitCount[1]++;
    // These are the three bits lost by the shift above: 0x20000000 bytes add 0 to the low word and
    // 1 to the high word.
    context->bitCount[1] += std::uint32_t(length) >> 29;

    unsigned offset = 0;
    if (used)
    {
        const unsigned take = length < 64 - used ? length : 64 - used;
        std::memcpy(context->buffer + used, bytes, take);
        offset = take;
        used += take;
        // The block is still incomplete; going on would reach the final copy, which writes from
        // the start of the buffer.
        if (used < 64)
            return;
        Md5Transform(context, context->buffer);
    }
    for (; offset + 64 <= length; offset += 64)
        Md5Transform(context, bytes + offset);
    std::memcpy(context->buffer, bytes + offset, length - offset);
}

void Md5Final(unsigned char digest[16], Md5Context *context)
{
    // The length is saved first, because feeding the padding raises the bit count.
    unsigned char lengthBytes[8];
    WriteLittleEndian(lengthBytes, context->bitCount[0]);
    WriteLittleEndian(lengthBytes + 4, context->bitCount[1]);

    const unsigned used = (context->bitCount[0] >> 3) & 63;
    // Fills up to 56 bytes, leaving 8 for the length: 3 used bytes take 53 of padding. From 56 on
    // there is no room left, so the padding runs into another block: 60 used bytes take 60. At
    // least one byte, the 0x80, is always added.
    const unsigned padding = used < 56 ? 56 - used : 120 - used;
    unsigned char pad[64] = {0x80};
    Md5Update(context, pad, padding);
    Md5Update(context, lengthBytes, 8);

    for (int i = 0; i < 4; i++)
        WriteLittleEndian(digest + i * 4, context->state[i]);
}

void Md5DigestToHex(char out[33], const unsigned char digest[16])
{
    static const char Digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; i++)
    {
        out[i * 2] = Digits[digest[i] >> 4];
        out[i * 2 + 1] = Digits[digest[i] & 15];
    }
    out[32] = 0;
}

void Md5Hex(char out[33], const char *bytes, unsigned length)
{
    // An empty text still has length 0 after this and gives the digest of the empty message.
    if (!length)
        length = static_cast<unsigned>(std::strlen(bytes));
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, reinterpret_cast<const unsigned char *>(bytes), length);
    unsigned char digest[16];
    Md5Final(digest, &context);
    Md5DigestToHex(out, digest);
}
