#include "simulation/tools/Tool_Mix.h"

#include <cmath>
#include <cstdint>

#include "simulation/Random.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int StateBits = TYPE_PART | TYPE_LIQUID | TYPE_SOLID | TYPE_GAS | TYPE_ENERGY;
} // namespace

Tool_Mix::Tool_Mix()
{
    Identifier = "DEFAULT_TOOL_MIX";
    Name = "MIX";
    Colour = 0xFFD090;
    Description = "Mixes particles.";
}

int Tool_Mix::Perform(Simulation *sim, Particle *particle, int x, int y, float strength)
{
    const int source = sim->pmap[y][x];
    if (!source || RandomInt() % 100 != 0)
        return 0;
    const int sourceProperties = sim->elements[TYP(source)].Properties;
    if (!(sourceProperties & (TYPE_PART | TYPE_LIQUID | TYPE_GAS)))
        return 0;
    const int rx = RandomInt();
    const int ry = RandomInt();
    // The partner lies within a square whose side grows with the square root of the
    // strength; below one pixel (or for a strength that is no number) there is none.
    const double range = std::sqrt(double(strength)) * 10;
    if (!(range >= 1))
        return 0;
    const std::int64_t f = range < 2147483647.0 ? std::int64_t(range) : 2147483647;
    const std::int64_t ty = y + ry % f - f / 2;
    const std::int64_t tx = x + rx % f - f / 2;
    if (ty < 0 || tx < 0 || ty >= YRES || tx >= XRES)
        return 0;
    const int target = sim->pmap[ty][tx];
    if (!target || (sim->elements[TYP(target)].Properties & StateBits) != (sourceProperties & StateBits))
        return 0;
    sim->pmap[y][x] = target;
    sim->pmap[ty][tx] = source;
    sim->parts[ID(target)].x = float(x);
    sim->parts[ID(target)].y = float(y);
    sim->parts[ID(source)].x = float(tx);
    sim->parts[ID(source)].y = float(ty);
    return 1;
}
