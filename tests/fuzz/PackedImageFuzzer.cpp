// libFuzzer target for reading packed images: any bytes must give an image within the
// size limits or a refusal, never a crash; an image read must pack and read back the
// same. Run with -malloc_limit_mb=80 so that any allocation beyond what the largest
// allowed image takes (4096 × 4096 pixels of 4 bytes) ends the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "PackedImageCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (CheckPackedImageBytes(data, size))
        std::abort();
    return 0;
}
