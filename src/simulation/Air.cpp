// Air pressure, velocity and ambient heat: the two steps and the block maps.
//
// Both steps smooth each cell with its 3x3 neighbourhood, back-trace along the
// smoothed velocity and mix in the value found there. The sweeps run four
// cells at a time (CellVector.h); every lane does the scalar formula's float
// operations in the formula's order, and the smoothing sums its nine terms in
// one fixed order, so the vector passes and the careful per-cell pass (cells
// next to blocked or edge cells) agree bit for bit.
#include "simulation/Air.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "simulation/CellVector.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Pressure and velocity share one bound.
inline float ClampAir(float v)
{
    return v < MIN_PRESSURE ? MIN_PRESSURE : (v >= MAX_PRESSURE ? MAX_PRESSURE : v);
}

inline Float4 ClampAir4(Float4 v)
{
    const Float4 high = v >= Splat4(MAX_PRESSURE) ? Splat4(MAX_PRESSURE) : v;
    return v < Splat4(MIN_PRESSURE) ? Splat4(MIN_PRESSURE) : high;
}

using Kernel = float[3][3];

// The kernel with each weight in all four lanes, [dy + 1][dx + 1].
struct Kernel4
{
    Float4 w[3][3];

    explicit Kernel4(const Kernel &k)
    {
        for (int dy = 0; dy < 3; dy++)
            for (int dx = 0; dx < 3; dx++)
                w[dy][dx] = Splat4(k[dy][dx]);
    }
};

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

// Lanes whose neighbour (dx, dy) is valid, [dy + 1][dx + 1].
struct NeighbourMasks
{
    Int4 valid[3][3];
};

// Columns c .. c + 3 of a row, with columns outside the grid read at the nearest edge.
inline Float4 LoadClamped(const float *row, int c)
{
    if (c >= 0 && c + 3 < XCELLS)
        return Load4(row + c);
    Float4 v;
    for (int lane = 0; lane < 4; lane++)
        v[lane] = row[std::clamp(c + lane, 0, XCELLS - 1)];
    return v;
}

inline Int4 LoadBytesClamped(const unsigned char *row, int c)
{
    if (c >= 0 && c + 3 < XCELLS)
        return LoadBytes4(row + c);
    Int4 v;
    for (int lane = 0; lane < 4; lane++)
        v[lane] = row[std::clamp(c + lane, 0, XCELLS - 1)];
    return v;
}

// The sum of the kernel over the neighbours of cells x .. x + 3, terms in the
// order dy, dx = -1..1 (the order is part of the result); an invalid neighbour
// contributes the cell's own value.
inline Float4 SmoothGroupMasked(const NeighbourRows &rows, int x, const Kernel4 &k, const NeighbourMasks &m)
{
    const Float4 centre = Load4(rows.mid + x);
    Float4 s = Splat4(0.0f);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            const Int4 valid = m.valid[dy + 1][dx + 1];
            const Float4 v = AnyLane(valid) ? (valid ? LoadClamped(rows.Row(dy, dx), x + dx) : centre) : centre;
            s += k.w[dy + 1][dx + 1] * v;
        }
    return s;
}

// The same sum where every neighbour is valid.
inline Float4 SmoothGroup(const NeighbourRows &r, int x, const Kernel4 &k)
{
    Float4 s = Splat4(0.0f);
    s += k.w[0][0] * Load4(r.up + x - 1);
    s += k.w[0][1] * Load4(r.up + x);
    s += k.w[0][2] * Load4(r.up + x + 1);
    s += k.w[1][0] * Load4(r.midLeft + x - 1);
    s += k.w[1][1] * Load4(r.mid + x);
    s += k.w[1][2] * Load4(r.mid + x + 1);
    s += k.w[2][0] * Load4(r.down + x - 1);
    s += k.w[2][1] * Load4(r.down + x);
    s += k.w[2][2] * Load4(r.down + x + 1);
    return s;
}

// Which neighbours of the cells of a grid sweep count: those in columns 1..lastX
// and rows 1..lastY whose block map entry has no bit of blockMask.
struct Validity
{
    const unsigned char (*block)[XCELLS];
    unsigned char blockMask;
    int lastX, lastY;

    NeighbourMasks MasksOf(int x, int y) const
    {
        NeighbourMasks m;
        const Int4 none = SplatInt4(0), mask = SplatInt4(blockMask);
        for (int dy = -1; dy <= 1; dy++)
        {
            const int ny = y + dy;
            const bool rowValid = ny >= 1 && ny <= lastY;
            for (int dx = -1; dx <= 1; dx++)
            {
                if (!rowValid)
                {
                    m.valid[dy + 1][dx + 1] = none;
                    continue;
                }
                const Int4 nx = Int4{0, 1, 2, 3} + (x + dx);
                const Int4 inRange = (nx >= 1) & (nx <= lastX);
                m.valid[dy + 1][dx + 1] = inRange & ((LoadBytesClamped(block[ny], x + dx) & mask) == none);
            }
        }
        return m;
    }
};

// Smooths N grids over row y, four cells at a time. Groups away from the edges
// and from blocked cells take the plain sum; the others the masked one, which
// gives the same result where every neighbour is valid.
template <int N>
void SmoothRow(const NeighbourRows (&rows)[N], float *const (&out)[N], const Kernel4 &k, const Validity &validity,
               int y)
{
    const bool rowInside = y >= 2 && y <= validity.lastY - 1;
    // Column-wise OR of the block bits of the three rows, eight cells at a time.
    unsigned char near[XCELLS];
    std::uint64_t any = 0;
    if (rowInside)
    {
        const std::uint64_t maskWord = 0x0101010101010101ull * validity.blockMask;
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
    }
    for (int x = 0; x < XCELLS; x += 4)
    {
        bool plain = rowInside && x >= 4 && x + 3 <= validity.lastX - 1;
        if (plain && any)
            for (int c = x - 1; c <= x + 4; c++)
                plain = plain && !near[c];
        if (plain)
            for (int g = 0; g < N; g++)
                Store4(out[g] + x, SmoothGroup(rows[g], x, k));
        else
        {
            const NeighbourMasks m = validity.MasksOf(x, y);
            for (int g = 0; g < N; g++)
                Store4(out[g] + x, SmoothGroupMasked(rows[g], x, k, m));
        }
    }
}

// Bilinear mix of four corner values with the fractions of the source point.
template <typename V> inline V Bilinear(V c00, V c01, V c10, V c11, V fx, V fy)
{
    const V one = V{} + 1.0f;
    return (one - fx) * (one - fy) * c00 + fx * (one - fy) * c01 + (one - fx) * fy * c10 + fx * fy * c11;
}

// Air moving towards the positive directions does not pull through walls: walk
// back from (x, y) along the velocity and stop before the first blocked cell.
void TraceToWall(const unsigned char (*airBlock)[XCELLS], int x, int y, float sx, float sy, float ax, float ay,
                 float &tx, float &ty)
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

// The four corners (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1) of each lane's
// source cell at index `at`. In a smooth flow the four lanes usually read four
// neighbouring cells of one row, which plain loads fetch at once.
struct Corners
{
    Float4 c00, c01, c10, c11;
};

inline bool Consecutive(Int4 at) { return !AnyLane(at - Int4{0, 1, 2, 3} != SplatInt4(at[0])); }

inline Corners FetchCorners(const float *grid, Int4 at, bool consecutive)
{
    if (consecutive)
    {
        const float *p = grid + at[0];
        return {Load4(p), Load4(p + 1), Load4(p + XCELLS), Load4(p + XCELLS + 1)};
    }
    return {Gather4(grid, at), Gather4(grid + 1, at), Gather4(grid + XCELLS, at), Gather4(grid + XCELLS + 1, at)};
}

inline Int4 FetchByteCorner(const unsigned char *map, Int4 at, bool consecutive)
{
    return consecutive ? LoadBytes4(map + at[0]) : GatherBytes4(map, at);
}

// The first and last blocked column of each row (first > last for an open row),
// so that a back-trace far from any wall can be skipped.
struct BlockSpans
{
    short first[YCELLS], last[YCELLS];

    void Build(const unsigned char (*block)[XCELLS])
    {
        for (int y = 0; y < YCELLS; y++)
        {
            int x1 = 0, x2 = XCELLS - 1;
            while (x1 < XCELLS && !block[y][x1])
                x1++;
            while (x2 >= x1 && !block[y][x2])
                x2--;
            first[y] = short(x1);
            last[y] = short(x2);
        }
    }

    // Whether a blocked cell lies in columns x1..x2 of rows y1..y2 (clipped to the grid).
    bool Any(int x1, int x2, int y1, int y2) const
    {
        for (int y = std::max(y1, 0); y <= std::min(y2, YCELLS - 1); y++)
            if (first[y] <= x2 && last[y] >= x1)
                return true;
        return false;
    }
};

inline float LaneMin(Float4 v) { return std::min(std::min(v[0], v[1]), std::min(v[2], v[3])); }
inline float LaneMax(Float4 v) { return std::max(std::max(v[0], v[1]), std::max(v[2], v[3])); }
} // namespace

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

namespace
{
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

// The pressure change from the divergence, for float or Float4 lanes.
template <typename V> inline V DivergedPressure(V p, V vxLeft, V vx, V vyUp, V vy)
{
    return p * 0.9999f + (vxLeft - vx + vyUp - vy) * 0.3f;
}

// The velocity change from the pressure gradient towards the next cell.
template <typename V> inline V AcceleratedVelocity(V v, V p, V pNext) { return v * 0.999f + (p - pNext) * 0.4f; }
} // namespace

void Air::UpdatePressureVelocity()
{
    if (airMode == AIR_MODE_NO_UPDATE)
        return;
    DampEdges(pressure, velocityX, velocityY);

    // Nothing flows into or out of a blocked cell.
    static const unsigned char openRow[XCELLS] = {};
    for (int y = 1; y < YCELLS; y++)
    {
        if (std::memcmp(airBlock[y] + 1, openRow, XCELLS - 1) == 0)
            continue;
        for (int x = 1; x < XCELLS; x++)
            if (airBlock[y][x])
            {
                velocityX[y][x] = 0.0f;
                velocityX[y][x - 1] = 0.0f;
                velocityY[y][x] = 0.0f;
                velocityY[y - 1][x] = 0.0f;
            }
    }

    // Pressure from the divergence of the velocity (columns 1..399).
    for (int y = 1; y < YCELLS; y++)
    {
        int x = 1;
        for (; x + 4 <= XCELLS; x += 4)
            Store4(pressure[y] + x, DivergedPressure(Load4(pressure[y] + x), Load4(velocityX[y] + x - 1),
                                                     Load4(velocityX[y] + x), Load4(velocityY[y - 1] + x),
                                                     Load4(velocityY[y] + x)));
        for (; x < XCELLS; x++)
            pressure[y][x] = DivergedPressure(pressure[y][x], velocityX[y][x - 1], velocityX[y][x],
                                              velocityY[y - 1][x], velocityY[y][x]);
    }

    // Velocity from the pressure gradient (rows 0..223, columns 0..398); no flow
    // out of a blocked cell or into a blocked neighbour.
    const Int4 open = SplatInt4(0);
    for (int y = 0; y < YCELLS - 1; y++)
    {
        int x = 0;
        for (; x + 4 <= XCELLS - 1; x += 4)
        {
            const Float4 p = Load4(pressure[y] + x);
            const Float4 vx = AcceleratedVelocity(Load4(velocityX[y] + x), p, Load4(pressure[y] + x + 1));
            const Float4 vy = AcceleratedVelocity(Load4(velocityY[y] + x), p, Load4(pressure[y + 1] + x));
            const Int4 blocked = LoadBytes4(airBlock[y] + x) != open;
            const Int4 blockedX = blocked | (LoadBytes4(airBlock[y] + x + 1) != open);
            const Int4 blockedY = blocked | (LoadBytes4(airBlock[y + 1] + x) != open);
            Store4(velocityX[y] + x, blockedX ? Splat4(0.0f) : vx);
            Store4(velocityY[y] + x, blockedY ? Splat4(0.0f) : vy);
        }
        for (; x < XCELLS - 1; x++)
        {
            const float vx = AcceleratedVelocity(velocityX[y][x], pressure[y][x], pressure[y][x + 1]);
            const float vy = AcceleratedVelocity(velocityY[y][x], pressure[y][x], pressure[y + 1][x]);
            velocityX[y][x] = airBlock[y][x] || airBlock[y][x + 1] ? 0.0f : vx;
            velocityY[y][x] = airBlock[y][x] || airBlock[y + 1][x] ? 0.0f : vy;
        }
    }

    const bool holdPressure = airMode == AIR_MODE_NO_PRESSURE || airMode == AIR_MODE_OFF;
    const bool holdVelocity = airMode == AIR_MODE_NO_VELOCITY || airMode == AIR_MODE_OFF;
    const Float4 zero = Splat4(0.0f), one = Splat4(1.0f), two = Splat4(2.0f);
    const Float4 traceRight = Splat4(float(XCELLS - 2)), traceBottom = Splat4(float(YCELLS - 2));
    const Kernel4 k(kernel);
    const Validity validity{airBlock, 0xFF, XCELLS - 2, YCELLS - 2};
    float smoothX[XCELLS], smoothY[XCELLS], smoothP[XCELLS];
    float *const smoothed[3] = {smoothX, smoothY, smoothP};
    BlockSpans spans;
    spans.Build(airBlock);
    for (int y = 0; y < YCELLS; y++)
    {
        const NeighbourRows rows[3] = {RowsAround(velocityX, y), RowsAround(velocityY, y), RowsAround(pressure, y)};
        SmoothRow(rows, smoothed, k, validity, y);
        const bool rowOpen = spans.first[y] > spans.last[y];
        const bool rowFans = std::memchr(walls[y], WL_FAN, XCELLS) != nullptr;

        for (int x = 0; x < XCELLS; x += 4)
        {
            const Float4 sx = Load4(smoothX + x), sy = Load4(smoothY + x);
            const Float4 ax = 0.7f * sx, ay = 0.7f * sy;
            Float4 tx = Columns4(x) - ax, ty = Splat4(float(y)) - ay;
            const Int4 trace = ((ax > one) | (ay > one)) & (tx >= two) & (tx < traceRight) & (ty >= two) &
                               (ty < traceBottom);
            // The trace walks from the cell towards (tx, ty); it can only stop where the
            // rectangle spanned by the group's cells and source points holds a wall.
            if (AnyLane(trace) &&
                spans.Any(int(std::floor(std::min(float(x), LaneMin(tx)))) - 1,
                          int(std::max(float(x + 3), LaneMax(tx))) + 1,
                          int(std::floor(std::min(float(y), LaneMin(ty)))) - 1,
                          int(std::max(float(y), LaneMax(ty))) + 1))
                for (int lane = 0; lane < 4; lane++)
                    if (trace[lane])
                    {
                        float laneX = tx[lane], laneY = ty[lane];
                        TraceToWall(airBlock, x + lane, y, sx[lane], sy[lane], ax[lane], ay[lane], laneX, laneY);
                        tx[lane] = laneX;
                        ty[lane] = laneY;
                    }

            // Advection: mix in the velocity found at the source point.
            const Int4 ix = TruncateToInt4(tx), iy = TruncateToInt4(ty);
            Int4 advect = (ix > 1) & (iy > 1) & (ix < XCELLS - 2) & (iy < YCELLS - 2);
            if (!rowOpen)
                advect &= LoadBytes4(airBlock[y] + x) == SplatInt4(0);
            Float4 vx = sx, vy = sy;
            if (AnyLane(advect))
            {
                const Float4 fx = tx - ToFloat4(ix), fy = ty - ToFloat4(iy);
                const Int4 at = advect ? iy * XCELLS + ix : SplatInt4(0);
                const bool consecutive = Consecutive(at);
                const Corners cx = FetchCorners(&velocityX[0][0], at, consecutive);
                const Corners cy = FetchCorners(&velocityY[0][0], at, consecutive);
                const Float4 bx = Bilinear(cx.c00, cx.c01, cx.c10, cx.c11, fx, fy);
                const Float4 by = Bilinear(cy.c00, cy.c01, cy.c10, cy.c11, fx, fy);
                vx = advect ? ax + 0.3f * bx : sx;
                vy = advect ? ay + 0.3f * by : sy;
            }
            const Int4 fan = rowFans ? LoadBytes4(walls[y] + x) == SplatInt4(WL_FAN) : SplatInt4(0);
            if (AnyLane(fan))
            {
                vx = fan ? vx + Load4(fanX[y] + x) : vx;
                vy = fan ? vy + Load4(fanY[y] + x) : vy;
            }
            Float4 p = ClampAir4(Load4(smoothP + x));
            vx = ClampAir4(vx);
            vy = ClampAir4(vy);
            if (holdPressure)
                p = zero;
            if (holdVelocity)
                vx = vy = zero;
            Store4(velocityXNext[y] + x, vx);
            Store4(velocityYNext[y] + x, vy);
            Store4(pressureNext[y] + x, p);
        }
    }
    std::memcpy(velocityX, velocityXNext, sizeof(velocityX));
    std::memcpy(velocityY, velocityYNext, sizeof(velocityY));
    std::memcpy(pressure, pressureNext, sizeof(pressure));
}

void Air::UpdateHeat()
{
    float(*h)[XCELLS] = ambientHeat;
    // Fresh air at the edges: columns 0, 1, 397..399 and rows 0, 1, 222..224.
    for (int y = 0; y < YCELLS; y++)
    {
        if (y < 2 || y > YCELLS - 4)
            for (int x = 0; x < XCELLS; x++)
                h[y][x] = ambientAirTemp;
        else
            for (int x : {0, 1, XCELLS - 3, XCELLS - 2, XCELLS - 1})
                h[y][x] = ambientAirTemp;
    }

    // Hot air under cooler air rises: the sweep lowers velocityY cell by cell, and
    // the later cells of the sweep smooth over the lowered values. lifted holds row
    // y as it will stand once the sweep has passed it; rows above are already
    // written back.
    const bool lift = simulation->gravityMode == 0;
    const Int4 none = SplatInt4(0), blockBit = SplatInt4(HEAT_BLOCKED);
    const Float4 zero = Splat4(0.0f);
    const Kernel4 k(kernel);
    const Validity validity{heatBlock, HEAT_BLOCKED, XCELLS - 3, YCELLS - 3};
    float lifted[XCELLS];
    float smoothH[XCELLS], smoothX[XCELLS], smoothY[XCELLS];
    float *const smoothed[3] = {smoothH, smoothX, smoothY};
    for (int y = 0; y < YCELLS; y++)
    {
        if (lift && y >= 1)
            for (int x = 0; x < XCELLS; x += 4)
            {
                const Float4 rise = Load4(h[y - 1] + x) - Load4(h[y] + x);
                const Int4 rises = (rise > zero) & ((LoadBytes4(heatBlock[y - 1] + x) & blockBit) == none);
                const Float4 v = Load4(velocityY[y] + x);
                Store4(lifted + x, rises ? v - rise * 0.0002f : v);
            }
        else
            std::memcpy(lifted, velocityY[y], sizeof(lifted));

        NeighbourRows rows[3] = {RowsAround(h, y), RowsAround(velocityX, y), RowsAround(velocityY, y)};
        rows[2].midLeft = lifted;
        SmoothRow(rows, smoothed, k, validity, y);

        for (int x = 0; x < XCELLS; x += 4)
        {
            const Float4 sh = Load4(smoothH + x);
            const Float4 tx = Columns4(x) - 0.7f * Load4(smoothX + x);
            const Float4 ty = Splat4(float(y)) - 0.7f * Load4(smoothY + x);
            const Int4 ix = TruncateToInt4(tx), iy = TruncateToInt4(ty);
            const Int4 inside = (ix >= 2) & (ix <= XCELLS - 4) & (iy >= 2) & (iy <= YCELLS - 4);
            Float4 next = sh;
            if (AnyLane(inside))
            {
                // Heat does not come out of a blocked cell: such a corner counts as this cell's air.
                const Int4 at = inside ? iy * XCELLS + ix : SplatInt4(0);
                const bool consecutive = Consecutive(at);
                const Corners c = FetchCorners(&h[0][0], at, consecutive);
                auto corner = [&](Float4 heat, int offset) {
                    const Int4 cornerBlock = FetchByteCorner(&heatBlock[0][0] + offset, at, consecutive);
                    return (cornerBlock & blockBit) != none ? sh : heat;
                };
                const Float4 fx = tx - ToFloat4(ix), fy = ty - ToFloat4(iy);
                const Float4 mix = Bilinear(corner(c.c00, 0), corner(c.c01, 1), corner(c.c10, XCELLS),
                                            corner(c.c11, XCELLS + 1), fx, fy);
                next = inside ? 0.7f * sh + 0.3f * mix : sh;
            }
            Store4(ambientHeatNext[y] + x, next);
        }
        std::memcpy(velocityY[y], lifted, sizeof(lifted));
    }
    std::memcpy(ambientHeat, ambientHeatNext, sizeof(ambientHeat));
}

void Air::ComputeBlockMaps()
{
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
