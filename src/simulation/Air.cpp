// Air pressure, velocity and ambient heat: the two steps and the block maps.
//
// Both steps smooth each cell with its 3x3 neighbourhood, back-trace along the
// smoothed velocity and mix in the value found there. The smoothing sums its
// nine terms in one fixed order, so a fast row pass (cells whose neighbours are
// all valid) and the careful per-cell pass give identical results.
#include "simulation/Air.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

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

// The fast row pass covers these columns; the first two and last two columns of
// every row never have all their neighbours valid.
constexpr int FAST_FIRST = 2;
constexpr int FAST_END = XCELLS - 2;

using Kernel = float[3][3];

// out[x] for x in FAST_FIRST..FAST_END-1: the kernel sum over rows up, mid and
// down, terms in the order dy, dx = -1..1. midLeft is the middle row as the left
// neighbour sees it (the heat step changes that row while it sweeps).
void SmoothRowFast(const float *__restrict up, const float *__restrict midLeft, const float *__restrict mid,
                   const float *__restrict down, const Kernel &k, float *__restrict out)
{
    const float k00 = k[0][0], k01 = k[0][1], k02 = k[0][2];
    const float k10 = k[1][0], k11 = k[1][1], k12 = k[1][2];
    const float k20 = k[2][0], k21 = k[2][1], k22 = k[2][2];
    for (int x = FAST_FIRST; x < FAST_END; x++)
    {
        float s = 0.0f;
        s += k00 * up[x - 1];
        s += k01 * up[x];
        s += k02 * up[x + 1];
        s += k10 * midLeft[x - 1];
        s += k11 * mid[x];
        s += k12 * mid[x + 1];
        s += k20 * down[x - 1];
        s += k21 * down[x];
        s += k22 * down[x + 1];
        out[x] = s;
    }
}

// The kernel sum at one cell; an invalid neighbour contributes the centre's value.
template <typename Value, typename Valid> float SmoothCell(int x, int y, const Kernel &k, Value value, Valid valid)
{
    const float centre = value(x, y);
    float s = 0.0f;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            const int nx = x + dx, ny = y + dy;
            s += k[dy + 1][dx + 1] * (valid(nx, ny) ? value(nx, ny) : centre);
        }
    return s;
}

// careful[x] = 1 for the cells of row y that need SmoothCell: outside the fast
// columns, or near a neighbour that is outside columns 1..lastX and rows
// 1..lastY or has a bit of blockMask in the block map.
void MarkCarefulCells(const unsigned char (*block)[XCELLS], unsigned char blockMask, int lastX, int lastY, int y,
                      unsigned char (&careful)[XCELLS])
{
    if (y < 2 || y > lastY - 1)
    {
        std::memset(careful, 1, sizeof(careful));
        return;
    }
    unsigned char column[XCELLS];
    for (int x = 0; x < XCELLS; x++)
        column[x] = (block[y - 1][x] | block[y][x] | block[y + 1][x]) & blockMask;
    for (int x = 0; x < XCELLS; x++)
    {
        if (x < FAST_FIRST || x > lastX - 1)
            careful[x] = 1;
        else
            careful[x] = (column[x - 1] | column[x] | column[x + 1]) != 0;
    }
}

// Bilinear mix of four corner values with the fractions of the source point.
inline float Bilinear(float c00, float c01, float c10, float c11, float fx, float fy)
{
    return (1.0f - fx) * (1.0f - fy) * c00 + fx * (1.0f - fy) * c01 + (1.0f - fx) * fy * c10 + fx * fy * c11;
}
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
    for (int x = 0; x < XCELLS; x++)
    {
        for (int y : {0, 1, 2, B - 1, B})
            p[y][x] *= 0.8f;
        for (float(*v)[XCELLS] : {vx, vy})
        {
            v[0][x] = v[1][x] * 0.9f;
            v[1][x] = v[2][x] * 0.9f;
            v[B - 1][x] = v[B - 2][x] * 0.9f;
            v[B][x] = v[B - 2][x] * 0.9f * 0.9f;
        }
    }
}
} // namespace

void Air::UpdatePressureVelocity()
{
    if (airMode == AIR_MODE_NO_UPDATE)
        return;
    DampEdges(pressure, velocityX, velocityY);

    // Nothing flows into or out of a blocked cell.
    for (int y = 1; y < YCELLS; y++)
        for (int x = 1; x < XCELLS; x++)
            if (airBlock[y][x])
            {
                velocityX[y][x] = 0.0f;
                velocityX[y][x - 1] = 0.0f;
                velocityY[y][x] = 0.0f;
                velocityY[y - 1][x] = 0.0f;
            }

    // Pressure from the divergence of the velocity.
    for (int y = 1; y < YCELLS; y++)
        for (int x = 1; x < XCELLS; x++)
            pressure[y][x] = pressure[y][x] * 0.9999f +
                             (velocityX[y][x - 1] - velocityX[y][x] + velocityY[y - 1][x] - velocityY[y][x]) * 0.3f;

    // Velocity from the pressure gradient.
    for (int y = 0; y < YCELLS - 1; y++)
        for (int x = 0; x < XCELLS - 1; x++)
        {
            velocityX[y][x] = velocityX[y][x] * 0.999f + (pressure[y][x] - pressure[y][x + 1]) * 0.4f;
            velocityY[y][x] = velocityY[y][x] * 0.999f + (pressure[y][x] - pressure[y + 1][x]) * 0.4f;
            if (airBlock[y][x])
            {
                velocityX[y][x] = 0.0f;
                velocityY[y][x] = 0.0f;
            }
            else
            {
                if (airBlock[y][x + 1])
                    velocityX[y][x] = 0.0f;
                if (airBlock[y + 1][x])
                    velocityY[y][x] = 0.0f;
            }
        }

    auto valid = [this](int nx, int ny) {
        return nx >= 1 && nx <= XCELLS - 2 && ny >= 1 && ny <= YCELLS - 2 && !airBlock[ny][nx];
    };
    auto velocityXAt = [this](int nx, int ny) { return velocityX[ny][nx]; };
    auto velocityYAt = [this](int nx, int ny) { return velocityY[ny][nx]; };
    auto pressureAt = [this](int nx, int ny) { return pressure[ny][nx]; };
    unsigned char careful[XCELLS];
    float smoothX[XCELLS], smoothY[XCELLS], smoothP[XCELLS];
    for (int y = 0; y < YCELLS; y++)
    {
        MarkCarefulCells(airBlock, 0xFF, XCELLS - 2, YCELLS - 2, y, careful);
        if (y >= 2 && y <= YCELLS - 3)
        {
            SmoothRowFast(velocityX[y - 1], velocityX[y], velocityX[y], velocityX[y + 1], kernel, smoothX);
            SmoothRowFast(velocityY[y - 1], velocityY[y], velocityY[y], velocityY[y + 1], kernel, smoothY);
            SmoothRowFast(pressure[y - 1], pressure[y], pressure[y], pressure[y + 1], kernel, smoothP);
        }
        for (int x = 0; x < XCELLS; x++)
            if (careful[x])
            {
                smoothX[x] = SmoothCell(x, y, kernel, velocityXAt, valid);
                smoothY[x] = SmoothCell(x, y, kernel, velocityYAt, valid);
                smoothP[x] = SmoothCell(x, y, kernel, pressureAt, valid);
            }

        for (int x = 0; x < XCELLS; x++)
        {
            const float sx = smoothX[x], sy = smoothY[x];
            const float ax = 0.7f * sx, ay = 0.7f * sy;
            float tx = float(x) - ax, ty = float(y) - ay;

            // Air moving towards the positive directions does not pull through walls:
            // walk back along the velocity and stop before the first blocked cell.
            if ((ax > 1.0f || ay > 1.0f) && tx >= 2.0f && tx < float(XCELLS - 2) && ty >= 2.0f &&
                ty < float(YCELLS - 2))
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
                        px -= stepX;
                        py -= stepY;
                        tx = px;
                        ty = py;
                        break;
                    }
                }
            }

            float vx = sx, vy = sy;
            const int ix = int(tx), iy = int(ty);
            if (ix > 1 && iy > 1 && ix < XCELLS - 2 && iy < YCELLS - 2 && !airBlock[y][x])
            {
                const float fx = tx - float(ix), fy = ty - float(iy);
                vx = ax + 0.3f * Bilinear(velocityX[iy][ix], velocityX[iy][ix + 1], velocityX[iy + 1][ix],
                                          velocityX[iy + 1][ix + 1], fx, fy);
                vy = ay + 0.3f * Bilinear(velocityY[iy][ix], velocityY[iy][ix + 1], velocityY[iy + 1][ix],
                                          velocityY[iy + 1][ix + 1], fx, fy);
            }
            if (walls[y][x] == WL_FAN)
            {
                vx += fanX[y][x];
                vy += fanY[y][x];
            }
            float p = ClampAir(smoothP[x]);
            vx = ClampAir(vx);
            vy = ClampAir(vy);
            if (airMode == AIR_MODE_NO_PRESSURE || airMode == AIR_MODE_OFF)
                p = 0.0f;
            if (airMode == AIR_MODE_NO_VELOCITY || airMode == AIR_MODE_OFF)
                vx = vy = 0.0f;
            velocityXNext[y][x] = vx;
            velocityYNext[y][x] = vy;
            pressureNext[y][x] = p;
        }
    }
    std::memcpy(velocityX, velocityXNext, sizeof(velocityX));
    std::memcpy(velocityY, velocityYNext, sizeof(velocityY));
    std::memcpy(pressure, pressureNext, sizeof(pressure));
}

void Air::UpdateHeat()
{
    float(*h)[XCELLS] = ambientHeat;
    // Fresh air at the edges.
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (x < 2 || x > XCELLS - 4 || y < 2 || y > YCELLS - 4)
                h[y][x] = ambientAirTemp;

    auto blocked = [this](int cx, int cy) { return (heatBlock[cy][cx] & HEAT_BLOCKED) != 0; };
    auto valid = [&blocked](int nx, int ny) {
        return nx >= 1 && nx <= XCELLS - 3 && ny >= 1 && ny <= YCELLS - 3 && !blocked(nx, ny);
    };
    auto heatAt = [h](int nx, int ny) { return h[ny][nx]; };
    auto velocityXAt = [this](int nx, int ny) { return velocityX[ny][nx]; };

    // Hot air under cooler air rises: the sweep lowers velocityY cell by cell, and
    // the later cells of the sweep smooth over the lowered values. lifted holds row
    // y as it will stand once the sweep has passed it; rows above are already
    // written back.
    const bool lift = simulation->gravityMode == 0;
    float lifted[XCELLS];
    unsigned char careful[XCELLS];
    float smoothH[XCELLS], smoothX[XCELLS], smoothY[XCELLS];
    for (int y = 0; y < YCELLS; y++)
    {
        for (int x = 0; x < XCELLS; x++)
        {
            lifted[x] = velocityY[y][x];
            if (lift && y >= 1)
            {
                const float rise = h[y - 1][x] - h[y][x];
                if (rise > 0.0f && !blocked(x, y - 1))
                    lifted[x] -= rise * 0.0002f;
            }
        }

        MarkCarefulCells(heatBlock, HEAT_BLOCKED, XCELLS - 3, YCELLS - 3, y, careful);
        if (y >= 2 && y <= YCELLS - 3)
        {
            SmoothRowFast(h[y - 1], h[y], h[y], h[y + 1], kernel, smoothH);
            SmoothRowFast(velocityX[y - 1], velocityX[y], velocityX[y], velocityX[y + 1], kernel, smoothX);
            SmoothRowFast(velocityY[y - 1], lifted, velocityY[y], velocityY[y + 1], kernel, smoothY);
        }
        for (int x = 0; x < XCELLS; x++)
            if (careful[x])
            {
                auto velocityYAt = [this, x, y, &lifted](int nx, int ny) {
                    return ny == y && nx < x ? lifted[nx] : velocityY[ny][nx];
                };
                smoothH[x] = SmoothCell(x, y, kernel, heatAt, valid);
                smoothX[x] = SmoothCell(x, y, kernel, velocityXAt, valid);
                smoothY[x] = SmoothCell(x, y, kernel, velocityYAt, valid);
            }

        for (int x = 0; x < XCELLS; x++)
        {
            const float sh = smoothH[x];
            const float tx = float(x) - 0.7f * smoothX[x], ty = float(y) - 0.7f * smoothY[x];
            const int ix = int(tx), iy = int(ty);
            float next = sh;
            if (ix >= 2 && ix <= XCELLS - 4 && iy >= 2 && iy <= YCELLS - 4)
            {
                // Heat does not come out of a blocked cell: such a corner counts as this cell's air.
                auto corner = [&](int cx, int cy) { return blocked(cx, cy) ? sh : h[cy][cx]; };
                const float fx = tx - float(ix), fy = ty - float(iy);
                next = 0.7f * sh + 0.3f * Bilinear(corner(ix, iy), corner(ix + 1, iy), corner(ix, iy + 1),
                                                   corner(ix + 1, iy + 1), fx, fy);
            }
            ambientHeatNext[y][x] = next;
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
