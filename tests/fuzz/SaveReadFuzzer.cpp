// libFuzzer target for reading saves: any bytes must end in a save or a ParseException, never a crash
// or another exception; and whatever reads must write and read back, reaching the same bytes
// from the second writing on.
#include <cstddef>
#include <cstdint>

#include "SaveRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckSaveBytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    return 0;
}
