// The rules a save's bytes are held to by the corpus test and the fuzz targets. The
// write-back rule: the bytes a writer produced read again, and from the second writing
// on the bytes stay the same. Reading normalises a few things the writer keeps as they
// are in memory (bond bits of SOAP bonded to particles that are not written), so the
// second written form is the fixed point, not the first.
#pragma once

#include <cstdlib>
#include <vector>

#include "client/GameSave.h"

struct SaveWrittenBack
{
    std::vector<char> second; // the writing of the first writing read back
    std::vector<char> third;  // the writing of the second read back
};

// Throws what reading throws when the first writing does not read.
inline SaveWrittenBack WriteBackTwice(const std::vector<char> &written)
{
    SaveWrittenBack result;
    GameSave again(written.data(), static_cast<int>(written.size()));
    result.second = again.Serialise();
    GameSave third(result.second.data(), static_cast<int>(result.second.size()));
    result.third = third.Serialise();
    return result;
}

// What the fuzz targets hold any bytes to: they read as a save or fail with a
// ParseException (another exception escapes to the fuzzer), and a save that reads is
// writable and keeps the write-back rule. Aborts when a save breaks that.
inline void CheckSaveBytes(const char *data, int size)
{
    std::vector<char> written;
    try
    {
        GameSave save(data, size);
        written = save.Serialise();
        if (written.empty())
            std::abort(); // a save that was read must be writable
    }
    catch (const ParseException &)
    {
        return;
    }
    // Outside the handler: the writer's own output must read without any exception.
    const SaveWrittenBack back = WriteBackTwice(written);
    if (back.third != back.second)
        std::abort();
}
