// libFuzzer target for the payload of a legacy save. As with the current format, the bzip2 stream
// hides the payload from mutation, so this target takes a magic selector (odd: "fuC", even: "KVv"),
// the header's flags, version, width and height bytes and the raw payload, and wraps them into a
// legacy save of cell size 4 itself. The rules of whole saves hold: a save or a ParseException, and
// what reads writes and reads back, reaching the same bytes from the second writing on.
#include <bzlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "SaveRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6 || size > (1u << 20))
        return 0;
    const unsigned payloadSize = static_cast<unsigned>(size - 5);
    std::vector<char> file(12 + payloadSize * 2 + 1024);
    std::memcpy(file.data(), data[0] & 1 ? "fuC" : "KVv", 3);
    file[3] = static_cast<char>(data[1]);
    file[4] = static_cast<char>(data[2]);
    file[5] = 4;
    file[6] = static_cast<char>(data[3]);
    file[7] = static_cast<char>(data[4]);
    for (int i = 0; i < 4; i++)
        file[8 + i] = static_cast<char>((payloadSize >> (8 * i)) & 0xFF);
    unsigned room = static_cast<unsigned>(file.size() - 12);
    if (BZ2_bzBuffToBuffCompress(file.data() + 12, &room,
                                 reinterpret_cast<char *>(const_cast<uint8_t *>(data + 5)), payloadSize, 1, 0,
                                 0) != BZ_OK)
        return 0;
    file.resize(12 + room);
    CheckSaveBytes(file.data(), static_cast<int>(file.size()));
    return 0;
}
