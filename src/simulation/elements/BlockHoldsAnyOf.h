// A quick test of the 5 × 5 block around a pixel for a few types: updates whose block
// scan reacts only to those types skip the scan when none is there. Four pixels of each
// row are tested at once where SSE2 is there.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "simulation/SimulationConfig.h"

// True when some pixel of the 5 × 5 block around (x, y), centre included, holds type
// a, b, c or d (repeat one to ask for fewer; 0 must not be one of them). The block must
// lie inside the particle map.
inline bool BlockHoldsAnyOf(const int pmap[YRES][XRES], int x, int y, int a, int b, int c, int d)
{
#if defined(__SSE2__)
    const __m128i typeMask = _mm_set1_epi32(PMAPMASK);
    const __m128i wantA = _mm_set1_epi32(a), wantB = _mm_set1_epi32(b);
    const __m128i wantC = _mm_set1_epi32(c), wantD = _mm_set1_epi32(d);
    __m128i hits = _mm_setzero_si128();
    unsigned lastColumn = 0;
    for (int ry = -2; ry <= 2; ry++)
    {
        const int *row = &pmap[y + ry][x - 2];
        const __m128i types = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row)), typeMask);
        hits = _mm_or_si128(hits, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(types, wantA), _mm_cmpeq_epi32(types, wantB)),
                                               _mm_or_si128(_mm_cmpeq_epi32(types, wantC), _mm_cmpeq_epi32(types, wantD))));
        const int t = TYP(row[4]);
        lastColumn |= unsigned(t == a) | unsigned(t == b) | unsigned(t == c) | unsigned(t == d);
    }
    return lastColumn || _mm_movemask_epi8(hits);
#else
    unsigned found = 0;
    for (int ry = -2; ry <= 2; ry++)
        for (int rx = -2; rx <= 2; rx++)
        {
            const int t = TYP(pmap[y + ry][x + rx]);
            found |= unsigned(t == a) | unsigned(t == b) | unsigned(t == c) | unsigned(t == d);
        }
    return found;
#endif
}
