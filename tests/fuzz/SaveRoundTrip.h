// The write-back rule every save that reads must keep: the bytes a writer produced read
// again, and from the second writing on the bytes stay the same. Reading normalises a few
// things the writer keeps as they are in memory (bond bits of SOAP bonded to particles
// that are not written), so the second written form is the fixed point, not the first.
#pragma once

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
