// libFuzzer target for the document inside a current-format save. A save's bzip2 stream hides its
// document from mutation (almost every changed byte fails the stream's checksum), so this target
// takes the header's version, cell size, width and height bytes and the raw document, and wraps them
// into a save itself. The same rules hold as for whole saves: a save or a ParseException, and what
// reads writes and reads back, reaching the same bytes from the second writing on.
#include <bzlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "SaveRoundTrip.h"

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
    CheckSaveBytes(file.data(), static_cast<int>(file.size()));
    return 0;
}
