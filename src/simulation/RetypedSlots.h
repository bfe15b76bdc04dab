// The particle slots whose type changed since the particle maps were last rebuilt.
//
// A rebuild writes every map entry with the type of the particle it names, and every
// move writes the mover's present type, so an entry naming an unmarked slot carries
// that slot's type in its low byte; an entry naming a marked one may not (a stale entry
// left where a particle was before, a conversion seen by a neighbour's old entry), and
// its type has to come from the record.
#pragma once

#include <cstdint>
#include <cstring>

#include "simulation/SimulationConfig.h"

class RetypedSlots
{
public:
    void Mark(int i)
    {
        words[unsigned(i) >> 6] |= std::uint64_t(1) << (unsigned(i) & 63);
        any = true;
    }

    bool Marked(int i) const { return any && ((words[unsigned(i) >> 6] >> (unsigned(i) & 63)) & 1); }

    void Clear()
    {
        if (!any)
            return;
        std::memset(words, 0, sizeof(words));
        any = false;
    }

private:
    std::uint64_t words[(NPART + 63) / 64] = {};
    bool any = false;
};
