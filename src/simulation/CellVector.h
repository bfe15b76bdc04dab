// Four-lane float and int vectors for the sweeps over the cell grids.
//
// Written with the GCC/Clang vector extensions, so each compiles to one SSE
// (or NEON) instruction where the target has them. Every lane does exactly the
// float operations of the scalar formula, in the same order, so a vector sweep
// gives the same bits as a cell-by-cell one.
#pragma once

#include <cstring>

using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

inline Float4 Splat4(float v) { return Float4{v, v, v, v}; }
inline Int4 SplatInt4(int v) { return Int4{v, v, v, v}; }

inline Float4 Load4(const float *p)
{
    Float4 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline void Store4(float *p, Float4 v) { std::memcpy(p, &v, sizeof(v)); }

using Bytes4 = unsigned char __attribute__((vector_size(4)));

// Four bytes widened to four ints.
inline Int4 LoadBytes4(const unsigned char *p)
{
    Bytes4 b;
    std::memcpy(&b, p, sizeof(b));
    return __builtin_convertvector(b, Int4);
}

inline Float4 Gather4(const float *base, Int4 index)
{
    return Float4{base[index[0]], base[index[1]], base[index[2]], base[index[3]]};
}

inline Int4 GatherBytes4(const unsigned char *base, Int4 index)
{
    return Int4{base[index[0]], base[index[1]], base[index[2]], base[index[3]]};
}

inline bool AnyLane(Int4 mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }

// (int)v per lane, truncating, and back.
inline Int4 TruncateToInt4(Float4 v) { return __builtin_convertvector(v, Int4); }
inline Float4 ToFloat4(Int4 v) { return __builtin_convertvector(v, Float4); }

// The column numbers x .. x + 3 as floats.
inline Float4 Columns4(int x) { return Float4{0.0f, 1.0f, 2.0f, 3.0f} + Splat4(float(x)); }
