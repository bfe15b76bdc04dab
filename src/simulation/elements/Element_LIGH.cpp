/*
 * Simulates lightning as short-lived points that grow segment by segment. Each update first heats,
 * ignites and sparks the surroundings, then steps a small state machine held in tmp2: 3 becomes 0,
 * 0 becomes -1, and a negative value kills the point. States 1 and 2 mark a tip, which draws the
 * next segment through DrawSegment, BoltLine and BoltPoint before it too goes to -1. New points
 * carry their heading in tmp and their strength in life; strength falls by about a third per
 * segment, which ends the bolt.
 */
#include "simulation/elements/Element_LIGH.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "graphics/Renderer.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_LIGH::Element_LIGH()
{
    Identifier = "DEFAULT_PT_LIGH";
    Name = "LIGH";
    Colour = 0xFFFFC0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Lightning. Change the brush size to set the size of the lightning.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_LIGH::Update;
    Element::Graphics = &Element_LIGH::Graphics;
}

namespace
{
constexpr double DEGREE = 3.14159265358979323846 / 180.0;
constexpr int MAX_BOLT_LENGTH = 4 * (XRES + YRES);

bool Carries(const StickmanState &figure, int type)
{
    return figure.element == type;
}

// Clamping here lets callers add large amounts without leaving the legal temperature range.
void AddHeat(Particle &p, float amount)
{
    p.temp = Clamp(p.temp + amount, MIN_TEMP, MAX_TEMP);
}

// The burn rule's ignition with the bolt as the flame.
void Ignite(Simulation *sim, int x, int y, int rt, int n, int nx, int ny)
{
    // rt indexes the fuel's properties, which stay readable after the particle in slot n has
    // turned into fire.
    const Element &fuel = sim->elements[rt];
    if (!fuel.Flammable)
        return;
    // In 64 bits: scripts may set Flammable anywhere in the int range.
    const std::int64_t threshold =
        std::int64_t(fuel.Flammable) + TruncateToInt(10.0f * sim->pressure[ny / CELL][nx / CELL]);
    // The draw comes first, so Becomes runs only on a hit. With Flammable 5 and pressure 2.0 the
    // threshold is 5 + 20 = 25, a chance of 25 in 1000.
    if (!(RandomInt() % 1000 < threshold) || !Becomes(sim, n, nx, ny, PT_FIRE))
        return;
    Particle &fire = sim->parts[n];
    // A more flammable fuel burns hotter: Flammable 1000 adds 500 to fire's default temperature.
    fire.temp = Clamp(float(fuel.Flammable / 2) + sim->elements[PT_FIRE].Temperature, MIN_TEMP, MAX_TEMP);
    fire.ctype = 0;
    fire.tmp = 0;
    fire.life = 180 + RandomInt() % 80;
    // The pressure rises in the bolt's own cell, whereas the ignition chance used the fuel's cell.
    if (fuel.Explosive)
        sim->pressure[y / CELL][x / CELL] += 0.25f;
}

// The type rules of one neighbour; false when conduction is skipped for it.
bool ActOn(Simulation *sim, int x, int y, int power, int rt, int n, int nx, int ny)
{
    // A reference into slot n, so writes made after a successful Becomes land on the converted
    // particle.
    Particle &p = sim->parts[n];
    float &pressure = sim->pressure[y / CELL][x / CELL];
    switch (rt)
    {
    case PT_FIRE:
    case PT_CLNE:
    case PT_DMND:
    case PT_THDR:
        // These neighbours take a tenth of the power as heat, and returning false spares them the
        // spark, pressure and further heat of Conduct.
        AddHeat(p, float(power / 10));
        return false;
    case PT_LIGH:
    case PT_TESC:
        return false;
    case PT_PLUT:
    case PT_DEUT:
        AddHeat(p, float(power));
        pressure += float(power / 35);
        // One time in three the nucleus becomes a neutron with life 480 to 959 and each velocity
        // component from -5 to 4.
        if (RandomInt() % 3 == 0 && Becomes(sim, n, nx, ny, PT_NEUT))
        {
            p.life = 480 + RandomInt() % 480;
            p.vx = float(RandomInt() % 10 - 5);
            p.vy = float(RandomInt() % 10 - 5);
        }
        return true;
    case PT_STKM:
        // A figure that carries lightning itself is not hurt. For others, power 1950 costs 19
        // life.
        if (!Carries(sim->player, PT_LIGH))
            p.life -= power / 100;
        return true;
    case PT_STKM2:
        if (!Carries(sim->player2, PT_LIGH))
            p.life -= power / 100;
        return true;
    case PT_COAL:
    case PT_BCOL:
        // Just lowers lives above 100; a smaller value is left alone, so repeated hits do not
        // reset it.
        if (p.life > 100)
            p.life = 99;
        return true;
    case PT_HEAC:
        AddHeat(p, float(power / 10));
        // The test sees the heat added on the line before. The ctype records which material the
        // lava came from.
        if (p.temp > sim->elements[PT_HEAC].HighTemperature && Becomes(sim, n, nx, ny, PT_LAVA))
            p.ctype = PT_HEAC;
        return true;
    default:
        return true;
    }
}

void Conduct(Simulation *sim, int x, int y, int power, int rt, int n, int nx, int ny)
{
    const Element &element = sim->elements[rt];
    // A conductor with a nonzero life gets no spark, but still receives the pressure and heat
    // below.
    if ((element.Properties & PROP_CONDUCTS) && sim->parts[n].life == 0)
        sim->CreatePart(n, nx, ny, PT_SPRK);
    // Integer division: a power below 400 adds no pressure, and 1950 adds 4.
    sim->pressure[y / CELL][x / CELL] += float(power / 400);
    if (element.HeatConduct)
        AddHeat(sim->parts[n], float(power) * 0.7692308f);
}

struct Bolt
{
    int temp;      // handed to every point
    int strength;  // the source tip's life
    int direction; // degrees
    int source;    // the source tip's tmp2
};

bool InSimulation(int x, int y)
{
    return x >= 0 && y >= 0 && x < XRES && y < YRES;
}

// Places one point of a bolt at (px, py); false where the bolt stops.
bool BoltPoint(Simulation *sim, int px, int py, const Bolt &bolt, bool end)
{
    // A negative result means no point was placed; the code below then decides whether the bolt
    // passes on or stops there.
    const int p = sim->CreatePart(-1, px, py, PT_LIGH);
    if (p >= 0)
    {
        Particle &point = sim->parts[p];
        point.temp = float(bolt.temp);
        point.tmp = bolt.direction;
        if (end)
        {
            // The new tip: forks with a chance that shrinks with the source state.
            const std::int64_t s = bolt.source;
            // Integer division makes s * s / 10 zero for sources 1 and 2, so draws 61 to 199 fork:
            // 139 in 200. A source of 10 would raise the limit to 70.
            point.tmp2 = RandomInt() % 200 > 60 + s * s / 10 ? 2 : 1;
            // Strength 31 gives 20.67, so the new tip gets life 20 or 19. The steady loss brings
            // the life below 2, where Update stops drawing.
            point.life = TruncateToInt(bolt.strength * 0.6666666666666666 - RandomInt() % 2);
        }
        else
        {
            // Points along the body keep the full strength but have state 0, so they fade without
            // drawing.
            point.life = bolt.strength;
            point.tmp2 = 0;
        }
        return true;
    }
    // The bounds test must precede the pmap read, since a segment may run past the edge.
    if (!InSimulation(px, py))
        return false;
    const int r = sim->pmap[py][px];
    const int rt = TYP(r);
    if (rt == PT_BHOL || rt == PT_NBHL)
        return false;
    const Particle &held = sim->parts[ID(r)];
    if (rt == PT_VOID || (rt == PT_PVOD && held.life >= 10))
    {
        // A void stops the bolt when it would swallow lightning.
        if (!held.ctype)
            return false;
        // Bit 0 of tmp inverts the filter. A void set to LIGH stops the bolt when the bit is
        // clear; one set to another type stops it when the bit is set.
        if (held.ctype == PT_LIGH && !(held.tmp & 1))
            return false;
        if (held.ctype != PT_LIGH && (held.tmp & 1))
            return false;
    }
    return true; // past a particle it cannot replace
}

// The bolt line from (x1, y1) to (x2, y2), walked along its major axis with an error
// term for the minor one.
void BoltLine(Simulation *sim, int x1, int y1, int x2, int y2, const Bolt &bolt)
{
    // Walking the longer axis gives one point per step without gaps.
    const bool yMajor = std::abs(y2 - y1) > std::abs(x2 - x1);
    const int majorStart = yMajor ? y1 : x1, majorEnd = yMajor ? y2 : x2;
    const int minorStart = yMajor ? x1 : y1, minorEnd = yMajor ? x2 : y2;
    const int dM = majorEnd - majorStart;
    const int dm = std::abs(minorEnd - minorStart);
    // The slope takes the sign of dM, so a backward walk accumulates negative error and is tested
    // against -0.5. dM is 0 just when both ends coincide, and then a single point is placed.
    const float slope = dM ? float(dm) / float(dM) : 0.0f;
    const int minorStep = minorEnd > minorStart ? 1 : -1;
    const int majorStep = dM >= 0 ? 1 : -1;
    float error = 0.0f;
    int minor = minorStart;
    for (int major = majorStart;; major += majorStep)
    {
        const bool end = major == majorEnd;
        const int px = yMajor ? minor : major, py = yMajor ? major : minor;
        if (!BoltPoint(sim, px, py, bolt, end) || end)
            return;
        // From (0, 0) to (10, 4) the slope is 0.4: the error reaches 0.8 at the second step, so y
        // rises to 1 and the error drops to -0.2. Four such rises end at y = 4.
        error += slope;
        if (majorStep > 0 && error >= 0.5f)
        {
            minor += minorStep;
            error -= 1.0f;
        }
        else if (majorStep < 0 && error <= -0.5f)
        {
            minor += minorStep;
            error += 1.0f;
        }
    }
}

void DrawSegment(Simulation *sim, int x, int y, int angle, int length, const Bolt &bolt)
{
    const double a = angle * DEGREE;
    // Screen y grows downwards, so the sine is negated: angle 90 with length 20 ends 20 pixels
    // above.
    const int x2 = x + TruncateToInt(std::cos(a) * length);
    const int y2 = y + TruncateToInt(-std::sin(a) * length);
    BoltLine(sim, x, y, x2, y2, bolt);
}
} // namespace

int Element_LIGH::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // life / 40 is an integer division, so power climbs in steps: life 80 at temperature 1000
    // gives 3 * 1000 * 0.65 = 1950.
    const int power = TruncateToInt(double(self.life / 40 + 1) * self.temp * 0.65);
    if (sim->aheatEnable)
    {
        float &heat = sim->ambientHeat[y / CELL][x / CELL];
        heat += float(power / 50);
        if (heat > MAX_TEMP)
            heat = MAX_TEMP;
    }
    // Runs before the state machine, so a fading point still acts on its surroundings. The
    // unchecked pmap reads need the point to be at least two pixels inside the border.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            // rt is read before ignition and is not refreshed, so a neighbour that has just caught
            // fire is still handled by its former type.
            const int rt = TYP(r), n = ID(r);
            const int nx = x + rx, ny = y + ry;
            const bool wetSponge = rt == PT_SPNG && parts[n].life != 0;
            // A fuel with no empty pixel near the bolt lights only if it is explosive, and a
            // sponge with nonzero life does not light.
            if ((emptyNeighbourCount || sim->elements[rt].Explosive) && !wetSponge)
                Ignite(sim, x, y, rt, n, nx, ny);
            if (!parts[n].type)
                continue; // removed by a disabled type
            if (ActOn(sim, x, y, power, rt, n, nx, ny) && parts[n].type)
                Conduct(sim, x, y, power, rt, n, nx, ny);
        }
    if (self.tmp2 == 3)
    {
        self.tmp2 = 0;
        return 1;
    }
    if (self.tmp2 < 0)
    {
        sim->KillPart(i);
        return 1;
    }
    // Also guarantees life of at least 2 below, which keeps the divisor life + 1 positive.
    if (self.tmp2 == 0 || self.life < 2)
    {
        self.tmp2 = -1;
        return 1;
    }
    // A tip: the next segment, and a fork from state 2.
    const int angle = int((std::int64_t(RandomInt() % 60) + self.tmp - 30) % 360);
    // Longer than the area's diagonal reaches no further (a save may hold any life).
    const double drawn = self.life * 1.5 + double(RandomInt() % (std::int64_t(self.life) + 1));
    // Life 40 draws 60 plus 0 to 40, so the segment is 60 to 100 long before the cap.
    const int length = TruncateToInt(std::min(drawn, double(MAX_BOLT_LENGTH)));
    const Bolt bolt{TruncateToInt(self.temp), self.life, angle, self.tmp2};
    DrawSegment(sim, x, y, angle, length, bolt);
    if (self.tmp2 == 2)
    {
        // The fork leaves between 99 degrees below and 100 above the main heading, and its points
        // store that heading as their own.
        const int fork = int((std::int64_t(angle) - RandomInt() % 200 + 100) % 360);
        DrawSegment(sim, x, y, fork, length, Bolt{bolt.temp, bolt.strength, fork, bolt.source});
    }
    self.tmp2 = -1;
    return 1;
}

// Reads nothing from cpart, so tips and fading points look alike; the |= keeps pixel modes already
// set.
int Element_LIGH::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *colourR = *fireR = 235;
    *colourG = *fireG = 245;
    *colourB = *fireB = 255;
    *fireA = 120;
    *pixelMode |= FIRE_ADD | PMODE_GLOW;
    return 1;
}
