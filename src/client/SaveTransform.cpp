// Turning, flipping and moving the content of a save: walls, fans, air maps, particles and signs
// follow a 2 x 2 matrix and a translation, and the save's area is fitted to the result. All
// arithmetic is in single precision, positions rounded by floor(v + 0.5).
#include <algorithm>
#include <cmath>

#include "client/GameSave.h"
#include "simulation/SimulationConfig.h"
#include "simulation/WallType.h"

namespace
{
// floor(v + 0.5), as an int kept inside ±limit so that a wild matrix cannot overflow the conversion.
int Near(float v, int limit = 1 << 24)
{
    const float rounded = std::floor(v + 0.5f);
    if (!(rounded > -limit)) // also NaN
        return -limit;
    return rounded < limit ? int(rounded) : limit;
}

// The rounded coordinate when it lies in 0 to size - 1.
bool NearInside(float v, int size, int &out)
{
    const float rounded = std::floor(v + 0.5f);
    if (!(rounded >= 0.0f && rounded < float(size)))
        return false;
    out = int(rounded);
    return true;
}

// The coordinate truncated toward zero when it lies in 0 to size - 1.
bool TruncatedInside(float v, int size, int &out)
{
    const float truncated = std::trunc(v);
    if (!(truncated >= 0.0f && truncated < float(size)))
        return false;
    out = int(truncated);
    return true;
}

Vector2 Transformed(Matrix2 m, Vector2 translate, float x, float y)
{
    return AddVectors(MultiplyMatrixVector(m, MakeVector(x, y)), translate);
}

// The new maps, filled cell by cell and then swapped in.
struct TransformedCells
{
    CellMap<unsigned char> blockMap;
    CellMap<float> fanVelocityX, fanVelocityY, pressure, velocityX, velocityY, ambientHeat;

    TransformedCells(int width, int height)
        : blockMap(AllocateCellMap<unsigned char>(width, height)),
          fanVelocityX(AllocateCellMap<float>(width, height)),
          fanVelocityY(AllocateCellMap<float>(width, height)),
          pressure(AllocateCellMap<float>(width, height)), velocityX(AllocateCellMap<float>(width, height)),
          velocityY(AllocateCellMap<float>(width, height)), ambientHeat(AllocateCellMap<float>(width, height))
    {
    }
};
} // namespace

void GameSave::Transform(Matrix2 m, Vector2 translate)
{
    if (Collapsed())
        Expand();

    const float right = float(blockWidth * CELL - 1);
    const float bottom = float(blockHeight * CELL - 1);
    const Vector2 corners[4] = {
        MultiplyMatrixVector(m, MakeVector(0, 0)), MultiplyMatrixVector(m, MakeVector(right, 0)),
        MultiplyMatrixVector(m, MakeVector(0, bottom)), MultiplyMatrixVector(m, MakeVector(right, bottom))};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2 &corner : corners)
    {
        low = MakeVector(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = MakeVector(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    const int cornerX = Near(low.x), cornerY = Near(low.y);
    translate = SubtractVectors(translate, MakeVector(float(cornerX), float(cornerY)));
    const int pixelWidth = std::min(Near(high.x) + 1 - cornerX, XRES);
    const int pixelHeight = std::min(Near(high.y) + 1 - cornerY, YRES);
    const int newBlockWidth = std::max(pixelWidth, 0) / CELL;
    const int newBlockHeight = std::max(pixelHeight, 0) / CELL;
    TransformedCells cells(newBlockWidth, newBlockHeight);

    for (Sign &sign : signs)
    {
        const Vector2 p = Transformed(m, translate, float(sign.x), float(sign.y));
        int x, y;
        if (NearInside(p.x, pixelWidth, x) && NearInside(p.y, pixelHeight, y))
        {
            sign.x = x;
            sign.y = y;
        }
        else if (!sign.text.empty())
            sign.text[0] = '\0'; // removed: loading and writing skip it
    }

    for (int i = 0; i < particlesCount; i++)
    {
        Particle &part = particles[i];
        if (!part.type)
            continue;
        const Vector2 p = Transformed(m, translate, part.x, part.y);
        int x, y;
        if (NearInside(p.x, pixelWidth, x) && NearInside(p.y, pixelHeight, y))
        {
            part.x = float(x);
            part.y = float(y);
            const Vector2 velocity = MultiplyMatrixVector(m, MakeVector(part.vx, part.vy));
            part.vx = velocity.x;
            part.vy = velocity.y;
        }
        else
            part.type = 0; // the entry stays, empty
    }

    // Cells are taken at an inner point of each, so that a quarter turn lands every cell on one
    // target; where several land on one, the last in row order wins.
    for (int y = 0; y < blockHeight; y++)
        for (int x = 0; x < blockWidth; x++)
        {
            const Vector2 p = Transformed(m, translate, float(x * CELL) + 1.6f, float(y * CELL) + 1.6f);
            int nx, ny;
            if (!TruncatedInside(p.x * 0.25f, newBlockWidth, nx) ||
                !TruncatedInside(p.y * 0.25f, newBlockHeight, ny))
                continue;
            if (blockMap[y][x])
            {
                cells.blockMap[ny][nx] = blockMap[y][x];
                if (blockMap[y][x] == WL_FAN)
                {
                    const Vector2 fan =
                        MultiplyMatrixVector(m, MakeVector(fanVelocityX[y][x], fanVelocityY[y][x]));
                    cells.fanVelocityX[ny][nx] = fan.x;
                    cells.fanVelocityY[ny][nx] = fan.y;
                }
            }
            // Air velocities are moved, not turned.
            cells.pressure[ny][nx] = pressure[y][x];
            cells.velocityX[ny][nx] = velocityX[y][x];
            cells.velocityY[ny][nx] = velocityY[y][x];
            cells.ambientHeat[ny][nx] = ambientHeat[y][x];
        }

    blockMap = std::move(cells.blockMap);
    fanVelocityX = std::move(cells.fanVelocityX);
    fanVelocityY = std::move(cells.fanVelocityY);
    pressure = std::move(cells.pressure);
    velocityX = std::move(cells.velocityX);
    velocityY = std::move(cells.velocityY);
    ambientHeat = std::move(cells.ambientHeat);
    blockWidth = newBlockWidth;
    blockHeight = newBlockHeight;
}
