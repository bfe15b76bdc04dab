/*
 * Moves a snake of pixels that steers itself. Each step the head measures the room in front, and
 * to both sides if that is short, with CountFreePath, which asks Passable about single pixels.
 * NewHead then creates the next head one pixel on, and the old one turns into body, which stays
 * put until its life runs out; tmp2 sets that life and so the length. All marks share tmp, with
 * the direction in bits 5 and 6 and the colour index in bits 11 to 15.
 */
#include "simulation/elements/Element_TRON.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

// The index is five bits of tmp, so the table needs an entry for each value from 0 to 31; entries
// 22 to 31 are the same colour.
constinit const std::array<int, Element_TRON::ColourCount> Element_TRON::colourTable = {
    // clang-format off
    0xFF0000, 0xFF4400, 0xFF8800, 0xFFCC00, 0xEDFF00, 0xA9FF00, 0x65FF00, 0x21FF00,
    0x00FF22, 0x00FF66, 0x00FFAA, 0x00FFEE, 0x00CBFF, 0x0087FF, 0x0043FF, 0x0000FF,
    0x4400FF, 0x8800FF, 0xCC00FF, 0xFF00ED, 0xFF00A9, 0xFF0065, 0xFF0021, 0xFF0021,
    0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021,
    // clang-format on
};

Element_TRON::Element_TRON()
{
    Identifier = "DEFAULT_PT_TRON";
    Name = "TRON";
    Colour = 0xA9FF00;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 0.0f;
    HeatConduct = 40;

    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_TRON::Update;
    Element::Graphics = &Element_TRON::Graphics;
}

// Left, up, right, down. Adding 1 to a direction turns clockwise on the screen, adding 3 turns the
// other way and adding 2 reverses.
const int Element_TRON::directionX[4] = {-1, 0, 1, 0};
const int Element_TRON::directionY[4] = {0, -1, 0, 1};

namespace
{
// These marks must stay clear of the direction and colour bits of tmp.
constexpr int TRON_HEAD = 0x1;
constexpr int TRON_NOGROW = 0x2;
constexpr int TRON_WAIT = 0x4;
constexpr int TRON_NODIE = 0x8;
constexpr int TRON_DEATH = 0x10;
constexpr int TRON_NORANDOM = 0x10000;
// What a new head inherits: no growth, endless, the colour index, no random turns.
constexpr int TRON_INHERITED = 0x1F80A;
// What stays of a head that has moved on: endless, dead, the colour index.
constexpr int TRON_BODY_KEPT = 0xF818;

// Whether a head may count (px, py) as room: free, or holding something gone before the
// head arrives, m steps from now.
bool Passable(const Simulation *sim, int px, int py, int m)
{
    // This test comes first because it keeps the map lookups below in range.
    if (px < 5 || px > XRES - 5 || py < 5 || py > YRES - 5)
        return false;
    const int r = sim->pmap[py][px];
    if (r)
    {
        const Particle &p = sim->parts[ID(r)];
        const int properties = sim->elements[TYP(r)].Properties;
        // Matter that dies when its life runs out is room if its life is below m: a TRON body with
        // life 3 passes for m = 4 but blocks for m = 3.
        const bool room = (TYP(r) == PT_SWCH && p.life >= 10) || (TYP(r) == PT_INVIS && p.tmp2 == 1) ||
                          ((properties & PROP_LIFE_KILL_DEC) && p.life > 0 && p.life < m) ||
                          ((properties & PROP_LIFE_DEC) && (properties & PROP_LIFE_KILL) && p.life < m);
        if (!room)
            return false;
    }
    return !sim->wallMap[py / CELL][px / CELL];
}
} // namespace

// Scores the room in one direction: up to n pixels straight on, plus side branches at each of them
// that get shorter with distance. With n = 4 on open ground the rows give 5, 3, 1 and 1, so 10 in
// all. A blocked pixel straight ahead ends the count, while a blocked side pixel ends only that
// branch. An n of 0 gives 0.
int Element_TRON::CountFreePath(Simulation *sim, int x, int y, int direction, int n)
{
    const int ux = directionX[direction & 3], uy = directionY[direction & 3];
    int count = 0;
    for (int k = 1; k <= n; k++)
    {
        const int rx = x + k * ux, ry = y + k * uy;
        if (!Passable(sim, rx, ry, k - 1))
            return count;
        count++;
        const int sideLength = n - k;
        if (sideLength > 1)
        {
            // k + j - 1 is the number of steps before the head could arrive here, so a body that
            // will have gone by then does not block.
            for (int j = 1; j < sideLength && Passable(sim, rx - j * uy, ry - j * ux, k + j - 1); j++)
                count++;
            for (int j = 1; j < sideLength && Passable(sim, rx + j * uy, ry + j * ux, k + j - 1); j++)
                count++;
        }
    }
    return count;
}

// Creates the next head at (x, y) from head i and returns 1, or -1 with the parent unchanged when
// no particle could be made.
int Element_TRON::NewHead(Simulation *sim, int x, int y, int i, int direction)
{
    const int j = sim->CreatePart(-1, x, y, PT_TRON);
    if (j < 0)
        return -1;
    Particle &parent = sim->parts[i];
    Particle &head = sim->parts[j];
    // Growth must come before the copies below, which hand it on. A parent with life 100 and tmp2
    // 4 gives a head with life 7 and tmp2 5.
    if (parent.life >= 100)
    {
        if (!(parent.tmp & TRON_NOGROW))
            parent.tmp2++;
        parent.life = 5;
    }
    // For example, a parent with tmp 0x2821 and direction 2 gives 0x2841: colour index 5 is kept,
    // the head mark set and the direction replaced.
    head.tmp = (parent.tmp & TRON_INHERITED) | TRON_HEAD | ((direction & 3) << 5);
    // The loop has yet to reach a later slot this frame: without the wait the head
    // would move twice.
    if (j > i)
        head.tmp |= TRON_WAIT;
    head.tmp2 = parent.tmp2;
    head.ctype = parent.ctype;
    // The two added here outweigh the one that PROP_LIFE_DEC takes off, so life climbs by one a
    // step towards the growth at 100.
    head.life = parent.life + 2;
    return 1;
}

int Element_TRON::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp & TRON_WAIT)
    {
        self.tmp &= ~TRON_WAIT;
        return 0;
    }
    if (self.tmp & TRON_HEAD)
    {
        const int original = (self.tmp >> 5) & 3;
        const bool randomTurns = !(self.tmp & TRON_NORANDOM);
        // Two of the 340 values cause a turn, 1 clockwise and 3 the other way, so a random turn
        // never reverses the head.
        const int q = RandomInt() % 340;
        int direction = original;
        if ((q == 1 || q == 3) && randomTurns)
            direction = (original + q) % 4;
        const int n = self.tmp2;
        const int ahead = CountFreePath(sim, x, y, direction, n);
        // The score also counts side branches, so a wall two pixels ahead with open sides still
        // scores 5 for n = 4, and the head goes straight on.
        if (ahead < n)
        {
            // The two other ways to try, never straight back. After a random turn from 0 to 1 they
            // are 0, the old course, and 3.
            int second, third;
            if (!randomTurns)
            {
                second = (direction + 1) % 4;
                third = (direction + 3) % 4;
            }
            else if (direction == original)
            {
                second = (direction + 1 + 2 * (RandomInt() % 2)) % 4;
                third = (second + 2) % 4;
            }
            else
            {
                second = original;
                third = (direction + 2) % 4;
            }
            const int secondRoom = CountFreePath(sim, x, y, second, n);
            const int thirdRoom = CountFreePath(sim, x, y, third, n);
            // The tests are strict, so on a tie the earlier choice stands: scores of 2, 5 and 5
            // pick second.
            if (ahead < secondRoom)
                direction = second;
            if (secondRoom < thirdRoom && ahead < thirdRoom)
                direction = third;
        }
        // NewHead reads this particle's marks and life, so it must run before both are overwritten
        // below.
        if (NewHead(sim, x + directionX[direction], y + directionY[direction], i, direction) == -1)
            self.tmp |= TRON_DEATH;
        // This clears the head mark, so the particle does not move again, but keeps a death mark
        // just set. It then lasts for tmp2 steps, unless the endless mark makes up for the loss of
        // life.
        self.tmp &= TRON_BODY_KEPT;
        self.life = self.tmp2;
    }
    else if (self.tmp & TRON_NODIE)
        self.life++;
    return 0;
}

int Element_TRON::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // A tmp of 0x2801 gives index 5, which is 0xA9FF00.
    const int colour = colourTable[(cpart->tmp & 0xF800) >> 11];
    *colourR = (colour >> 16) & 0xFF;
    *colourG = (colour >> 8) & 0xFF;
    *colourB = colour & 0xFF;
    if (cpart->tmp & TRON_HEAD)
        *pixelMode |= PMODE_GLOW;
    if (cpart->tmp & TRON_DEATH)
    {
        *pixelMode |= FIRE_ADD | PMODE_FLARE;
        *fireR = *colourR;
        *fireG = *colourG;
        *fireB = *colourB;
        *fireA = 255;
    }
    // Fades the body as its life runs down: life 3 of 4 gives an alpha of 191. A body whose life
    // is not below tmp2 is drawn solid.
    if (cpart->life < cpart->tmp2 && !(cpart->tmp & TRON_HEAD))
    {
        *pixelMode |= PMODE_BLEND;
        *pixelMode &= ~PMODE_FLAT;
        *colourA = TruncateToInt(float(cpart->life) / float(cpart->tmp2) * 255.0f);
    }
    return 0;
}
