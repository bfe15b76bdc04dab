// MD5 against the RFC 1321 suite, the lengths where the final block changes, and piecewise feeding.
#include <gtest/gtest.h>

#include <string>

#include "client/http/Md5.h"

namespace
{
// Compares digests with known hex strings and with each other: a message hashed in one Md5Hex call
// must match the same bytes sent through Md5Init, repeated Md5Update calls and Md5Final. Hex is
// the one-call route that two of the tests share; its buffer holds 32 digits and a zero byte.
std::string Hex(const std::string &message)
{
    char out[33];
    Md5Hex(out, message.data(), static_cast<unsigned>(message.size()));
    return out;
}

struct DigestCase
{
    std::string message;
    const char *digest;
};

TEST(Md5Test, RfcSuiteAndFinalBlockLengths)
{
    // MD5 pads with one byte and an 8-byte length, so 55 bytes still fit a 64-byte block (55 + 1 +
    // 8) while 56 need a second. The empty message reaches Md5Hex as length 0, and its text ends
    // at once, so no message bytes are hashed.
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (const DigestCase &c : cases)
        EXPECT_EQ(Hex(c.message), c.digest) << c.message.size() << " bytes: " << c.message;
}

TEST(Md5Test, PiecesOfEverySizeEqualOneFeed)
{
    std::string message;
    for (int i = 0; i < 300; i++)
        message += static_cast<char>(i * 7 + 3);
    const std::string whole = Hex(message);
    // Sizes up to 130 cover part of a 64-byte block, exactly one block and more than two, so
    // leftover bytes must carry over between updates.
    for (unsigned piece = 1; piece <= 130; piece++)
    {
        Md5Context context;
        Md5Init(&context);
        for (unsigned at = 0; at < message.size(); at += piece)
            Md5Update(&context, reinterpret_cast<const unsigned char *>(message.data()) + at,
                      std::min<unsigned>(piece, static_cast<unsigned>(message.size()) - at));
        unsigned char digest[16];
        Md5Final(digest, &context);
        char hex[33];
        Md5DigestToHex(hex, digest);
        EXPECT_EQ(hex, whole) << "pieces of " << piece;
    }
}

TEST(Md5Test, LengthZeroDigestsTheTextUpToItsZeroByte)
{
    char out[33];
    Md5Hex(out, "abc", 0);
    EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
    char secret[33];
    Md5Hex(secret, "secret", 0);
    Md5Hex(out, ("alice-" + std::string(secret)).c_str(), 0);
    EXPECT_STREQ(out, "51305eec2c5e51752c5e4f0ca6751756");
}
}
