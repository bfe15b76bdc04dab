/*
 * Copies, appends and URL-encodes zero-terminated strings, with the append functions working
 * inside a buffer of stated capacity. Both of those find the end of the existing text with
 * BoundedLength, compare the full added length with the room left, and only then write, which is
 * why a refused call leaves dst unchanged.
 */
#include "common/CString.h"

#include <cstdlib>
#include <cstring>

namespace
{
bool IsUrlSafe(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Length of the terminated string in a buffer of capacity bytes, or capacity
// when there is no terminator in it.
std::size_t BoundedLength(const char *s, std::size_t capacity)
{
    // A capacity of 0 finds nothing and yields 0, which equals capacity, so the callers refuse it
    // like an unterminated buffer.
    const void *end = std::memchr(s, 0, capacity);
    return end ? std::size_t(static_cast<const char *>(end) - s) : capacity;
}
} // namespace

char *DuplicateCString(const char *s)
{
    if (!s)
        return nullptr;
    const std::size_t size = std::strlen(s) + 1;
    char *copy = static_cast<char *>(std::malloc(size));
    if (copy)
        std::memcpy(copy, s, size);
    return copy;
}

bool AppendCString(char *dst, std::size_t capacity, const char *s)
{
    if (!dst)
        return false;
    const std::size_t used = BoundedLength(dst, capacity);
    if (used == capacity)
        return false;
    if (!s)
        return true;
    const std::size_t added = std::strlen(s);
    // The room left includes the terminator's byte, so equality is already too long: capacity 8
    // with 5 used takes 2 more characters.
    if (added >= capacity - used)
        return false;
    std::memcpy(dst + used, s, added + 1);
    return true;
}

char *AppendUrlEncoded(char *dst, std::size_t capacity, const unsigned char *data)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    if (!dst)
        return nullptr;
    const std::size_t used = BoundedLength(dst, capacity);
    if (used == capacity)
        return nullptr;
    char *end = dst + used;
    if (!data)
        return end;

    std::size_t added = 0;
    // Measures before writing: "a b" needs 1 + 3 + 1 = 5 bytes.
    for (const unsigned char *c = data; *c; c++)
        added += IsUrlSafe(*c) ? 1 : 3;
    if (added >= capacity - used)
        return nullptr;

    for (const unsigned char *c = data; *c; c++)
    {
        if (IsUrlSafe(*c))
            *end++ = char(*c);
        else
        {
            *end++ = '%';
            *end++ = hexDigits[*c >> 4];
            *end++ = hexDigits[*c & 0xF];
        }
    }
    *end = 0;
    return end;
}
