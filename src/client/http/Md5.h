// MD5 message digest (RFC 1321): an incremental digest over a context kept on the caller's
// stack, and a one-call digest written as lower-case hexadecimal text.
#pragma once

#include <cstdint>

struct Md5Context
{
    std::uint32_t state[4];    // chaining state
    std::uint32_t bitCount[2]; // message bits fed so far, low word first
    unsigned char buffer[64];  // bytes of the current, incomplete block
};

void Md5Init(Md5Context *context);
void Md5Update(Md5Context *context, const unsigned char *bytes, unsigned length);
void Md5Final(unsigned char digest[16], Md5Context *context);
void Md5Transform(Md5Context *context, const unsigned char block[64]);

// Writes 32 lower-case hexadecimal digits and a zero byte; a length of 0 digests the bytes up to
// their first zero byte.
void Md5Hex(char out[33], const char *bytes, unsigned length);

// The 16 digest bytes as 32 lower-case hexadecimal digits and a zero byte, high half first.
void Md5DigestToHex(char out[33], const unsigned char digest[16]);
