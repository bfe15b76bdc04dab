// bzip2 decompression into a buffer that grows with the output actually produced, up to a limit, so
// that a small stream declaring a large size cannot make the reader allocate that size up front.
#pragma once

#include <cstddef>
#include <vector>

enum class DecompressResult
{
    Ok,
    OutOfMemory,
    Failed, // a bzip2 error, a truncated stream, or more output than the limit
};

// Decompresses one bzip2 stream (small mode off); bytes after the end of the stream are ignored.
// bzipStatus, when given, receives the code bzip2's buffer-to-buffer call gives for the same stream
// and an output buffer of the limit: BZ_OK, BZ_OUTBUFF_FULL (-8) for more output than the limit,
// BZ_UNEXPECTED_EOF (-7) for a stream that ends early, or the library's own error.
DecompressResult DecompressBounded(const char *data, std::size_t length, std::size_t limit,
                                   std::vector<char> &out, int *bzipStatus = nullptr);
