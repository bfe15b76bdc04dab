// libFuzzer target for the document inside a current-format save. A save's bzip2 stream hides its
// document from mutation (almost every changed byte fails the stream's checksum), so this target
// takes the header's version, cell size, width and height bytes and the raw document, and wraps them
// into a save itself. The same rules hold as for whole saves: a save or a ParseException, and what
// reads writes and reads back, reaching the same bytes from the second writing on.
#include <bzlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/GameSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > (1u << 20))
        return 0;
    const unsigned documentSize = static_cast<unsigned>(size - 4);
    std::vector<char> file(12 + documentSize * 2 + 1024);
    std::memcpy(file.data(), "KVS1", 4);
    std::memcpy(file.data() + 4, data, 4);
    for (int i = 0; i < 4; i++)
        file[8 + i] = static_cast<char>((documentSize >> (8 * i)) & 0xFF);
    unsigned room = static_cast<unsigned>(file.size() - 12);
    if (BZ2_bzBuffToBuffCompress(file.data() + 12, &room, reinterpret_cast<char *>(const_cast<uint8_t *>(data + 4)),
                                 documentSize, 1, 0, 0) != BZ_OK)
        return 0;
    file.resize(12 + room);

    std::vector<char> written;
    try
    {
        GameSave save(file.data(), static_cast<int>(file.size()));
        written = save.Serialise();
        if (written.empty())
            std::abort();
    }
    catch (const ParseException &)
    {
        return 0;
    }
    // Reading normalises a few things the writer keeps as they are in memory (bond bits of SOAP
    // bonded to particles that are not written), so the second written form must be the fixed point.
    GameSave again(written.data(), static_cast<int>(written.size()));
    const std::vector<char> normalised = again.Serialise();
    GameSave third(normalised.data(), static_cast<int>(normalised.size()));
    if (third.Serialise() != normalised)
        std::abort();
    return 0;
}
