// Air pressure, velocity and ambient heat: the two steps and the block maps.
//
// Both steps smooth each cell with its 3x3 neighbourhood, back-trace along the
// smoothed velocity and mix in the value found there. The sweeps handle N cells
// at a time (CellLanes.h: eight on machines with AVX2, else four). Every lane
// does the scalar rule's float operations in the rule's order and the smoothing
// sums its nine terms in one fixed order, so neither the lane count nor the
// plain and masked smoothing paths change a bit of the result.
#include "simulation/Air.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "simulation/CellLanes.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

#if defined(__x86_64__) || defined(__i386__)
#define AIR_WIDE_SWEEPS 1
#else
#define AIR_WIDE_SWEEPS 0
#endif

// The lane formulas below are inlined into the AVX2 sweeps (see CellLanes.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
using Kernel = float[3][3];

// The first and last blocked column of each row (first > last for an open row),
// so that the sweeps can skip block tests far from any blocked cell.
struct BlockSpans
{
    short first[YCELLS], last[YCELLS];
    short blockedRowsBefore[YCELLS + 1];

    BlockSpans(const unsigned char (*block)[XCELLS], unsigned char blockMask)
    {
        const std::uint64_t maskWord = 0x0101010101010101ull * blockMask;
        blockedRowsBefore[0] = 0;
        for (int y = 0; y < YCELLS; y++)
        {
            // Open stretches are skipped eight cells at a time.
            auto open8 = [&](int x)
            {
                std::uint64_t word;
                std::memcpy(&word, block[y] + x, 8);
                return (word & maskWord) == 0;
            };
            int x1 = 0;
            while (x1 < XCELLS && open8(x1))
                x1 += 8;
            while (x1 < XCELLS && !(block[y][x1] & blockMask))
                x1++;
            int x2 = XCELLS - 1;
            while (x2 >= x1 + 8 && open8(x2 - 7))
                x2 -= 8;
            while (x2 >= x1 && !(block[y][x2] & blockMask))
                x2--;
            first[y] = short(x1);
            last[y] = short(x2);
            blockedRowsBefore[y + 1] = short(blockedRowsBefore[y] + (x1 <= x2));
        }
    }

    bool Open(int y) const { return first[y] > last[y]; }

    // Whether rows y1..y2 (clipped to the grid) are all open.
    bool RowsOpen(int y1, int y2) const
    {
        y1 = std::max(y1, 0);
        y2 = std::min(y2, YCELLS - 1);
        return y1 > y2 || blockedRowsBefore[y2 + 1] == blockedRowsBefore[y1];
    }

    // Whether a blocked cell lies in columns x1..x2 of rows y1..y2 (clipped to the grid).
    bool Any(int x1, int x2, int y1, int y2) const
    {
        if (RowsOpen(y1, y2))
            return false;
        for (int y = std::max(y1, 0); y <= std::min(y2, YCELLS - 1); y++)
            if (first[y] <= x2 && last[y] >= x1)
                return true;
        return false;
    }
};

// Edge damping, in place: rows first, then columns, so corners are damped twice.
void DampEdges(float (*p)[XCELLS], float (*vx)[XCELLS], float (*vy)[XCELLS])
{
    constexpr int R = XCELLS - 1, B = YCELLS - 1;
    for (int y = 0; y < YCELLS; y++)
    {
        for (int x : {0, 1, 2, R - 1, R})
            p[y][x] *= 0.8f;
        for (float(*v)[XCELLS] : {vx, vy})
        {
            v[y][0] = v[y][1] * 0.9f;
            v[y][1] = v[y][2] * 0.9f;
            v[y][R - 1] = v[y][R - 2] * 0.9f;
            v[y][R] = v[y][R - 2] * 0.9f * 0.9f;
        }
    }
    for (int y : {0, 1, 2, B - 1, B})
        for (int x = 0; x < XCELLS; x++)
            p[y][x] *= 0.8f;
    for (float(*v)[XCELLS] : {vx, vy})
        for (int x = 0; x < XCELLS; x++)
        {
            v[0][x] = v[1][x] * 0.9f;
            v[1][x] = v[2][x] * 0.9f;
            v[B - 1][x] = v[B - 2][x] * 0.9f;
            v[B][x] = v[B - 2][x] * 0.9f * 0.9f;
        }
}

// Air moving towards the positive directions does not pull through walls: walk
// back from (x, y) along the velocity and stop before the first blocked cell.
void TraceToWall(const unsigned char (*airBlock)[XCELLS], int x, int y, float sx, float sy, float ax,
                 float ay, float &tx, float &ty)
{
    float stepX, stepY;
    int steps;
    if (std::abs(int(sy)) < std::abs(int(sx)))
    {
        stepX = sx < 0.0f ? 1.0f : -1.0f;
        stepY = -sy / std::fabs(sx);
        steps = int(std::fabs(ax));
    }
    else
    {
        stepX = -sx / std::fabs(sy);
        stepY = sy < 0.0f ? 1.0f : -1.0f;
        steps = int(std::fabs(ay));
    }
    float px = float(x), py = float(y);
    for (int step = 0; step < steps; step++)
    {
        px += stepX;
        py += stepY;
        if (airBlock[int(py + 0.5f)][int(px + 0.5f)])
        {
            tx = px - stepX;
            ty = py - stepY;
            return;
        }
    }
}

// The per-cell formulas, for one float or for lanes of them.
template <typename V>
CELL_LANES_INLINE V DivergedPressure(const V &p, const V &vxLeft, const V &vx, const V &vyUp, const V &vy)
{
    return p * 0.9999f + (vxLeft - vx + vyUp - vy) * 0.3f;
}

template <typename V> CELL_LANES_INLINE V AcceleratedVelocity(const V &v, const V &p, const V &pNext)
{
    return v * 0.999f + (p - pNext) * 0.4f;
}

template <typename V>
CELL_LANES_INLINE V Bilinear(const V &c00, const V &c01, const V &c10, const V &c11, const V &fx, const V &fy)
{
    const V one = V{} + 1.0f;
    return (one - fx) * (one - fy) * c00 + fx * (one - fy) * c01 + (one - fx) * fy * c10 + fx * fy * c11;
}

// The rows a group's 3x3 neighbourhood reads; up and down are null outside the
// grid. midLeft is the middle row as the left neighbours see it (the heat step
// changes that row while it sweeps).
struct NeighbourRows
{
    const float *up, *midLeft, *mid, *down;

    const float *Row(int dy, int dx) const { return dy < 0 ? up : dy > 0 ? down : dx < 0 ? midLeft : mid; }
};

NeighbourRows RowsAround(const float (*grid)[XCELLS], int y)
{
    return {y > 0 ? grid[y - 1] : nullptr, grid[y], grid[y], y < YCELLS - 1 ? grid[y + 1] : nullptr};
}

// Which neighbours count in a sweep's smoothing: those in columns 1..lastX and
// rows 1..lastY whose block map entry has no bit of blockMask.
struct Validity
{
    const unsigned char (*block)[XCELLS];
    unsigned char blockMask;
    int lastX, lastY;
};

template <typename L> struct Sweeps
{
    using F = typename L::Float;
    using I = typename L::Int;
    static constexpr int N = L::count;
    static constexpr int GROUPS = XCELLS / N;
    static_assert(XCELLS % N == 0);

    struct KernelLanes
    {
        F w[3][3];
    };

    // Lanes whose neighbour (dx, dy) is valid, [dy + 1][dx + 1], and whether row
    // dy holds any valid neighbour at all, [dy + 1].
    struct NeighbourMasks
    {
        I valid[3][3];
        bool rowValid[3];
    };

    struct Corners
    {
        F c00, c01, c10, c11;
    };

    CELL_LANES_INLINE static KernelLanes Spread(const Kernel &k)
    {
        KernelLanes lanes;
        for (int dy = 0; dy < 3; dy++)
            for (int dx = 0; dx < 3; dx++)
                lanes.w[dy][dx] = L::Splat(k[dy][dx]);
        return lanes;
    }

    CELL_LANES_INLINE static F ClampLanes(const F &v)
    {
        const F high = v >= L::Splat(MAX_PRESSURE) ? L::Splat(MAX_PRESSURE) : v;
        return v < L::Splat(MIN_PRESSURE) ? L::Splat(MIN_PRESSURE) : high;
    }

    // Columns c .. c + N - 1 of a row, c from -1 to XCELLS - N + 1; a column beyond
    // an edge reads the edge cell.
    CELL_LANES_INLINE static F LoadClamped(const float *row, int c)
    {
        if (c < 0)
            return L::ShiftUp(L::Load(row));
        if (c + N > XCELLS)
            return L::ShiftDown(L::Load(row + XCELLS - N));
        return L::Load(row + c);
    }

    // Lanes of columns c .. c + N - 1 of a block row (as LoadClamped) holding a bit of blockMask.
    CELL_LANES_INLINE static I BlockedLanes(const unsigned char *row, int c, unsigned char blockMask)
    {
        const I none = L::SplatInt(0), mask = L::ByteLanes(blockMask);
        if (c < 0)
            return L::ShiftUp(I((L::BytesAt(row) & mask) != none));
        if (c + N > XCELLS)
            return L::ShiftDown(I((L::BytesAt(row + XCELLS - N) & mask) != none));
        return (L::BytesAt(row + c) & mask) != none;
    }

    CELL_LANES_INLINE static NeighbourMasks MasksOf(const Validity &validity, int x, int y)
    {
        NeighbourMasks m;
#pragma GCC unroll 3
        for (int dy = -1; dy <= 1; dy++)
        {
            const int ny = y + dy;
            const bool rowValid = ny >= 1 && ny <= validity.lastY;
            m.rowValid[dy + 1] = rowValid;
#pragma GCC unroll 3
            for (int dx = -1; dx <= 1; dx++)
            {
                I valid = L::SplatInt(0);
                if (rowValid)
                {
                    const I nx = L::Iota() + (x + dx);
                    valid = (nx >= 1) & (nx <= validity.lastX) &
                            ~BlockedLanes(validity.block[ny], x + dx, validity.blockMask);
                }
                m.valid[dy + 1][dx + 1] = valid;
            }
        }
        return m;
    }

    // The kernel sum over the neighbours of cells x .. x + N - 1, terms in the
    // order dy, dx = -1..1 (the order is part of the result); an invalid neighbour
    // contributes the cell's own value.
    CELL_LANES_INLINE static F SmoothGroupMasked(const NeighbourRows &rows, int x, const KernelLanes &k,
                                                 const NeighbourMasks &m)
    {
        // Blends rather than branches: the masks of these groups vary too much
        // from group to group for branches to be predicted.
        const F centre = L::Load(rows.mid + x);
        F s = L::Splat(0.0f);
#pragma GCC unroll 3
        for (int dy = -1; dy <= 1; dy++)
#pragma GCC unroll 3
            for (int dx = -1; dx <= 1; dx++)
            {
                F v = centre;
                if (m.rowValid[dy + 1])
                    v = m.valid[dy + 1][dx + 1] ? LoadClamped(rows.Row(dy, dx), x + dx) : centre;
                s += k.w[dy + 1][dx + 1] * v;
            }
        return s;
    }

    // The same sum over cells first .. end - 1 (whole groups) whose neighbours are all valid.
    CELL_LANES_INLINE static void SmoothRun(const NeighbourRows &r, int first, int end, const KernelLanes &k,
                                            float *out)
    {
        const float *up = r.up, *midLeft = r.midLeft, *mid = r.mid, *down = r.down;
        const F k00 = k.w[0][0], k01 = k.w[0][1], k02 = k.w[0][2];
        const F k10 = k.w[1][0], k11 = k.w[1][1], k12 = k.w[1][2];
        const F k20 = k.w[2][0], k21 = k.w[2][1], k22 = k.w[2][2];
        for (int x = first; x < end; x += N)
        {
            F s = L::Splat(0.0f);
            s += k00 * L::Load(up + x - 1);
            s += k01 * L::Load(up + x);
            s += k02 * L::Load(up + x + 1);
            s += k10 * L::Load(midLeft + x - 1);
            s += k11 * L::Load(mid + x);
            s += k12 * L::Load(mid + x + 1);
            s += k20 * L::Load(down + x - 1);
            s += k21 * L::Load(down + x);
            s += k22 * L::Load(down + x + 1);
            L::Store(out + x, s);
        }
    }

    // SmoothRun for three grids at once, sharing the loop and the weights.
    CELL_LANES_INLINE static void SmoothRun3(const NeighbourRows (&r)[3], int first, int end, const KernelLanes &k,
                                             float *const (&out)[3])
    {
        const F k00 = k.w[0][0], k01 = k.w[0][1], k02 = k.w[0][2];
        const F k10 = k.w[1][0], k11 = k.w[1][1], k12 = k.w[1][2];
        const F k20 = k.w[2][0], k21 = k.w[2][1], k22 = k.w[2][2];
        for (int x = first; x < end; x += N)
#pragma GCC unroll 3
            for (int n = 0; n < 3; n++)
            {
                F s = L::Splat(0.0f);
                s += k00 * L::Load(r[n].up + x - 1);
                s += k01 * L::Load(r[n].up + x);
                s += k02 * L::Load(r[n].up + x + 1);
                s += k10 * L::Load(r[n].midLeft + x - 1);
                s += k11 * L::Load(r[n].mid + x);
                s += k12 * L::Load(r[n].mid + x + 1);
                s += k20 * L::Load(r[n].down + x - 1);
                s += k21 * L::Load(r[n].down + x);
                s += k22 * L::Load(r[n].down + x + 1);
                L::Store(out[n] + x, s);
            }
    }

    // Marks the groups of row y whose cells have every neighbour valid.
    CELL_LANES_INLINE static void FindPlainGroups(const Validity &validity, int y, bool (&plain)[GROUPS])
    {
        const bool rowInside = y >= 2 && y <= validity.lastY - 1;
        for (int g = 0; g < GROUPS; g++)
            plain[g] = rowInside && N * g >= 2 && N * g + N - 1 <= validity.lastX - 1;
        if (!rowInside)
            return;
        // Column-wise OR of the block bits of the three rows, eight cells at a time.
        unsigned char near[XCELLS];
        const std::uint64_t maskWord = 0x0101010101010101ull * validity.blockMask;
        std::uint64_t any = 0;
        for (int x = 0; x < XCELLS; x += 8)
        {
            std::uint64_t up, mid, down;
            std::memcpy(&up, validity.block[y - 1] + x, 8);
            std::memcpy(&mid, validity.block[y] + x, 8);
            std::memcpy(&down, validity.block[y + 1] + x, 8);
            const std::uint64_t word = (up | mid | down) & maskWord;
            std::memcpy(near + x, &word, 8);
            any |= word;
        }
        if (!any)
            return;
        // A group needs its columns N g - 1 .. N g + N clear of blocks; two words
        // cover them (and, with four lanes, a little more, which only costs speed).
        for (int g = 0; g < GROUPS; g++)
            if (plain[g])
            {
                std::uint64_t low, high;
                std::memcpy(&low, near + N * g - 1, 8);
                std::memcpy(&high, near + N * g + N - 7, 8);
                plain[g] = (low | high) == 0;
            }
    }

    // Smooths G grids over row y: runs of plain groups take the plain sum, the
    // others the masked one, which gives the same result where all neighbours count.
    template <int G>
    CELL_LANES_INLINE static void SmoothRow(const NeighbourRows (&rows)[G], float *const (&out)[G],
                                            const KernelLanes &k, const Validity &validity, int y)
    {
        bool plain[GROUPS];
        FindPlainGroups(validity, y, plain);
        for (int g = 0; g < GROUPS;)
        {
            if (plain[g])
            {
                int end = g + 1;
                while (end < GROUPS && plain[end])
                    end++;
                if constexpr (G == 3)
                    SmoothRun3(rows, N * g, N * end, k, out);
                else
                    for (int n = 0; n < G; n++)
                        SmoothRun(rows[n], N * g, N * end, k, out[n]);
                g = end;
                continue;
            }
            const NeighbourMasks m = MasksOf(validity, N * g, y);
            for (int n = 0; n < G; n++)
                L::Store(out[n] + N * g, SmoothGroupMasked(rows[n], N * g, k, m));
            g++;
        }
    }

    // Where the lanes' source cells lie, and so how their corners are fetched:
    // next to each other in one row (plain loads; still air), each within one
    // cell up or left of its own cell (blends of the neighbour rows; gentle
    // flows), or anywhere (one load per lane).
    enum class Fetch
    {
        Consecutive,
        Local,
        Scattered,
    };

    struct Sources
    {
        I at;        // index of each lane's source cell (0 for unused lanes)
        I left, top; // Local: the source cell is left of / above the lane's cell
        Fetch fetch;
        int x, y;
    };

    // Where the sources of stirred air lie far apart, First Scattered skips the
    // tests for the other fetches (branches that would mostly be mispredicted).
    template <Fetch First = Fetch::Consecutive>
    CELL_LANES_INLINE static Sources Locate(const I &ix, const I &iy, const I &used, int x, int y)
    {
        Sources s;
        // Unused lanes may hold any coordinates (the field can carry infinite speeds):
        // they are zeroed before the multiply so that no lane overflows.
        const I zero = L::SplatInt(0);
        const I rowOf = used ? iy : zero, columnOf = used ? ix : zero;
        s.at = rowOf * XCELLS + columnOf;
        s.x = x;
        s.y = y;
        s.fetch = Fetch::Scattered;
        if constexpr (First == Fetch::Scattered)
            return s;
        if (!L::Any(s.at - L::Iota() != L::SplatInt(s.at[0])))
        {
            s.fetch = Fetch::Consecutive;
            return s;
        }
        const I ox = columnOf - (L::Iota() + x), oy = rowOf - y;
        const I near = ((ox == -1) | (ox == 0)) & ((oy == -1) | (oy == 0));
        if (x >= 1 && x + N <= XCELLS - 1 && y >= 1 && y <= YCELLS - 2 && !L::Any(used & ~near))
        {
            s.fetch = Fetch::Local;
            s.left = ox < 0;
            s.top = oy < 0;
        }
        return s;
    }

    // The corners (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1) of each lane's source cell.
    CELL_LANES_INLINE static Corners FetchCorners(const float *grid, const Sources &s)
    {
        if (s.fetch == Fetch::Consecutive)
        {
            const float *p = grid + s.at[0];
            return {L::Load(p), L::Load(p + 1), L::Load(p + XCELLS), L::Load(p + XCELLS + 1)};
        }
        if (s.fetch == Fetch::Local)
        {
            const float *mid = grid + s.y * XCELLS + s.x, *up = mid - XCELLS, *down = mid + XCELLS;
            const F upLeft = s.left ? L::Load(up - 1) : L::Load(up);
            const F upRight = s.left ? L::Load(up) : L::Load(up + 1);
            const F midLeft = s.left ? L::Load(mid - 1) : L::Load(mid);
            const F midRight = s.left ? L::Load(mid) : L::Load(mid + 1);
            const F downLeft = s.left ? L::Load(down - 1) : L::Load(down);
            const F downRight = s.left ? L::Load(down) : L::Load(down + 1);
            return {s.top ? upLeft : midLeft, s.top ? upRight : midRight, s.top ? midLeft : downLeft,
                    s.top ? midRight : downRight};
        }
        Corners c;
        L::GatherPairs(grid, s.at, c.c00, c.c01);
        L::GatherPairs(grid + XCELLS, s.at, c.c10, c.c11);
        return c;
    }

    // Lanes whose corner cells hold a bit of blockMask.
    struct BlockedCorners
    {
        I c00, c01, c10, c11;
    };

    CELL_LANES_INLINE static BlockedCorners BlockedCornersOf(const unsigned char *map, const Sources &s,
                                                             unsigned char blockMask)
    {
        const I none = L::SplatInt(0);
        if (s.fetch == Fetch::Consecutive)
        {
            const unsigned char *p = map + s.at[0];
            const I mask = L::ByteLanes(blockMask);
            return {(L::BytesAt(p) & mask) != none, (L::BytesAt(p + 1) & mask) != none,
                    (L::BytesAt(p + XCELLS) & mask) != none, (L::BytesAt(p + XCELLS + 1) & mask) != none};
        }
        const I square = L::GatherByteSquares(map, s.at, XCELLS);
        const unsigned m = blockMask;
        return {(square & L::SplatInt(int(m))) != none, (square & L::SplatInt(int(m << 8))) != none,
                (square & L::SplatInt(int(m << 16))) != none, (square & L::SplatInt(int(m << 24))) != none};
    }

    // Whether a blocked cell may lie among the corners of the used lanes' source
    // cells: the box around all of them is tested.
    CELL_LANES_INLINE static bool NearBlock(const BlockSpans &spans, const I &ix, const I &iy, const I &used)
    {
        const I far = L::SplatInt(XCELLS + YCELLS), before = L::SplatInt(-1);
        const int x1 = L::MinLane(used ? ix : far), x2 = L::MaxLane(used ? ix : before);
        const int y1 = L::MinLane(used ? iy : far), y2 = L::MaxLane(used ? iy : before);
        return spans.Any(x1, x2 + 1, y1, y2 + 1);
    }

    // Steps 4 on of the pressure and velocity step (see Air::UpdatePressureVelocity).
    CELL_LANES_INLINE static void PressureVelocity(Air &air, const BlockSpans &spans)
    {
        auto &velocityX = air.velocityX;
        auto &velocityY = air.velocityY;
        auto &pressure = air.pressure;
        const auto &airBlock = air.airBlock;
        const I none = L::SplatInt(0);

        // Pressure from the divergence of the velocity (columns 1..399).
        for (int y = 1; y < YCELLS; y++)
        {
            int x = 1;
            for (; x + N <= XCELLS; x += N)
                L::Store(pressure[y] + x,
                         DivergedPressure(L::Load(pressure[y] + x), L::Load(velocityX[y] + x - 1),
                                          L::Load(velocityX[y] + x), L::Load(velocityY[y - 1] + x),
                                          L::Load(velocityY[y] + x)));
            for (; x < XCELLS; x++)
                pressure[y][x] = DivergedPressure(pressure[y][x], velocityX[y][x - 1], velocityX[y][x],
                                                  velocityY[y - 1][x], velocityY[y][x]);
        }

        // Velocity from the pressure gradient (rows 0..223, columns 0..398); no flow
        // out of a blocked cell or into a blocked neighbour.
        for (int y = 0; y < YCELLS - 1; y++)
        {
            const bool open = spans.Open(y) && spans.Open(y + 1);
            int x = 0;
            for (; x + N <= XCELLS - 1; x += N)
            {
                const F p = L::Load(pressure[y] + x);
                F vx = AcceleratedVelocity(L::Load(velocityX[y] + x), p, L::Load(pressure[y] + x + 1));
                F vy = AcceleratedVelocity(L::Load(velocityY[y] + x), p, L::Load(pressure[y + 1] + x));
                if (!open)
                {
                    const I blocked = L::BytesAt(airBlock[y] + x) != none;
                    vx = (blocked | (L::BytesAt(airBlock[y] + x + 1) != none)) ? L::Splat(0.0f) : vx;
                    vy = (blocked | (L::BytesAt(airBlock[y + 1] + x) != none)) ? L::Splat(0.0f) : vy;
                }
                L::Store(velocityX[y] + x, vx);
                L::Store(velocityY[y] + x, vy);
            }
            for (; x < XCELLS - 1; x++)
            {
                const float vx = AcceleratedVelocity(velocityX[y][x], pressure[y][x], pressure[y][x + 1]);
                const float vy = AcceleratedVelocity(velocityY[y][x], pressure[y][x], pressure[y + 1][x]);
                velocityX[y][x] = airBlock[y][x] || airBlock[y][x + 1] ? 0.0f : vx;
                velocityY[y][x] = airBlock[y][x] || airBlock[y + 1][x] ? 0.0f : vy;
            }
        }

        const bool holdPressure = air.airMode == AIR_MODE_NO_PRESSURE || air.airMode == AIR_MODE_OFF;
        const bool holdVelocity = air.airMode == AIR_MODE_NO_VELOCITY || air.airMode == AIR_MODE_OFF;
        const F zero = L::Splat(0.0f), one = L::Splat(1.0f), two = L::Splat(2.0f);
        const F traceRight = L::Splat(float(XCELLS - 2)), traceBottom = L::Splat(float(YCELLS - 2));
        const KernelLanes k = Spread(air.kernel);
        const Validity validity{airBlock, 0xFF, XCELLS - 2, YCELLS - 2};
        float smoothX[XCELLS], smoothY[XCELLS], smoothP[XCELLS];
        float *const smoothed[3] = {smoothX, smoothY, smoothP};
        const float *gridX = &velocityX[0][0], *gridY = &velocityY[0][0];
        for (int y = 0; y < YCELLS; y++)
        {
            const NeighbourRows rows[3] = {RowsAround(velocityX, y), RowsAround(velocityY, y),
                                           RowsAround(pressure, y)};
            SmoothRow(rows, smoothed, k, validity, y);
            const bool rowOpen = spans.Open(y);
            const bool rowFans = air.walls && std::memchr(air.walls[y], WL_FAN, XCELLS) != nullptr;
            // How far back-traces of this row can reach, so that groups far from any
            // blocked cell skip the trace.
            F reachX = zero, reachY = zero;
            for (int x = 0; x < XCELLS; x += N)
            {
                reachX = L::Maximum(reachX, L::Abs(0.7f * L::Load(smoothX + x)));
                reachY = L::Maximum(reachY, L::Abs(0.7f * L::Load(smoothY + x)));
            }
            const int rx = int(std::min(L::Max(reachX), float(XCELLS))) + 2;
            const int ry = int(std::min(L::Max(reachY), float(YCELLS))) + 2;
            const bool rowTraces = !spans.RowsOpen(y - ry, y + ry);

            for (int x = 0; x < XCELLS; x += N)
            {
                const F sx = L::Load(smoothX + x), sy = L::Load(smoothY + x);
                const F ax = 0.7f * sx, ay = 0.7f * sy;
                F tx = L::Columns(x) - ax, ty = L::Splat(float(y)) - ay;

                // The trace can only stop at a blocked cell within its reach.
                const I trace = ((ax > one) | (ay > one)) & (tx >= two) & (tx < traceRight) & (ty >= two) &
                                (ty < traceBottom);
                if (rowTraces && L::Any(trace) && spans.Any(x - rx, x + N - 1 + rx, y - ry, y + ry))
                    for (int i = 0; i < N; i++)
                        if (trace[i])
                        {
                            float laneX = tx[i], laneY = ty[i];
                            TraceToWall(airBlock, x + i, y, sx[i], sy[i], ax[i], ay[i], laneX, laneY);
                            tx[i] = laneX;
                            ty[i] = laneY;
                        }

                // Advection: mix in the velocity found at the source point.
                const I ix = L::Truncate(tx), iy = L::Truncate(ty);
                I advect = (ix > 1) & (iy > 1) & (ix < XCELLS - 2) & (iy < YCELLS - 2);
                if (!rowOpen)
                    advect &= L::BytesAt(airBlock[y] + x) == none;
                F vx = sx, vy = sy;
                if (L::Any(advect))
                {
                    const F fx = tx - L::ToFloat(ix), fy = ty - L::ToFloat(iy);
                    const Sources sources = Locate(ix, iy, advect, x, y);
                    const Corners cx = FetchCorners(gridX, sources);
                    const Corners cy = FetchCorners(gridY, sources);
                    vx = advect ? ax + 0.3f * Bilinear(cx.c00, cx.c01, cx.c10, cx.c11, fx, fy) : sx;
                    vy = advect ? ay + 0.3f * Bilinear(cy.c00, cy.c01, cy.c10, cy.c11, fx, fy) : sy;
                }
                if (rowFans)
                {
                    const I fan = L::BytesAt(air.walls[y] + x) == L::ByteLanes(WL_FAN);
                    vx = fan ? vx + L::Load(air.fanX[y] + x) : vx;
                    vy = fan ? vy + L::Load(air.fanY[y] + x) : vy;
                }
                F p = ClampLanes(L::Load(smoothP + x));
                vx = ClampLanes(vx);
                vy = ClampLanes(vy);
                if (holdPressure)
                    p = zero;
                if (holdVelocity)
                    vx = vy = zero;
                L::Store(air.velocityXNext[y] + x, vx);
                L::Store(air.velocityYNext[y] + x, vy);
                L::Store(air.pressureNext[y] + x, p);
            }
        }
    }

    // One row of the heat step after its smoothing.
    struct HeatRow
    {
        const float *smoothH, *smoothX, *smoothY;
        const float *lifted; // the row's lifted velocityY, or null where nothing lifts
        int y;
        bool cornersOpen; // no blocked cell within the reach of the row's back-traces
    };

    // First: the fetch that Locate tries first (see there).
    template <Fetch First>
    CELL_LANES_INLINE static void HeatGroups(Air &air, const BlockSpans &spans, const HeatRow &row)
    {
        const float(*h)[XCELLS] = air.ambientHeat;
        const unsigned char *heatBlock = &air.heatBlock[0][0];
        const int y = row.y;
        for (int x = 0; x < XCELLS; x += N)
        {
            const F sh = L::Load(row.smoothH + x);
            const F tx = L::Columns(x) - 0.7f * L::Load(row.smoothX + x);
            const F ty = L::Splat(float(y)) - 0.7f * L::Load(row.smoothY + x);
            const I ix = L::Truncate(tx), iy = L::Truncate(ty);
            const I inside = (ix >= 2) & (ix <= XCELLS - 4) & (iy >= 2) & (iy <= YCELLS - 4);
            F next = sh;
            if (L::Any(inside))
            {
                const Sources sources = Locate<First>(ix, iy, inside, x, y);
                Corners c = FetchCorners(&h[0][0], sources);
                // Heat does not come out of a blocked cell: such a corner counts as
                // this cell's air.
                if (!row.cornersOpen && NearBlock(spans, ix, iy, inside))
                {
                    const BlockedCorners b = BlockedCornersOf(heatBlock, sources, HEAT_BLOCKED);
                    c.c00 = b.c00 ? sh : c.c00;
                    c.c01 = b.c01 ? sh : c.c01;
                    c.c10 = b.c10 ? sh : c.c10;
                    c.c11 = b.c11 ? sh : c.c11;
                }
                const F fx = tx - L::ToFloat(ix), fy = ty - L::ToFloat(iy);
                next = inside ? 0.7f * sh + 0.3f * Bilinear(c.c00, c.c01, c.c10, c.c11, fx, fy) : sh;
            }
            L::Store(air.ambientHeatNext[y] + x, next);
            if (row.lifted)
                L::Store(air.velocityY[y] + x, L::Load(row.lifted + x));
        }
    }

    // The heat step after its edge reset (see Air::UpdateHeat).
    CELL_LANES_INLINE static void Heat(Air &air, const BlockSpans &spans, bool lift)
    {
        float(*h)[XCELLS] = air.ambientHeat;
        auto &velocityY = air.velocityY;
        const I none = L::SplatInt(0), blockBit = L::ByteLanes(HEAT_BLOCKED);
        const F zero = L::Splat(0.0f);
        const KernelLanes k = Spread(air.kernel);
        const Validity validity{air.heatBlock, HEAT_BLOCKED, XCELLS - 3, YCELLS - 3};
        float lifted[XCELLS];
        float smoothH[XCELLS], smoothX[XCELLS], smoothY[XCELLS];
        float *const smoothed[3] = {smoothH, smoothX, smoothY};
        for (int y = 0; y < YCELLS; y++)
        {
            // Hot air under cooler air rises: the sweep lowers velocityY cell by cell,
            // and later cells of the sweep smooth over the lowered values. lifted holds
            // row y as it will stand once the sweep has passed it; the rows above are
            // already written back.
            const bool aboveOpen = y >= 1 && spans.Open(y - 1);
            const bool rowLifts = lift && y >= 1;
            if (rowLifts)
                for (int x = 0; x < XCELLS; x += N)
                {
                    const F rise = L::Load(h[y - 1] + x) - L::Load(h[y] + x);
                    I rises = rise > zero;
                    if (!aboveOpen)
                        rises &= (L::BytesAt(air.heatBlock[y - 1] + x) & blockBit) == none;
                    const F v = L::Load(velocityY[y] + x);
                    L::Store(lifted + x, rises ? v - rise * 0.0002f : v);
                }

            NeighbourRows rows[3] = {RowsAround(h, y), RowsAround(air.velocityX, y),
                                     RowsAround(velocityY, y)};
            if (rowLifts)
                rows[2].midLeft = lifted;
            SmoothRow(rows, smoothed, k, validity, y);

            // Whether the rows that this row's back-traces can reach hold a blocked cell.
            // Where the traces reach a cell and a half or more, the lanes' source cells
            // lie apart (scatter). The horizontal reach is only bounded: the bits of
            // |sx| ORed together read as a float no smaller than the largest |sx| (or NaN).
            F reachY = zero;
            I bitsX = L::SplatInt(0);
            for (int x = 0; x < XCELLS; x += N)
            {
                reachY = L::Maximum(reachY, L::Abs(0.7f * L::Load(smoothY + x)));
                bitsX |= (I)L::Load(smoothX + x);
            }
            const int ry = int(std::min(L::Max(reachY), float(YCELLS))) + 2;
            const bool scatter = L::Max(reachY) >= 1.5f || 0.7f * L::Max(L::Abs((F)bitsX)) >= 1.5f;
            const bool cornersOpen = spans.RowsOpen(y - ry, y + ry);

            const HeatRow row{smoothH, smoothX, smoothY, rowLifts ? lifted : nullptr, y, cornersOpen};
            if (scatter)
                HeatGroups<Fetch::Scattered>(air, spans, row);
            else
                HeatGroups<Fetch::Consecutive>(air, spans, row);
        }
    }
};

void PressureVelocityNarrow(Air &air, const BlockSpans &spans)
{
    Sweeps<CellLanes<4>>::PressureVelocity(air, spans);
}

void HeatNarrow(Air &air, const BlockSpans &spans, bool lift)
{
    Sweeps<CellLanes<4>>::Heat(air, spans, lift);
}

#if AIR_WIDE_SWEEPS
[[gnu::target("avx2")]] void PressureVelocityWide(Air &air, const BlockSpans &spans)
{
    Sweeps<CellLanes<8>>::PressureVelocity(air, spans);
}

[[gnu::target("avx2")]] void HeatWide(Air &air, const BlockSpans &spans, bool lift)
{
    Sweeps<CellLanes<8>>::Heat(air, spans, lift);
}
#endif

bool DetectWideSweeps()
{
#if AIR_WIDE_SWEEPS
    // This may run among the static initialisers, before the compiler's runtime
    // has read the processor's features itself.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
} // namespace

bool Air::WideSweepsSupported()
{
    static const bool supported = DetectWideSweeps();
    return supported;
}

bool Air::wideSweeps = Air::WideSweepsSupported();

Air::Air(Simulation *sim)
    : simulation(sim), airMode(AIR_MODE_FULL), ambientAirTemp(295.15f), walls(nullptr), electricity(nullptr),
      fanX(nullptr), fanY(nullptr)
{
    std::memset(velocityX, 0, sizeof(velocityX));
    std::memset(velocityXNext, 0, sizeof(velocityXNext));
    std::memset(velocityY, 0, sizeof(velocityY));
    std::memset(velocityYNext, 0, sizeof(velocityYNext));
    std::memset(pressure, 0, sizeof(pressure));
    std::memset(pressureNext, 0, sizeof(pressureNext));
    std::memset(ambientHeat, 0, sizeof(ambientHeat));
    std::memset(ambientHeatNext, 0, sizeof(ambientHeatNext));
    std::memset(airBlock, 0, sizeof(airBlock));
    std::memset(heatBlock, 0, sizeof(heatBlock));
    BuildKernel();
}

void Air::BuildKernel()
{
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            kernel[dy + 1][dx + 1] = std::exp(-2.0f * float(dx * dx + dy * dy));
            sum += kernel[dy + 1][dx + 1];
        }
    for (auto &row : kernel)
        for (float &weight : row)
            weight /= sum;
}

void Air::ClearPressureVelocity()
{
    std::memset(velocityX, 0, sizeof(velocityX));
    std::memset(velocityY, 0, sizeof(velocityY));
    std::memset(pressure, 0, sizeof(pressure));
}

void Air::ResetHeat()
{
    for (auto &row : ambientHeat)
        for (float &cell : row)
            cell = ambientAirTemp;
}

void Air::Invert()
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            pressure[y][x] = -pressure[y][x];
            velocityX[y][x] = -velocityX[y][x];
            velocityY[y][x] = -velocityY[y][x];
        }
}

void Air::UpdatePressureVelocity()
{
    if (airMode == AIR_MODE_NO_UPDATE)
        return;
    DampEdges(pressure, velocityX, velocityY);
    const BlockSpans spans(airBlock, 0xFF);

    // Nothing flows into or out of a blocked cell.
    for (int y = 1; y < YCELLS; y++)
    {
        if (spans.Open(y))
            continue;
        for (int x = std::max(1, int(spans.first[y])); x <= spans.last[y]; x++)
            if (airBlock[y][x])
            {
                velocityX[y][x] = 0.0f;
                velocityX[y][x - 1] = 0.0f;
                velocityY[y][x] = 0.0f;
                velocityY[y - 1][x] = 0.0f;
            }
    }

#if AIR_WIDE_SWEEPS
    if (wideSweeps && WideSweepsSupported())
        PressureVelocityWide(*this, spans);
    else
#endif
        PressureVelocityNarrow(*this, spans);

    std::memcpy(velocityX, velocityXNext, sizeof(velocityX));
    std::memcpy(velocityY, velocityYNext, sizeof(velocityY));
    std::memcpy(pressure, pressureNext, sizeof(pressure));
}

void Air::UpdateHeat()
{
    // Fresh air at the edges: columns 0, 1, 397..399 and rows 0, 1, 222..224.
    for (int y = 0; y < YCELLS; y++)
    {
        if (y < 2 || y > YCELLS - 4)
            for (int x = 0; x < XCELLS; x++)
                ambientHeat[y][x] = ambientAirTemp;
        else
            for (int x : {0, 1, XCELLS - 3, XCELLS - 2, XCELLS - 1})
                ambientHeat[y][x] = ambientAirTemp;
    }
    const BlockSpans spans(heatBlock, HEAT_BLOCKED);
    // Rising air belongs to vertical gravity only.
    const bool lift = !simulation || simulation->gravityMode == 0;
#if AIR_WIDE_SWEEPS
    if (wideSweeps && WideSweepsSupported())
        HeatWide(*this, spans, lift);
    else
#endif
        HeatNarrow(*this, spans, lift);
    std::memcpy(ambientHeat, ambientHeatNext, sizeof(ambientHeat));
}

void Air::ComputeBlockMaps()
{
    if (!simulation)
        return;
    const Particle *parts = simulation->parts;
    for (int i = 0; i <= simulation->highestLiveIndex; i++)
    {
        const int type = parts[i].type;
        if (type <= 0 || type >= PT_NUM)
            continue;
        const int px = int(parts[i].x + 0.5f), py = int(parts[i].y + 0.5f);
        if (!InArea(px, py))
            continue;
        const int cx = px / CELL, cy = py / CELL;
        if (type == PT_TTAN)
        {
            airBlock[cy][cx] = 1;
            heatBlock[cy][cx] = HEAT_BLOCKED;
            continue;
        }
        const bool insulating = (type == PT_HSWC && parts[i].life != 10) ||
                                RandomInt() % 250 >= int(simulation->elements[type].HeatConduct);
        if (insulating && !(heatBlock[cy][cx] & HEAT_BLOCKED))
            heatBlock[cy][cx]++;
    }
}
