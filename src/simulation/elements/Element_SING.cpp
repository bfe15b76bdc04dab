/*
 * Drags the surrounding air pressure toward minus its life and swallows neighbouring particles,
 * which lengthens that life. Update pulls on each call, then eats while life is above zero, and
 * otherwise bursts and removes itself. tmp links the two phases: it counts ordinary meals and
 * later sets both the pressure jump and the number of particles thrown out.
 */
#include "simulation/elements/Element_SING.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "simulation/Simulation.h"
#include "common/Numeric.h"
#include "simulation/Random.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SING::Element_SING()
{
    Identifier = "DEFAULT_PT_SING";
    Name = "SING";
    Colour = 0x242424;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    HotAir = -0.001f;

    Falldown = 1;
    Hardness = 0;
    Weight = 86;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Properties = TYPE_PART | PROP_LIFE_DEC;
    Element::Update = &Element_SING::Update;

}

namespace
{
constexpr double PI = 3.141592653589793;

bool InGrid(int cx, int cy)
{
    return cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS;
}

// Draws the pressure of the surrounding cells toward -life: the own column only
// upward, the side cells both ways.
void Pull(Simulation *sim, int cx, int cy, float target)
{
    // Together the two tables cover seven of the nine cells; the diagonals (1, -1) and (-1, 1) are
    // left alone.
    static constexpr int column[3][2] = {{0, 0}, {0, 1}, {0, -1}};
    static constexpr int sides[4][2] = {{1, 0}, {1, 1}, {-1, 0}, {-1, -1}};
    for (const auto &c : column)
        if (InGrid(cx + c[0], cy + c[1]))
        {
            float &p = sim->pressure[cy + c[1]][cx + c[0]];
            if (p < target)
                p += 0.1f * (target - p);
        }
    for (const auto &c : sides)
        if (InGrid(cx + c[0], cy + c[1]))
        {
            float &p = sim->pressure[cy + c[1]][cx + c[0]];
            // Each call closes a tenth of the gap: with target -100, a side cell at 0 goes to -10,
            // while a column cell at 0 stays put and one at -200 rises to -190.
            p += 0.1f * (target - p);
        }
}

void Eat(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int nx = x + rx;
            const int ny = y + ry;
            if ((!rx && !ry) || !InArea(nx, ny))
                continue;
            const int r = sim->pmap[ny][nx];
            if (!r || TYP(r) == PT_DMND || RandomInt() % 3 != 0)
                continue;
            Particle &q = sim->parts[ID(r)];
            if (TYP(r) == PT_SING && q.life > 10)
            {
                // Two singularities merge only if their joint life stays below 256; otherwise both
                // are left as they are. The other's tmp is not added.
                if (q.life + self.life < 256)
                {
                    self.life += q.life;
                    self.temp = Clamp(self.temp + q.temp, MIN_TEMP, MAX_TEMP);
                    sim->KillPart(ID(r));
                }
            }
            else if (self.life < 253)
            {
                // The count stops at INT_MAX rather than overflow. A life of 252 ends at 255,
                // which closes this branch.
                if (self.tmp < INT_MAX)
                    self.tmp++;
                self.life += 3;
                self.temp = Clamp(self.temp + q.temp, MIN_TEMP, MAX_TEMP);
                sim->KillPart(ID(r));
            }
            else if (TYP(r) != PT_SING && RandomInt() % 100 == 0)
            {
                // A full singularity seeds new ones instead: the neighbour's slot is reused and
                // given a life of 60 to 109.
                if (sim->CreatePart(ID(r), nx, ny, PT_SING) >= 0)
                    q.life = RandomInt() % 50 + 60;
            }
        }
}

// The number of particles a burst makes for this many eaten; taken in 64 bits, as
// the magnitude of the smallest int does not fit in one.
int BurstSize(int eaten)
{
    const long long magnitude = std::llabs((long long)eaten);
    if (magnitude >= 256)
        return 3019;
    // Eating 100 gives radius 12 and 452 particles; fewer than 8 gives none. At 255 the radius is
    // 31 and the result 3019, so the fixed value above continues the curve without a jump.
    const long long radius = magnitude >> 3;
    return int(double(radius * radius) * PI);
}

void Burst(Simulation *sim, int i, int x, int y, int cx, int cy)
{
    const Particle &self = sim->parts[i];
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (InGrid(cx + dx, cy + dy))
                sim->pressure[cy + dy][cx + dx] += float(self.tmp);
    const int count = BurstSize(self.tmp);
    for (int k = 0; k < count; k++)
    {
        const int r = RandomInt() % 3;
        const int type = r == 1 ? PT_NEUT : r == 2 ? PT_ELEC : PT_PHOT;
        const int made = sim->CreatePart(-3, x, y, type);
        if (made < 0)
        {
            // With no free slot left, further attempts would fail too, so the loop stops; another
            // failure costs only this one particle.
            if (sim->freeListHead == -1)
                break;
            continue;
        }
        Particle &p = sim->parts[made];
        p.temp = 4999.0f;
        p.life = RandomInt() % 300;
        // For random values from 0 up to 2^31, the angle spans a full turn and the speed stays
        // below 5.
        const double angle = double(RandomInt()) * PI / 1073741824.0;
        const double speed = 5.0 * double(RandomInt()) / 2147483648.0;
        p.vx = float(speed * std::cos(angle));
        p.vy = float(speed * std::sin(angle));
    }
}
} // namespace

int Element_SING::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const int cx = x / CELL;
    const int cy = y / CELL;
    Pull(sim, cx, cy, -float(parts[i].life));
    if (parts[i].life > 0)
    {
        Eat(sim, i, x, y);
        return 0;
    }
    Burst(sim, i, x, y, cx, cy);
    // Burst reads tmp from this slot, so the particle is removed only afterwards.
    sim->KillPart(i);
    return 1;
}
