// A cell-by-cell model of the two air steps, written straight from their rules
// with no vector passes or shortcuts. The tests step it beside the real Air and
// expect the very same bits.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/Numeric.h"
#include "simulation/SimulationConfig.h"
#include "simulation/WallType.h"

// Holds its own copy of each grid the steps read or write, so it can start from the same state as
// the real Air. Floating-point sums depend on their order, so regrouping a formula here can change
// the last bit and fail the comparison. The edge rules use fixed columns up to 399 and rows up to
// 224, so they need a grid of 400 by 225.
struct AirReference
{
    using Grid = std::vector<float>; // row-major, 400 a row

    // 1 and 3 zero the pressure, 2 and 3 zero the velocity, 4 skips the pressure and velocity
    // step; UpdateHeat ignores it.
    int airMode = 0;
    int gravityMode = 0;
    float ambientAirTemp = 295.15f;
    // Has no initial value and must be filled before either step; the row offset comes first, as
    // [dy + 1][dx + 1].
    float kernel[3][3];
    Grid vx = Grid(XCELLS * YCELLS), vy = Grid(XCELLS * YCELLS), p = Grid(XCELLS * YCELLS),
         h = Grid(XCELLS * YCELLS);
    std::vector<unsigned char> airBlock = std::vector<unsigned char>(XCELLS * YCELLS);
    // Only the 0x8 bit blocks heat, so counts from 0 to 7 let it through.
    std::vector<unsigned char> heatBlock = std::vector<unsigned char>(XCELLS * YCELLS);
    std::vector<unsigned char> walls = std::vector<unsigned char>(XCELLS * YCELLS);
    Grid fanX = Grid(XCELLS * YCELLS), fanY = Grid(XCELLS * YCELLS);

    static int At(int x, int y) { return y * XCELLS + x; }

    // A neighbour that is not valid is replaced by the cell's own value, so nothing seeps in from
    // walls or from outside the grid. The valid test runs before the read, which keeps the index
    // in range.
    template <typename Valid> float Smooth(const Grid &g, int x, int y, Valid valid) const
    {
        float s = 0.0f;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
            {
                const int nx = x + dx, ny = y + dy;
                s += kernel[dy + 1][dx + 1] * (valid(nx, ny) ? g[At(nx, ny)] : g[At(x, y)]);
            }
        return s;
    }

    // Bilinear mix in which the second digit of a corner is the x side. With fx = 0.25 and fy =
    // 0.5 the weights are 0.375, 0.125, 0.375 and 0.125.
    static float Mix(float c00, float c01, float c10, float c11, float fx, float fy)
    {
        return (1.0f - fx) * (1.0f - fy) * c00 + fx * (1.0f - fy) * c01 + (1.0f - fx) * fy * c10 +
               fx * fy * c11;
    }

    void UpdatePressureVelocity()
    {
        if (airMode == 4)
            return;
        for (int y = 0; y < YCELLS; y++)
        {
            // Corner cells are damped again by the row loop below, so they keep 0.8 * 0.8 = 0.64
            // of their pressure.
            for (int x : {0, 1, 2, 398, 399})
                p[At(x, y)] *= 0.8f;
            for (Grid *v : {&vx, &vy})
            {
                Grid &g = *v;
                // Cell 0 must read cell 1 before cell 1 is overwritten: with 10 in cell 1 and 20
                // in cell 2 they become 9 and 18. On the far side both cells derive from column
                // 397.
                g[At(0, y)] = g[At(1, y)] * 0.9f;
                g[At(1, y)] = g[At(2, y)] * 0.9f;
                g[At(398, y)] = g[At(397, y)] * 0.9f;
                g[At(399, y)] = g[At(397, y)] * 0.9f * 0.9f;
            }
        }
        for (int x = 0; x < XCELLS; x++)
        {
            for (int y : {0, 1, 2, 223, 224})
                p[At(x, y)] *= 0.8f;
            for (Grid *v : {&vx, &vy})
            {
                Grid &g = *v;
                g[At(x, 0)] = g[At(x, 1)] * 0.9f;
                g[At(x, 1)] = g[At(x, 2)] * 0.9f;
                g[At(x, 223)] = g[At(x, 222)] * 0.9f;
                g[At(x, 224)] = g[At(x, 222)] * 0.9f * 0.9f;
            }
        }
        // A cell's velocity is the flow to its right and lower neighbours, so a wall clears its
        // own flow and that of the cells to its left and above.
        for (int y = 1; y < YCELLS; y++)
            for (int x = 1; x < XCELLS; x++)
                if (airBlock[At(x, y)])
                {
                    vx[At(x, y)] = 0.0f;
                    vx[At(x - 1, y)] = 0.0f;
                    vy[At(x, y)] = 0.0f;
                    vy[At(x, y - 1)] = 0.0f;
                }
        // Net inflow raises the pressure: 2 in from the left and 1 out to the right add 0.3. This
        // pass must finish before the next one, which takes pressure differences.
        for (int y = 1; y < YCELLS; y++)
            for (int x = 1; x < XCELLS; x++)
                p[At(x, y)] = p[At(x, y)] * 0.9999f +
                              (vx[At(x - 1, y)] - vx[At(x, y)] + vy[At(x, y - 1)] - vy[At(x, y)]) * 0.3f;
        for (int y = 0; y < YCELLS - 1; y++)
            for (int x = 0; x < XCELLS - 1; x++)
            {
                vx[At(x, y)] = vx[At(x, y)] * 0.999f + (p[At(x, y)] - p[At(x + 1, y)]) * 0.4f;
                vy[At(x, y)] = vy[At(x, y)] * 0.999f + (p[At(x, y)] - p[At(x, y + 1)]) * 0.4f;
                if (airBlock[At(x, y)])
                    vx[At(x, y)] = vy[At(x, y)] = 0.0f;
                else
                {
                    if (airBlock[At(x + 1, y)])
                        vx[At(x, y)] = 0.0f;
                    if (airBlock[At(x, y + 1)])
                        vy[At(x, y)] = 0.0f;
                }
            }
        // The results go to new grids because later cells still smooth and interpolate from the
        // old values.
        Grid nvx(vx.size()), nvy(vy.size()), np(p.size());
        auto valid = [this](int nx, int ny)
        { return nx >= 1 && nx <= 398 && ny >= 1 && ny <= 223 && !airBlock[At(nx, ny)]; };
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
            {
                const float sx = Smooth(vx, x, y, valid), sy = Smooth(vy, x, y, valid),
                            sp = Smooth(p, x, y, valid);
                const float ax = 0.7f * sx, ay = 0.7f * sy;
                float tx = float(x) - ax, ty = float(y) - ay;
                // Only a flow above 1 in a positive direction gets the wall check, and only if its
                // source lies inside the border.
                if ((ax > 1.0f || ay > 1.0f) && tx >= 2.0f && tx < 398.0f && ty >= 2.0f && ty < 223.0f)
                {
                    float stepX, stepY;
                    int n;
                    // The axis with the larger whole part moves one cell a step. With sx = 4 and
                    // sy = 2 the step is (-1, -0.5) and n = int(2.8) = 2. Since one flow is above
                    // 1 here, the divisor is at least 1 in size.
                    if (std::abs(int(sy)) < std::abs(int(sx)))
                    {
                        stepX = sx >= 0.0f ? -1.0f : 1.0f;
                        stepY = -sy / std::fabs(sx);
                        n = int(std::fabs(ax));
                    }
                    else
                    {
                        stepX = -sx / std::fabs(sy);
                        stepY = sy >= 0.0f ? -1.0f : 1.0f;
                        n = int(std::fabs(ay));
                    }
                    float px = float(x), py = float(y);
                    for (int i = 0; i < n; i++)
                    {
                        px += stepX;
                        py += stepY;
                        // Adding 0.5 picks the nearest cell. On a wall the walk goes back one
                        // step, and that point becomes the source.
                        if (airBlock[At(int(px + 0.5f), int(py + 0.5f))])
                        {
                            px -= stepX;
                            py -= stepY;
                            tx = px;
                            ty = py;
                            break;
                        }
                    }
                }
                float nx = sx, ny = sy;
                const int ix = int(tx), iy = int(ty);
                // The upper limits leave room for the reads at ix + 1 and iy + 1. Without a usable
                // source the cell keeps the full smoothed velocity.
                if (ix > 1 && iy > 1 && ix < 398 && iy < 223 && !airBlock[At(x, y)])
                {
                    const float fx = tx - float(ix), fy = ty - float(iy);
                    nx = ax + 0.3f * Mix(vx[At(ix, iy)], vx[At(ix + 1, iy)], vx[At(ix, iy + 1)],
                                         vx[At(ix + 1, iy + 1)], fx, fy);
                    ny = ay + 0.3f * Mix(vy[At(ix, iy)], vy[At(ix + 1, iy)], vy[At(ix, iy + 1)],
                                         vy[At(ix + 1, iy + 1)], fx, fy);
                }
                if (walls[At(x, y)] == WL_FAN)
                {
                    nx += fanX[At(x, y)];
                    ny += fanY[At(x, y)];
                }
                float np_ = Clamp(sp, -256.0f, 256.0f);
                nx = Clamp(nx, -256.0f, 256.0f);
                ny = Clamp(ny, -256.0f, 256.0f);
                // Zeroing comes last, so modes 2 and 3 also drop what a fan added.
                if (airMode == 1 || airMode == 3)
                    np_ = 0.0f;
                if (airMode == 2 || airMode == 3)
                    nx = ny = 0.0f;
                nvx[At(x, y)] = nx;
                nvy[At(x, y)] = ny;
                np[At(x, y)] = np_;
            }
        vx = nvx;
        vy = nvy;
        p = np;
    }

    void UpdateHeat()
    {
        // The border must be reset before the smoothing reads it: columns 0, 1 and 397 to 399,
        // rows 0, 1 and 222 to 224.
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
                if (x < 2 || x > 396 || y < 2 || y > 221)
                    h[At(x, y)] = ambientAirTemp;
        auto blocked = [this](int x, int y) { return (heatBlock[At(x, y)] & 0x8) != 0; };
        auto valid = [&](int nx, int ny)
        { return nx >= 1 && nx <= 397 && ny >= 1 && ny <= 222 && !blocked(nx, ny); };
        Grid next(h.size());
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
            {
                // vy is changed in place further down, so later cells smooth over values already
                // lifted in this sweep. The scan order, row by row from the top left, is therefore
                // part of the result.
                const float sh = Smooth(h, x, y, valid), sx = Smooth(vx, x, y, valid),
                            sy = Smooth(vy, x, y, valid);
                const float tx = float(x) - 0.7f * sx, ty = float(y) - 0.7f * sy;
                const int ix = int(tx), iy = int(ty);
                float n = sh;
                if (ix >= 2 && ix <= 396 && iy >= 2 && iy <= 221)
                {
                    // A blocked corner counts as the cell's own smoothed heat, so the
                    // interpolation takes nothing from inside a wall.
                    auto corner = [&](int cx, int cy) { return blocked(cx, cy) ? sh : h[At(cx, cy)]; };
                    const float fx = tx - float(ix), fy = ty - float(iy);
                    n = 0.7f * sh + 0.3f * Mix(corner(ix, iy), corner(ix + 1, iy), corner(ix, iy + 1),
                                               corner(ix + 1, iy + 1), fx, fy);
                }
                if (gravityMode == 0 && y >= 1)
                {
                    // Both values come from the old heat grid. If the cell above is 100 degrees
                    // hotter, vy here drops by 0.02, towards smaller y.
                    const float rise = h[At(x, y - 1)] - h[At(x, y)];
                    if (rise > 0.0f && !blocked(x, y - 1))
                        vy[At(x, y)] -= rise * 0.0002f;
                }
                next[At(x, y)] = n;
            }
        h = next;
    }
};
