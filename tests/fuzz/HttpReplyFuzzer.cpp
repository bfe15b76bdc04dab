// libFuzzer target for the HTTP reply parser: any reply, fed in pieces whose size comes from the
// input, must end complete or unfinished with a sound body, never a crash or an unbounded buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "HttpReplyFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FedHttpReply reply = FeedHttpReplyInput(reinterpret_cast<const char *>(data), size);
    if (!FedReplyIsSound(reply))
        std::abort();
    return 0;
}
