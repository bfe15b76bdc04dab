// Helpers for zero-terminated strings in fixed buffers, for the online client and
// the platform layer.
#pragma once

#include <cstddef>

// A copy made with malloc (release it with free); null for null or when memory
// runs out.
char *DuplicateCString(const char *s);

// Appends s to the terminated string in dst, whose buffer holds capacity bytes
// including the terminator. Returns false, leaving dst as it was, when the result
// would not fit or dst holds no terminator within capacity. A null s appends nothing.
bool AppendCString(char *dst, std::size_t capacity, const char *s);

// Appends data URL-encoded to the terminated string in dst (buffer of capacity
// bytes): ASCII letters and digits as they are, every other byte as "%" and two
// uppercase hexadecimal digits. Returns the position of the new terminator, or
// null, leaving dst as it was, when the result would not fit.
char *AppendUrlEncoded(char *dst, std::size_t capacity, const unsigned char *data);
