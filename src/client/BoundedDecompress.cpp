// bzip2 decompression bounded by a limit, growing its buffer as output arrives.
#include "client/BoundedDecompress.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace
{
constexpr std::size_t INITIAL_ROOM = 1 << 16;

// Ends the bzip2 stream however the decompression leaves.
struct StreamGuard
{
    bz_stream &stream;
    ~StreamGuard() { BZ2_bzDecompressEnd(&stream); }
};
} // namespace

DecompressResult DecompressBounded(const char *data, std::size_t length, std::size_t limit,
                                   std::vector<char> &out, int *bzipStatus)
{
    // Stands in for the caller's status when none was passed, so the code below can assign it
    // without a null check.
    int ignored;
    int &code = bzipStatus ? *bzipStatus : ignored;
    code = BZ_OK;
    out.clear();
    // bzip2 counts its input in an unsigned int, so a greater length would be cut short by the
    // cast below.
    if (length > UINT_MAX)
    {
        code = BZ_PARAM_ERROR;
        return DecompressResult::Failed;
    }
    bz_stream stream{};
    code = BZ2_bzDecompressInit(&stream, 0, 0);
    if (code != BZ_OK)
        return DecompressResult::OutOfMemory;
    // Created only after a successful init; from here every return and a failed allocation end the
    // stream.
    StreamGuard guard{stream};
    stream.next_in = const_cast<char *>(data);
    stream.avail_in = static_cast<unsigned>(length);

    // One byte beyond the limit shows a stream that is longer than allowed.
    const std::size_t capacity = limit + 1;
    std::size_t produced = 0;
    try
    {
        // With 1,000 bytes of input and a limit of 100,000, the buffer starts at 65,536 bytes and
        // grows once, to 100,001 rather than 131,072.
        out.resize(std::min(capacity, std::max(INITIAL_ROOM, length * 4)));
        for (;;)
        {
            // Set again each round, because a resize may have moved the buffer.
            stream.next_out = out.data() + produced;
            stream.avail_out = static_cast<unsigned>(std::min<std::size_t>(out.size() - produced, UINT_MAX));
            const unsigned inputBefore = stream.avail_in;
            const std::size_t producedBefore = produced;
            const int status = BZ2_bzDecompress(&stream);
            produced = stream.next_out - out.data();
            // Tested before the status, so a stream that ends exactly one byte past the limit is
            // still refused.
            if (produced > limit)
            {
                code = BZ_OUTBUFF_FULL;
                return DecompressResult::Failed;
            }
            if (status == BZ_STREAM_END)
                break;
            if (status != BZ_OK)
            {
                code = status;
                return status == BZ_MEM_ERROR ? DecompressResult::OutOfMemory : DecompressResult::Failed;
            }
            // A full buffer with no input left is not an early end: bzip2 may still hold output,
            // so the loop grows the buffer and calls again.
            if ((stream.avail_out > 0 && stream.avail_in == 0) ||
                (produced == producedBefore && stream.avail_in == inputBefore))
            {
                code = BZ_UNEXPECTED_EOF; // the stream ends early, or makes no progress
                return DecompressResult::Failed;
            }
            // Output is within the limit here, so a full buffer is smaller than the capacity and
            // this always adds room.
            if (produced == out.size())
                out.resize(std::min(capacity, out.size() * 2));
        }
        out.resize(produced);
    }
    catch (const std::bad_alloc &)
    {
        out.clear();
        code = BZ_MEM_ERROR;
        return DecompressResult::OutOfMemory;
    }
    return DecompressResult::Ok;
}
