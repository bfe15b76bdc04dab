// libFuzzer target for reading saves: any bytes must end in a save or a ParseException, never a crash
// or another exception; and whatever reads must write and read back, reaching the same bytes
// from the second writing on.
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
    // Reading normalises a few things the writer keeps as they are in memory (bond bits of SOAP
    // bonded to particles that are not written), so the second written form must be the fixed point.
    GameSave again(written.data(), static_cast<int>(written.size()));
    const std::vector<char> normalised = again.Serialise();
    GameSave third(normalised.data(), static_cast<int>(normalised.size()));
    if (third.Serialise() != normalised)
        std::abort();
    return 0;
}
