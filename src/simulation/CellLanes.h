// Lanes of N cells (4 or 8) for the sweeps over the cell grids.
//
// Written with the GCC/Clang vector extensions, so each operation compiles to
// one SSE or AVX instruction where the target has them. Every lane does exactly
// the float operations of the scalar formula, in the same order, so a sweep
// gives the same bits whatever its lane count.
//
// Everything here is forced inline: the eight-lane sweeps are compiled inside
// functions built for AVX2, and the helpers must become part of them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#define CELL_LANES_INLINE [[gnu::always_inline]] inline
#define CELL_LANES_INLINE_LAMBDA __attribute__((always_inline))

// The eight-lane helpers only ever exist inlined into AVX2 functions, so the
// calling convention of 32-byte vectors without AVX never applies to them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

template <int N> struct CellLaneTypes;

template <> struct CellLaneTypes<4>
{
    typedef float Float __attribute__((vector_size(16)));
    typedef int Int __attribute__((vector_size(16)));
};

template <> struct CellLaneTypes<8>
{
    typedef float Float __attribute__((vector_size(32)));
    typedef int Int __attribute__((vector_size(32)));
};

template <int N> struct CellLanes
{
    static constexpr int count = N;
    using Float = typename CellLaneTypes<N>::Float;
    using Int = typename CellLaneTypes<N>::Int;

    CELL_LANES_INLINE static Float Splat(float v) { return Float{} + v; }
    CELL_LANES_INLINE static Int SplatInt(int v) { return Int{} + v; }

    // 0, 1, ..., N - 1.
    CELL_LANES_INLINE static Int Iota()
    {
        Int v;
        for (int i = 0; i < N; i++)
            v[i] = i;
        return v;
    }

    CELL_LANES_INLINE static Float Load(const float *p)
    {
        Float v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }

    CELL_LANES_INLINE static void Store(float *p, const Float &v) { std::memcpy(p, &v, sizeof(v)); }

    // base[index[i]] and base[index[i] + 1] per lane, each pair read as one
    // 8-byte word: half the loads of two gathers.
    CELL_LANES_INLINE static void GatherPairs(const float *base, const Int &index, Float &first, Float &second)
    {
        typedef double Pairs __attribute__((vector_size(sizeof(Float))));
        auto pair = [&](int i) CELL_LANES_INLINE_LAMBDA
        {
            double both;
            std::memcpy(&both, base + index[i], sizeof(both));
            return both;
        };
        Float a, b;
        if constexpr (N == 4)
        {
            const Pairs pa{pair(0), pair(1)}, pb{pair(2), pair(3)};
            std::memcpy(&a, &pa, sizeof(a));
            std::memcpy(&b, &pb, sizeof(b));
            first = __builtin_shufflevector(a, b, 0, 2, 4, 6);
            second = __builtin_shufflevector(a, b, 1, 3, 5, 7);
        }
        else
        {
            // Pairs 0, 1, 4, 5 and 2, 3, 6, 7, so that the shuffles stay within
            // the 128-bit halves.
            const Pairs pa{pair(0), pair(1), pair(4), pair(5)}, pb{pair(2), pair(3), pair(6), pair(7)};
            std::memcpy(&a, &pa, sizeof(a));
            std::memcpy(&b, &pb, sizeof(b));
            first = __builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14);
            second = __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15);
        }
    }

    // The bytes base[index[i]], base[index[i] + 1], base[index[i] + rowLength]
    // and base[index[i] + rowLength + 1] in the four byte places of lane i
    // (lowest first), read as two 2-byte words.
    CELL_LANES_INLINE static Int GatherByteSquares(const unsigned char *base, const Int &index, int rowLength)
    {
        auto square = [&](int i) CELL_LANES_INLINE_LAMBDA
        {
            const unsigned char *top = base + index[i], *bottom = top + rowLength;
            if constexpr (std::endian::native == std::endian::little)
            {
                std::uint16_t topPair, bottomPair;
                std::memcpy(&topPair, top, 2);
                std::memcpy(&bottomPair, bottom, 2);
                return int(unsigned(topPair) | unsigned(bottomPair) << 16);
            }
            else
                return int(unsigned(top[0]) | unsigned(top[1]) << 8 | unsigned(bottom[0]) << 16 |
                           unsigned(bottom[1]) << 24);
        };
        if constexpr (N == 4)
            return Int{square(0), square(1), square(2), square(3)};
        else
            return Int{square(0), square(1), square(2), square(3), square(4), square(5), square(6), square(7)};
    }

    // The smallest and the largest lane.
    CELL_LANES_INLINE static int MinLane(const Int &v) { return Extreme<false>(v); }
    CELL_LANES_INLINE static int MaxLane(const Int &v) { return Extreme<true>(v); }

    // The largest or the smallest lane, by halving.
    template <bool Largest> CELL_LANES_INLINE static int Extreme(const Int &lanes)
    {
        Int v = lanes;
        auto pick = [](const Int &a, const Int &b) CELL_LANES_INLINE_LAMBDA
        {
            if constexpr (Largest)
                return b > a ? b : a;
            else
                return b < a ? b : a;
        };
        if constexpr (N == 8)
        {
            v = pick(v, __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3));
            v = pick(v, __builtin_shufflevector(v, v, 2, 3, 0, 1, 6, 7, 4, 5));
            v = pick(v, __builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6));
        }
        else
        {
            v = pick(v, __builtin_shufflevector(v, v, 2, 3, 0, 1));
            v = pick(v, __builtin_shufflevector(v, v, 1, 0, 3, 2));
        }
        return v[0];
    }

    // value in the place of byte i % 4 of a word, in lane i (see BytesAt).
    CELL_LANES_INLINE static Int ByteLanes(unsigned char value)
    {
        Int v;
        for (int i = 0; i < N; i++)
        {
            const int place = std::endian::native == std::endian::little ? i % 4 : 3 - i % 4;
            v[i] = int(unsigned(value) << (8 * place));
        }
        return v;
    }

    // The bytes p[0 .. N - 1] without widening them: lane i holds byte i at its own
    // place in a word, the other bits 0. So (BytesAt(p) & ByteLanes(m)) != 0 in
    // the lanes where p[i] & m, and BytesAt(p) == ByteLanes(b) where p[i] == b.
    CELL_LANES_INLINE static Int BytesAt(const unsigned char *p)
    {
        int low, high = 0;
        std::memcpy(&low, p, 4);
        if constexpr (N == 8)
            std::memcpy(&high, p + 4, 4);
        Int words;
        for (int i = 0; i < N; i++)
            words[i] = i < 4 ? low : high;
        return words & ByteLanes(0xFF);
    }

    // Lanes shifted one place up (lane 0 repeated) or down (the last repeated):
    // a row read one column before its start or one past its end, edge cells
    // standing in for the cells beyond.
    template <typename V> CELL_LANES_INLINE static V ShiftUp(const V &v)
    {
        if constexpr (N == 4)
            return __builtin_shufflevector(v, v, 0, 0, 1, 2);
        else
            return __builtin_shufflevector(v, v, 0, 0, 1, 2, 3, 4, 5, 6);
    }

    template <typename V> CELL_LANES_INLINE static V ShiftDown(const V &v)
    {
        if constexpr (N == 4)
            return __builtin_shufflevector(v, v, 1, 2, 3, 3);
        else
            return __builtin_shufflevector(v, v, 1, 2, 3, 4, 5, 6, 7, 7);
    }

    CELL_LANES_INLINE static bool Any(const Int &mask)
    {
        std::uint64_t halves[N / 2];
        std::memcpy(halves, &mask, sizeof(halves));
        std::uint64_t any = 0;
        for (std::uint64_t half : halves)
            any |= half;
        return any != 0;
    }

    // (int)v per lane, truncating, and back.
    CELL_LANES_INLINE static Int Truncate(const Float &v) { return __builtin_convertvector(v, Int); }
    CELL_LANES_INLINE static Float ToFloat(const Int &v) { return __builtin_convertvector(v, Float); }

    // The column numbers x .. x + N - 1 as floats.
    CELL_LANES_INLINE static Float Columns(int x) { return ToFloat(Iota() + x); }

    CELL_LANES_INLINE static Float Abs(const Float &v) { return (Float)((Int)v & SplatInt(0x7FFFFFFF)); }

    // The larger of a and b per lane; a NaN in b is passed over.
    CELL_LANES_INLINE static Float Maximum(const Float &a, const Float &b) { return b > a ? b : a; }

    CELL_LANES_INLINE static float Max(const Float &v)
    {
        float m = v[0];
        for (int i = 1; i < N; i++)
            m = v[i] > m ? v[i] : m;
        return m;
    }
};

#pragma GCC diagnostic pop
