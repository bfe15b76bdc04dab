// libFuzzer target for reading saves: any bytes must end in a save or a ParseException, never a crash
// or another exception; and whatever reads must write and read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "client/GameSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> written;
    try
    {
        GameSave save(reinterpret_cast<const char *>(data), static_cast<int>(size));
        written = save.Serialise();
        if (written.empty())
            std::abort(); // a save that was read must be writable
    }
    catch (const ParseException &)
    {
        return 0;
    }
    // Outside the handler: the writer's own output must read without any exception.
    GameSave again(written.data(), static_cast<int>(written.size()));
    if (again.Serialise() != written)
        std::abort();
    return 0;
}
