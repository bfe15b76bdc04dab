// Particle motion: the velocity update and the movement of one particle, two steps
// of the particle update loop.
//
// Index: gravity by mode; UpdateParticleVelocity; the destination (stepping two
// pixels at a time, with wrap-around); stick figures; bouncing; falling, sliding
// and settling; the sideways spreading of liquids; MoveParticle.
//
// The order of the moves tried and of the random draws is behaviour.
#include <algorithm>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr float RADIAL_CENTRE_X = 800.0f;
constexpr float RADIAL_CENTRE_Y = 450.0f;

// The pull of strength g toward the radial centre felt at pixel (x, y); 0 at the
// centre itself.
inline void RadialGravity(float g, int x, int y, float &gx, float &gy)
{
    const float dx = float(x) - RADIAL_CENTRE_X;
    const float dy = float(y) - RADIAL_CENTRE_Y;
    const float d = std::hypot(dx, dy);
    gx = g * dx / (0.01f - d);
    gy = g * dy / (0.01f - d);
}

// The ordinary gravity of strength g at pixel (x, y) by the gravity mode.
inline void ModeGravity(int gravityMode, float g, int x, int y, float &gx, float &gy)
{
    gx = 0.0f;
    gy = 0.0f;
    if (gravityMode == 1)
        return;
    if (gravityMode == 2)
        RadialGravity(g, x, y, gx, gy);
    else
        gy = g;
}

// Wraps a coordinate of the wrap-around edge mode back into the inner area.
// span is the inner area's size less the half pixels at its ends (1592 or 892).
inline float WrapCoordinate(float v, float span)
{
    if (v >= 3.5f && v < span + 3.5f)
        return v;
    const double shifted = double(v) - 3.5;
    return float(std::fmod(shifted, double(span)) + 3.5 + (shifted < 0 ? span : 0.0));
}

constexpr float WRAP_SPAN_X = float(XRES - 2 * CELL);
constexpr float WRAP_SPAN_Y = float(YRES - 2 * CELL);

// The pixel of a coordinate, by PixelOf or, when the movement's coordinates are
// known to be small (bounded), by the float sum, which is exact below 2^22.
inline int PixelOfBounded(float v, bool bounded)
{
    return bounded ? int(v + 0.5f) : PixelOf(v);
}

// Whether every coordinate a movement from p can reach is small enough for the
// float form of the pixel conversion: a finite position within 1e6 and a velocity
// within 1e4 (the stepping caps it there), with the 30-pixel searches around them.
inline bool BoundedMovement(const Particle &p)
{
    return std::fabs(p.x) < 1e6f && std::fabs(p.y) < 1e6f && std::fabs(p.vx) <= 1e4f &&
           std::fabs(p.vy) <= 1e4f;
}

// Where a movement ends (fin) and the last point before it that could be entered
// (clear).
struct Destination
{
    float finX, finY;
    float clearX, clearY;
};

// Whether a fast particle stepping along its velocity can pass pixel (x, y).
bool CanPass(Simulation &sim, int t, int x, int y, bool startHole)
{
    if (!InArea(x, y))
        return false;
    const int result = sim.EvaluateMove(t, x, y, nullptr);
    if (!result)
        return false;
    const int entry = sim.pmap[y][x];
    if (result == 1 && sim.can_move[t][TYP(entry)] == 3)
        return false;
    if (t == PT_PHOT && entry)
        return false;
    const int cx = x / CELL, cy = y / CELL;
    const int wall = sim.wallMap[cy][cx];
    if (wall == WL_DESTROYALL)
        return false;
    const bool hole = wall == WL_EHOLE && !sim.electricityMap[cy][cx];
    if (hole != startHole)
        return false;
    if (wall == WL_DETECT && sim.electricityMap[cy][cx] < 8)
        sim.FloodElectricMap(cx, cy);
    return true;
}

// Steps a particle that moves 2 pixels or more a frame along its velocity, two
// pixels at a time, up to the first pixel it cannot enter.
Destination StepAlongVelocity(Simulation &sim, Particle &p, int t, float m)
{
    if (m > 10000.0f)
    {
        // At most 5000 pixel tests per particle and frame.
        p.vx *= 10000.0f / m;
        p.vy *= 10000.0f / m;
        m = 10000.0f;
    }
    const float dx = 2.0f * p.vx / m;
    const float dy = 2.0f * p.vy / m;
    const bool wrap = sim.edgeMode == 2;
    const int sx = PixelOf(p.x), sy = PixelOf(p.y);
    const bool startHole = InArea(sx, sy) && sim.wallMap[sy / CELL][sx / CELL] == WL_EHOLE &&
                           !sim.electricityMap[sy / CELL][sx / CELL];
    float px = p.x, py = p.y;
    for (float remaining = m;;)
    {
        remaining -= 2.0f;
        px += dx;
        py += dy;
        if (wrap)
        {
            px = WrapCoordinate(px, WRAP_SPAN_X);
            py = WrapCoordinate(py, WRAP_SPAN_Y);
        }
        if (remaining <= 0.0f)
        {
            float finX = p.x + p.vx, finY = p.y + p.vy;
            if (wrap)
            {
                finX = WrapCoordinate(finX, WRAP_SPAN_X);
                finY = WrapCoordinate(finY, WRAP_SPAN_Y);
            }
            return {finX, finY, finX - dx, finY - dy};
        }
        if (!CanPass(sim, t, PixelOf(px), PixelOf(py), startHole))
            return {px, py, px - dx, py - dy};
    }
}

// DoMove for a destination whose pixel is known, answering the commonest moves of
// falling matter itself (see DoMoveQuick).
// What the quick move needs to know of the mover's type and source pixel, worked
// out once for all the attempts a movement makes from that pixel. Nothing a move
// does changes these facts: walls, the move table and the source cell's charge stay
// as they are during a particle's movement.
struct QuickSource
{
    int t, x, y;
    bool eligible;  // a valid type without a move rule of its own, inside the inner area
    bool emptyFast; // enters an empty pixel by the plain rule
};

inline QuickSource MakeQuickSource(const Simulation &sim, int t, int x, int y)
{
    QuickSource source{t, x, y, false, false};
    source.eligible = t > 0 && t < PT_NUM && InInnerArea(x, y) && !(sim.elements[t].Properties & TYPE_ENERGY);
    if (source.eligible)
    {
        // Concrete, gravity bombs and the E-hole trap have their own conditions.
        const int cx = x / CELL, cy = y / CELL;
        source.emptyFast = sim.can_move[t][0] == 1 && t != PT_CNCT && t != PT_GBMB &&
                           !(sim.wallMap[cy][cx] == WL_EHOLE && !sim.electricityMap[cy][cx]);
    }
    return source;
}

// Whether the particle named by a map entry is one that the mover can neither displace
// nor pass, so that a move onto it has no effect on either (WOOD, which the full move
// treats apart, never counts).
inline bool BlockedByOccupant(const Simulation &sim, int t, int entry)
{
    const int occupant = sim.OccupantType(entry);
    return occupant != PT_WOOD && sim.can_move[t][occupant] == 0;
}

// blocked is set when the answer is 0 from a pixel that the mover can neither
// displace nor pass, a move without effect on either.
inline int QuickMoveFrom(Simulation &sim, const QuickSource &source, int i, float nxf, float nyf, int nx, int ny,
                         bool &blocked)
{
    blocked = false;
    const int x = source.x, y = source.y;
    // Only moves inside the inner area by matter without a rule of its own for the
    // move; everything else, and every occupied target the mover could enter, is
    // the full move's.
    if (!source.eligible || !InInnerArea(nx, ny) || sim.wallMap[ny / CELL][nx / CELL])
        return sim.DoMove(i, x, y, nxf, nyf);
    Particle &p = sim.parts[i];
    if (nx == x && ny == y)
    {
        p.x = nxf;
        p.y = nyf;
        return 1;
    }
    const int entry = sim.pmap[ny][nx];
    if (entry)
    {
        if (BlockedByOccupant(sim, source.t, entry))
        {
            blocked = true;
            return 0;
        }
        return sim.DoMove(i, x, y, nxf, nyf);
    }
    if (!source.emptyFast)
        return sim.DoMove(i, x, y, nxf, nyf);
    p.x = nxf;
    p.y = nyf;
    if (sim.pmap[y][x] && ID(sim.pmap[y][x]) == i)
        sim.pmap[y][x] = 0;
    else if (sim.photons[y][x] && ID(sim.photons[y][x]) == i)
        sim.photons[y][x] = 0;
    sim.pmap[ny][nx] = PMAP(i, source.t);
    return 1;
}

inline int QuickMove(Simulation &sim, int i, int x, int y, float nxf, float nyf, int nx, int ny)
{
    bool blocked;
    return QuickMoveFrom(sim, MakeQuickSource(sim, sim.parts[i].type, x, y), i, nxf, nyf, nx, ny, blocked);
}

// --- Stick figures ---

StickmanState *FigureOf(Simulation &sim, const Particle &p)
{
    if (p.type == PT_STKM)
        return &sim.player;
    if (p.type == PT_STKM2)
        return &sim.player2;
    if (p.tmp >= 0 && p.tmp < 100)
        return &sim.fighters[p.tmp];
    return nullptr;
}

// Wraps one coordinate of a figure that left the inner area; returns the whole-pixel
// shift the wrap caused.
int WrapFigureCoordinate(float &v, int low, int high, float span)
{
    const int before = PixelOf(v);
    if (before >= low && before <= high)
        return 0;
    v = WrapCoordinate(v, span);
    return PixelOf(v) - before;
}

// Stick figures move by their velocity without collision tests; their legs follow
// a wrap across the edges.
void MoveFigure(Simulation &sim, int i, int x, int y)
{
    Particle &p = sim.parts[i];
    p.x += p.vx;
    p.y += p.vy;
    int shiftX = 0, shiftY = 0;
    if (sim.edgeMode == 2)
    {
        shiftX = WrapFigureCoordinate(p.x, CELL, XRES - CELL - 1, WRAP_SPAN_X);
        shiftY = WrapFigureCoordinate(p.y, CELL, YRES - CELL - 1, WRAP_SPAN_Y);
    }
    if (StickmanState *figure = FigureOf(sim, p))
    {
        for (int k = 0; k < 16; k += 2)
        {
            figure->legs[k] += float(shiftX);
            figure->legs[k + 1] += float(shiftY);
        }
        for (float &acceleration : figure->accelerations)
            acceleration *= 0.95f;
    }
    p.vx *= 0.95f;
    p.vy *= 0.95f;

    const int nx = PixelOf(p.x), ny = PixelOf(p.y);
    if (nx == x && ny == y)
        return;
    const auto clearEntry = [&](int px, int py)
    {
        if (!InArea(px, py))
            return;
        if (sim.pmap[py][px] && ID(sim.pmap[py][px]) == i)
            sim.pmap[py][px] = 0;
        else if (sim.photons[py][px] && ID(sim.photons[py][px]) == i)
            sim.photons[py][px] = 0;
    };
    clearEntry(x, y);
    if (InInnerArea(nx, ny))
    {
        if (sim.elements[p.type].Properties & TYPE_ENERGY)
            sim.MapPhoton(nx, ny, PMAP(i, p.type));
        else
            sim.pmap[ny][nx] = PMAP(i, p.type);
        return;
    }
    clearEntry(nx, ny);
    sim.DetachPart(i);
}

// --- Liquids spreading sideways ---

// The type in the particle map at (x, y), -1 outside the area.
inline int TypeAt(const Simulation &sim, int x, int y)
{
    return InArea(x, y) ? TYP(sim.pmap[y][x]) : -1;
}

inline int WallAt(const Simulation &sim, int x, int y)
{
    return InArea(x, y) ? sim.wallMap[y / CELL][x / CELL] : WL_WALL;
}

// A pixel holding the liquid's own kind on a STREAMLINE wall lets the search go on.
inline bool OwnKindOnStreamline(const Simulation &sim, int t, int x, int y)
{
    return TypeAt(sim, x, y) == t && WallAt(sim, x, y) == WL_STREAM;
}

// The unit vector (by its larger component) of the gravity a liquid of strength g
// feels at pixel (x, y); false when there is practically none.
bool LocalGravityDirection(const Simulation &sim, float g, int x, int y, float &ux, float &uy)
{
    float gx, gy;
    ModeGravity(sim.gravityMode, g, x, y, gx, gy);
    const int cell = (y / CELL) * XCELLS + x / CELL;
    gx += sim.gravityX[cell];
    gy += sim.gravityY[cell];
    const float n = std::max(std::fabs(gx), std::fabs(gy));
    if (n < 0.0001f)
        return false;
    ux = gx / n;
    uy = gy / n;
    return true;
}

// Everything below follows one particle i of type t whose movement started at
// pixel (x, y).
struct Mover
{
    Simulation &sim;
    Particle &p;
    int i, t, x, y;
    const Element &el;
    Destination d;
    int fx, fy; // pixel of fin
    int cx, cy; // pixel of clear
    bool moved; // clear lies on another pixel than (x, y)
    bool wasStagnant;
    bool bounded; // BoundedMovement held at the start
    int side;     // +1 or -1, the side of the diagonal slide and of the spreading
    QuickSource source; // of the latest quick move, kept while type and pixel stay
    // The target pixel of the latest attempt when it was blocked without effect: an
    // attempt at the same pixel from the same source gives the same answer.
    int blockedX = -1, blockedY = -1;

    int Pixel(float v) const { return PixelOfBounded(v, bounded); }

    int Move(float nx, float ny) { return MoveFrom(x, y, nx, ny, Pixel(nx), Pixel(ny)); }
    // The same when the destination's pixel (px, py) is known already.
    int Move(float nx, float ny, int px, int py) { return MoveFrom(x, y, nx, ny, px, py); }

    int MoveFrom(int x0, int y0, float nx, float ny, int px, int py)
    {
        if (!sim.quickMoves)
            return sim.DoMove(i, x0, y0, nx, ny);
        if (p.type != source.t || x0 != source.x || y0 != source.y)
            source = MakeQuickSource(sim, p.type, x0, y0);
        else if (px == blockedX && py == blockedY)
            return 0;
        bool blocked;
        const int result = QuickMoveFrom(sim, source, i, nx, ny, px, py, blocked);
        blockedX = blocked ? px : -1;
        blockedY = blocked ? py : -1;
        return result;
    }

    void Settle()
    {
        if (!moved || Move(d.clearX, d.clearY, cx, cy) == 0)
            p.flags |= FLAG_STAGNANT;
    }

    // From the new pixel, sinks straight down (or up) through the liquid's own kind.
    void SinkVertically(int reach)
    {
        const int px = Pixel(p.x), py = Pixel(p.y);
        const int step = p.vy > 0 ? 1 : -1;
        for (int yy = py + step; yy >= 0 && yy < YRES && yy >= py - reach && yy < py + reach; yy += step)
        {
            const int type = TypeAt(sim, px, yy);
            const int wall = WallAt(sim, px, yy);
            if (type == t && !wall)
                continue;
            if (MoveFrom(px, py, float(px), float(yy), px, yy))
                return;
            if (type != t || (wall && wall != WL_STREAM))
                return;
        }
    }

    // The first column from nx on (stepping by side) that the sideways search below
    // does more than pass: one where the destination or the clear row holds another
    // type or a wall. Inside a pool that is most of the search, done here without
    // the per-pixel area tests.
    int PassOwnKind(int nx, int reach) const
    {
        if (!sim.quickMoves || fy < 0 || fy >= YRES || cy < 0 || cy >= YRES)
            return nx;
        const int *finRow = sim.pmap[fy], *clearRow = sim.pmap[cy];
        const unsigned char *finWalls = sim.wallMap[fy / CELL], *clearWalls = sim.wallMap[cy / CELL];
        while (nx >= cx - reach && nx < cx + reach && nx >= 0 && nx < XRES && TYP(finRow[nx]) == t &&
               TYP(clearRow[nx]) == t && !finWalls[nx / CELL] && !clearWalls[nx / CELL])
            nx += side;
        return nx;
    }

    // Spreading with plain downward gravity: scan sideways along the destination row
    // (and the clear row) for a pixel to flow into.
    void SpreadVertical(int reach)
    {
        if (t == PT_GEL)
            reach = int(p.tmp * 0.2f + 5);
        int res = 0;
        for (int nx = PassOwnKind(cx + side, reach); nx >= cx - reach && nx < cx + reach && nx >= 0 && nx < XRES;
             nx += side)
        {
            if (TypeAt(sim, nx, fy) != t || WallAt(sim, nx, fy))
            {
                res = Move(float(nx), d.finY, nx, fy);
                if (res)
                    break;
            }
            if (fy != cy)
            {
                if (TypeAt(sim, nx, cy) != t || WallAt(sim, nx, cy))
                {
                    res = Move(float(nx), d.clearY, nx, cy);
                    if (res)
                        break;
                }
                else
                    continue;
            }
            const int wall = WallAt(sim, nx, cy);
            if (TypeAt(sim, nx, cy) != t || (wall && wall != WL_STREAM))
                break;
        }
        if (res == 1)
            SinkVertically(reach);
        else if (res == 0)
            Settle();
    }

    // From the new pixel, sinks along the local gravity through the liquid's own kind.
    void SinkAlongGravity(float ax, float ay, int reach)
    {
        const int px = Pixel(p.x), py = Pixel(p.y);
        int gxPixel = px, gyPixel = py;
        for (int k = 0; k < reach; k++)
        {
            float ux, uy;
            if (!LocalGravityDirection(sim, el.Gravity, gxPixel, gyPixel, ux, uy))
                return;
            ax += ux;
            ay += uy;
            const int qx = Pixel(ax), qy = Pixel(ay);
            if (!InArea(qx, qy))
                return;
            gxPixel = qx;
            gyPixel = qy;
            const int type = TypeAt(sim, qx, qy);
            const int wall = WallAt(sim, qx, qy);
            if (type == t && !wall)
                continue;
            if (MoveFrom(px, py, ax, ay, qx, qy))
                return;
            if (!(type == t && wall == WL_STREAM))
                return;
        }
    }

    // Spreading under any other gravity: walk across the local gravity, bending with it.
    void SpreadAcrossGravity(int reach)
    {
        float qx = d.clearX, qy = d.clearY;
        float wx = 0.0f, wy = 0.0f;
        for (int k = 0; k < reach; k++)
        {
            float ux, uy;
            if (!LocalGravityDirection(sim, el.Gravity, Pixel(qx), Pixel(qy), ux, uy))
                return Settle();
            if (k == 0)
            {
                qx += side * uy;
                qy -= side * ux;
            }
            else
            {
                qx += side * (2.0f * uy - wy);
                qy -= side * (2.0f * ux - wx);
            }
            wx = ux;
            wy = uy;
            const int px = Pixel(qx), py = Pixel(qy);
            if (!InArea(px, py))
                return Settle();
            if (TypeAt(sim, px, py) == t && !WallAt(sim, px, py))
                continue;
            const int res = Move(qx, qy, px, py);
            if (res == 1)
                return SinkAlongGravity(qx, qy, reach);
            if (res == -1)
                return;
            if (!OwnKindOnStreamline(sim, t, px, py))
                return Settle();
        }
        Settle();
    }

    void Spread(float gx, float gy, int unlikeNeighbourCount)
    {
        const int reach = unlikeNeighbourCount == 0 && wasStagnant ? 10 : 30;
        if (!sim.newtonianGravity->enabled && sim.gravityMode == 0 && p.vy > std::fabs(p.vx))
            SpreadVertical(reach);
        else if (std::fabs(gx * p.vx + gy * p.vy) > std::fabs(p.vx * gy - p.vy * gx))
            SpreadAcrossGravity(reach);
        else
            Settle();
    }

    // Bouncing (Falldown 0): a blocked particle tries the move with one axis reversed.
    void Bounce()
    {
        if (Move(d.finX, d.finY, fx, fy) || !p.type)
            return;
        const int nx = std::clamp(fx, x - 2, x + 2);
        const int ny = std::clamp(fy, y - 2, y + 2);
        if (Move(float(2 * x - nx) + 0.25f, float(ny) + 0.25f))
            p.vx *= el.Collision;
        else if (Move(float(nx) + 0.25f, float(2 * y - ny) + 0.25f))
            p.vy *= el.Collision;
        else
        {
            p.vx *= el.Collision;
            p.vy *= el.Collision;
        }
    }

    void Damp()
    {
        p.vx *= el.Collision;
        p.vy *= el.Collision;
    }

    // Falling (Falldown 1 and 2): the destination, then each axis alone, a diagonal
    // slide, and last piling (powders) or spreading sideways (liquids).
    void Fall(float gx, float gy, int emptyNeighbourCount, int unlikeNeighbourCount)
    {
        if (sim.waterEEnabled && el.Falldown == 2 && RandomInt() % 400 < 2)
            if (sim.EqualiseLiquid(x, y, i, y, p.flags & FLAG_EQUALISED) == 0)
                return;
        if (Move(d.finX, d.finY, fx, fy) || !p.type)
            return;
        if (fx != x && Move(d.finX, d.clearY, fx, cy))
            return Damp();
        if (fy != y && Move(d.clearX, d.finY, cx, fy))
            return Damp();

        side = (RandomInt() & 1) ? 1 : -1;
        if ((moved || unlikeNeighbourCount || emptyNeighbourCount) &&
            (std::fabs(p.vx) > 0.01f || std::fabs(p.vy) > 0.01f))
        {
            float a = p.vx - side * p.vy;
            float b = side * p.vx + p.vy;
            const float n = std::max(std::fabs(a), std::fabs(b));
            a /= n;
            b /= n;
            if (Move(d.clearX + a, d.clearY + b) || Move(d.clearX + side * b, d.clearY - side * a))
                return Damp();
        }

        if (el.Falldown == 1)
            Settle();
        else
            Spread(gx, gy, unlikeNeighbourCount);
        Damp();
    }
};
// A powder wedged in a pile: a slow movement (the clear point is the start, so it has
// not moved) straight down or up into a pixel whose occupant it can neither displace
// nor pass, with no empty or unlike neighbour. Fall would find the move and its
// repeat from the clear point blocked without effect, draw the side of a slide that
// it then does not try (nothing around it differs), settle and damp; this does the
// same without the movement's set-up. False, with nothing done, for anything else.
bool WedgedInPile(Simulation &sim, Particle &p, int t, const Element &el, int x, int y, int fx, int fy,
                  int emptyNeighbourCount, int unlikeNeighbourCount)
{
    if (el.Falldown != 1 || emptyNeighbourCount || unlikeNeighbourCount || fx != x || fy == y || t >= PT_NUM)
        return false;
    if (!InInnerArea(x, y) || !InInnerArea(fx, fy) || sim.wallMap[fy / CELL][fx / CELL])
        return false;
    const int entry = sim.pmap[fy][fx];
    if (!entry || !BlockedByOccupant(sim, t, entry))
        return false;
    RandomInt(); // the side of the slide
    p.flags |= FLAG_STAGNANT;
    p.vx *= el.Collision;
    p.vy *= el.Collision;
    return true;
}
} // namespace

int Simulation::DoMoveQuick(int i, int x, int y, float nxf, float nyf, int nx, int ny)
{
    return QuickMove(*this, i, x, y, nxf, nyf, nx, ny);
}

void Simulation::UpdateParticleVelocity(int i, int t, int x, int y, float &gxOut, float &gyOut)
{
    Particle &p = parts[i];
    const Element &el = elements[t];
    // x and y lie in the inner area: unsigned division is plain shifting.
    const unsigned cx = unsigned(x) / CELL, cy = unsigned(y) / CELL;
    const unsigned cell = cy * XCELLS + cx;
    // Everything in locals: the compiler cannot tell the particle's floats from the
    // grids' and would reload them after every store.
    float gx = 0.0f, gy = 0.0f;
    const float gravity = el.Gravity;
    const int properties = el.Properties;
    if (gravity != 0.0f || !(properties & TYPE_SOLID))
    {
        ModeGravity(gravityMode, gravity, x, y, gx, gy);
        // While Newtonian gravity is off its grids hold zeros: adding a literal zero
        // gives the same bits (-0 + 0 is +0) without reading them.
        const bool field = newtonianGravity->enabled;
        if (t == PT_ANAR)
        {
            // Anti-air is pushed away from masses.
            gx -= field ? gravityX[cell] : 0.0f;
            gy -= field ? gravityY[cell] : 0.0f;
        }
        else if (t != PT_STKM && t != PT_STKM2 && t != PT_FIGH && !(properties & TYPE_SOLID))
        {
            gx += field ? gravityX[cell] : 0.0f;
            gy += field ? gravityY[cell] : 0.0f;
        }
    }

    float vx = p.vx, vy = p.vy;
    if (t != PT_SPNG || !(p.flags & FLAG_MOVABLE))
    {
        vx *= el.Loss;
        vy *= el.Loss;
    }
    vx = vx + el.Advection * velocityX[cy][cx] + gx;
    vy = vy + el.Advection * velocityY[cy][cx] + gy;

    if (const float diffusion = el.Diffusion; diffusion != 0.0f)
    {
        constexpr float twoToMinus30 = 1.0f / 1073741824.0f;
        vx += diffusion * (float(RandomInt()) * twoToMinus30 - 1.0f);
        vy += diffusion * (float(RandomInt()) * twoToMinus30 - 1.0f);
    }
    p.vx = vx;
    p.vy = vy;
    gxOut = gx;
    gyOut = gy;
}

void Simulation::MoveParticle(int i, int x, int y, float gx, float gy, int emptyNeighbourCount,
                              int unlikeNeighbourCount)
{
    Particle &p = parts[i];
    if (p.vx == 0.0f && p.vy == 0.0f)
        return;
    const int t = p.type;

    Destination d;
    const float m = std::max(std::fabs(p.vx), std::fabs(p.vy));
    bool bounded;
    if (m < 2.0f)
    {
        bounded = quickMoves && BoundedMovement(p);
        d = {p.x + p.vx, p.y + p.vy, p.x, p.y};
        x = PixelOfBounded(p.x, bounded);
        y = PixelOfBounded(p.y, bounded);
    }
    else
    {
        d = StepAlongVelocity(*this, p, t, m);
        bounded = quickMoves && BoundedMovement(p);
    }

    const unsigned flagsBefore = p.flags;
    p.flags &= ~FLAG_STAGNANT;

    if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
        return MoveFigure(*this, i, x, y);

    const int fx = PixelOfBounded(d.finX, bounded), fy = PixelOfBounded(d.finY, bounded);
    const Element &el = elements[t];
    if (el.Properties & TYPE_ENERGY)
    {
        if (MoveEnergyParticle(i, t, flagsBefore, x, y, d.finX, d.finY, fx, fy) == 0 && p.type)
        {
            const int px = PixelOf(p.x), py = PixelOf(p.y);
            if (InArea(px, py))
            {
                if (pmap[py][px] && ID(pmap[py][px]) == i)
                    pmap[py][px] = 0;
                else if (photons[py][px] && ID(photons[py][px]) == i)
                    photons[py][px] = 0;
            }
            DetachPart(i);
        }
        return;
    }

    if (quickMoves && m < 2.0f && WedgedInPile(*this, p, t, el, x, y, fx, fy, emptyNeighbourCount, unlikeNeighbourCount))
        return;
    const int cx = PixelOfBounded(d.clearX, bounded), cy = PixelOfBounded(d.clearY, bounded);
    Mover mover{
        *this,   p, i, t, x, y, el, d, fx, fy, cx, cy, cx != x || cy != y, (flagsBefore & FLAG_STAGNANT) != 0,
        bounded, 1,     MakeQuickSource(*this, t, x, y)};
    if (el.Falldown == 0)
        mover.Bounce();
    else
        mover.Fall(gx, gy, emptyNeighbourCount, unlikeNeighbourCount);
}
