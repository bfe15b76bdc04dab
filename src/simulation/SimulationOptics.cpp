// Photon optics: the movement of energy particles with refraction at glass,
// reflection off surfaces whose normal is estimated from their shape, colour
// filtering and pipe capture; the surface tracing behind the normals; wavelength
// bands; the gain and Cherenkov photon sources and the photoelectric spark; and the
// packing of the portals' orbit bytes.
//
// Index: MoveEnergyParticle (with Refract and Reflect), DirectionMask, IsBoundary,
// FindNextBoundary, SurfaceNormal, InterpolatedNormal, PickWavelengthBand,
// CreateGainPhoton, CreateCherenkovPhoton, PhotoelectricSpark, SparkConductorAt,
// PackOrbit, UnpackOrbit.
#include <bit>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/Becomes.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PIPE.h"

namespace
{
// The eight directions, clockwise on screen from +x (y grows downwards).
constexpr int DIRECTION_X[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DIRECTION_Y[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// After a step in direction k the next may turn by at most 45 degrees: the bits of
// k - 1, k and k + 1.
constexpr int TURN_MASK[8] = {131, 7, 14, 28, 56, 112, 224, 193};

// The mover argument that selects glass mode: PHOT with the sign bit set.
constexpr int GLASS_MODE = int(0x80000000u | unsigned(PT_PHOT));

constexpr int LIGHT_BITS = 0x3FFFFFFF;

bool IsGlass(int type)
{
    return type == PT_GLAS || type == PT_BGLA;
}

// Whether pixel (x, y) is solid for mover pt (see IsBoundary).
bool SolidFor(const Simulation &sim, int pt, int x, int y)
{
    if (pt < 0)
        return InArea(x, y) && IsGlass(TYP(sim.pmap[y][x]));
    return !InArea(x, y) || !sim.EvaluateMove(pt, x, y);
}

// Light crossing a glass surface (photon i from pixel (x, y) toward (nx, ny)) is
// bent by a wavelength-dependent index, or totally reflected; the destination may
// become the start. False when the photon was removed.
bool Refract(Simulation &sim, int i, int x, int y, float &fx, float &fy, int &nx, int &ny)
{
    if (!sim.EvaluateMove(PT_PHOT, nx, ny))
        return true;
    const bool entering = IsGlass(TYP(sim.pmap[ny][nx]));
    const bool leaving = InArea(x, y) && IsGlass(TYP(sim.pmap[y][x]));
    if (entering == leaving)
        return true;

    Particle &p = sim.parts[i];
    float normalX, normalY;
    int band = -1;
    if (!sim.InterpolatedNormal(GLASS_MODE, p.x, p.y, p.vx, p.vy, &normalX, &normalY) ||
        (band = Simulation::PickWavelengthBand(&p.ctype)) == -1 || !(p.ctype & LIGHT_BITS))
    {
        sim.KillPart(i);
        return false;
    }

    // The squared index is the ratio used; band 30 is the middle of the spectrum.
    const double index = 1.9 - (band - 30) * 0.0023333333333333335;
    float ratio = float(index * index);
    if (entering)
        ratio = 1 / ratio;
    const float mx = -normalX, my = -normalY;
    const float c1 = p.vx * mx + p.vy * my;
    const float k = (c1 * c1 - 1) * ratio * ratio + 1;
    if (k < 0)
    {
        // Total internal reflection: the photon stays where it was this step.
        p.vx -= 2 * c1 * mx;
        p.vy -= 2 * c1 * my;
        fx = p.x;
        fy = p.y;
        nx = x;
        ny = y;
    }
    else
    {
        const float along = std::sqrt(k) - ratio * c1;
        p.vx = ratio * p.vx + along * mx;
        p.vy = ratio * p.vy + along * my;
    }
    return true;
}

// An energy particle of type t whose move into (nx, ny) failed: a pipe takes it in,
// otherwise it is filtered by the surface and reflected off it (scattered off
// ceramic).
void Reflect(Simulation &sim, int i, int t, int nx, int ny)
{
    Particle &p = sim.parts[i];
    if (t == PT_NEUT && RandomInt() % 1000 < 100)
    {
        sim.KillPart(i);
        return;
    }

    const int s = InArea(nx, ny) ? sim.pmap[ny][nx] : 0;
    const int surface = TYP(s);
    if ((surface == PT_PIPE || surface == PT_PPIP) && !(sim.parts[ID(s)].tmp & 0xFF))
    {
        Element_PIPE::StoreParticle(p, sim.parts[ID(s)]);
        sim.KillPart(i);
        return;
    }
    if (surface)
        p.ctype = int(unsigned(p.ctype) & sim.elements[surface].PhotonReflectWavelengths);

    float mx, my;
    if (!sim.InterpolatedNormal(t, p.x, p.y, p.vx, p.vy, &mx, &my))
    {
        // Neutrons without a surface to bounce off stay and try again.
        if (t != PT_NEUT)
            sim.KillPart(i);
        return;
    }
    if (surface == PT_CRMC)
    {
        // A rough surface turns the normal by up to an eighth of a radian.
        const int q = RandomInt() % 101 - 50;
        const float a = float(std::pow(q * 0.01, 3.0));
        const float c = std::cos(a), sn = std::sin(a);
        const float turnedX = c * mx + sn * my;
        const float turnedY = c * my - sn * mx;
        mx = turnedX;
        my = turnedY;
    }
    const float d = p.vx * mx + p.vy * my;
    p.vx -= 2 * d * mx;
    p.vy -= 2 * d * my;
    if (t == PT_PHOT && !(p.ctype & LIGHT_BITS))
        sim.KillPart(i);
}
} // namespace

int Simulation::MoveEnergyParticle(int i, int t, unsigned f, int x, int y, float fx, float fy, int nx, int ny)
{
    Particle &p = parts[i];
    if (t == PT_PHOT && (f & FLAG_SKIPMOVE))
    {
        p.flags &= ~(FLAG_STAGNANT | FLAG_SKIPMOVE);
        return 1;
    }
    if (t == PT_PHOT && InArea(nx, ny) && !Refract(*this, i, x, y, fx, fy, nx, ny))
        return 1;
    if (f & FLAG_STAGNANT)
        // A particle that was blocked last time goes straight to the destination pixel.
        return DoMove(i, x, y, float(nx), float(ny));

    if (DoMove(i, x, y, fx, fy) || !p.type)
        return 1;
    p.flags |= FLAG_STAGNANT;
    Reflect(*this, i, t, nx, ny);
    return 1;
}

int Simulation::DirectionMask(float vx, float vy)
{
    int mask = 0;
    mask |= (vx >= 0) << 0;
    mask |= (vx + vy >= 0) << 1;
    mask |= (vy >= 0) << 2;
    mask |= (vy - vx >= 0) << 3;
    mask |= (vx <= 0) << 4;
    mask |= (vx + vy <= 0) << 5;
    mask |= (vy <= 0) << 6;
    mask |= (vy - vx <= 0) << 7;
    return mask;
}

int Simulation::IsBoundary(int pt, int x, int y) const
{
    return !SolidFor(*this, pt, x, y - 1) || !SolidFor(*this, pt, x, y + 1) ||
           !SolidFor(*this, pt, x - 1, y) || !SolidFor(*this, pt, x + 1, y);
}

int Simulation::FindNextBoundary(int pt, int *x, int *y, int allowedMask, int *lastDirection) const
{
    int start = 0;
    if (*lastDirection >= 0 && *lastDirection < 8)
    {
        start = *lastDirection;
        allowedMask &= TURN_MASK[start];
    }
    for (int k = 0; k < 8; k++)
    {
        const int e = (start + k) % 8;
        if (!(allowedMask & (1 << e)))
            continue;
        const int cx = *x + DIRECTION_X[e], cy = *y + DIRECTION_Y[e];
        if (SolidFor(*this, pt, cx, cy) && IsBoundary(pt, cx, cy))
        {
            *x = cx;
            *y = cy;
            *lastDirection = e;
            return 1;
        }
    }
    return 0;
}

int Simulation::SurfaceNormal(int pt, int x, int y, float dx, float dy, float *nx, float *ny) const
{
    if (dx == 0 && dy == 0)
        return 0;
    if (!SolidFor(*this, pt, x, y) || !IsBoundary(pt, x, y))
        return 0;

    // Two tracers follow the surface away from (x, y) in the two directions across
    // the incoming one; the chord between where they end gives the surface.
    struct Tracer
    {
        int x, y, mask, last;
        bool stopped;
    };
    Tracer tracers[2] = {{x, y, DirectionMask(-dy, dx), -1, false},
                         {x, y, DirectionMask(dy, -dx), -1, false}};
    int steps = 0;
    for (int round = 0; round < 10 && !(tracers[0].stopped && tracers[1].stopped); round++)
        for (Tracer &tracer : tracers)
        {
            if (tracer.stopped)
                continue;
            const bool inside =
                tracer.x >= 1 && tracer.x <= XRES - 2 && tracer.y >= 1 && tracer.y <= YRES - 2;
            if (inside && FindNextBoundary(pt, &tracer.x, &tracer.y, tracer.mask, &tracer.last))
                steps++;
            else
                tracer.stopped = true;
        }

    const Tracer &a = tracers[0], &b = tracers[1];
    if (steps <= 2 || (a.x == b.x && a.y == b.y))
        return 0;
    const float ex = float(b.x - a.x), ey = float(b.y - a.y);
    const float length = std::hypot(ex, ey);
    *nx = ey / length;
    *ny = -ex / length;
    return 1;
}

int Simulation::InterpolatedNormal(int pt, float x, float y, float dx, float dy, float *nx, float *ny)
{
    const float sx = dx / 16, sy = dy / 16;
    for (int k = 0; k < 20; k++, x += sx, y += sy)
    {
        const int px = PixelOf(x), py = PixelOf(y);
        if (!SolidFor(*this, pt, px, py) || !IsBoundary(pt, px, py))
            continue;
        if (pt == PT_PHOT)
            PhotoelectricSpark(px, py);
        return SurfaceNormal(pt, px, py, sx, sy, nx, ny);
    }
    return 0;
}

int Simulation::PickWavelengthBand(int *mask)
{
    const unsigned light = unsigned(*mask) & unsigned(LIGHT_BITS);
    if (!light)
        return -1;
    const int hi = 31 - std::countl_zero(light);
    const int lo = std::countr_zero(unsigned(*mask) | 0xC0000000u);
    if (hi - lo <= 4)
        return hi + lo;
    // Keep one band of five (odd draw) or four (even draw) bits inside the mask.
    const int q = RandomInt();
    const int s = lo + (q >> 1) % (hi - lo - 4);
    if (q & 1)
    {
        *mask &= 0x1F << s;
        return 2 * s + 4;
    }
    *mask &= 0xF << s;
    return 2 * s + 3;
}

namespace
{
// Takes free slot j off the free list for a photon created outside CreatePart.
void TakeFreeSlot(Simulation &sim, int j)
{
    sim.freeListHead = sim.parts[j].life;
    if (j > sim.highestLiveIndex)
        sim.highestLiveIndex = j;
}
} // namespace

void Simulation::CreateGainPhoton(int i)
{
    const int j = freeListHead;
    if (j < 0)
        return;
    const Particle &source = parts[i];
    const int q = RandomInt();
    // The new photon appears beside the first, to one side of its path.
    const float x = q & 1 ? float(source.x - source.vy * 0.3) : float(source.x + source.vy * 0.3);
    const float y = q & 1 ? float(source.y + source.vx * 0.3) : float(source.y - source.vx * 0.3);
    const int px = PixelOf(x), py = PixelOf(y);
    if (!InArea(px, py) || TYP(pmap[py][px]) != PT_GLOW)
        return;
    const float glowTemp = parts[ID(pmap[py][px])].temp;

    TakeFreeSlot(*this, j);
    WriteSlotType(j, PT_PHOT);
    Particle &p = parts[j];
    p.life = 680;
    p.x = x;
    p.y = y;
    p.vx = source.vx;
    p.vy = source.vy;
    p.temp = glowTemp;
    p.tmp = 0;
    p.pavg0 = 0;
    p.pavg1 = 0;
    // Its colour is a five-band window chosen by the GLOW's temperature.
    int band = TruncateToInt((glowTemp - 273) * 0.25);
    band = band < 0 ? 0 : (band > 25 ? 25 : band);
    p.ctype = 0x1F << band;
    MapPhoton(px, py, PMAP(j, PT_PHOT));
}

void Simulation::CreateCherenkovPhoton(int i)
{
    const int j = freeListHead;
    if (j < 0)
        return;
    const Particle &neutron = parts[i];
    const int px = PixelOf(neutron.x), py = PixelOf(neutron.y);
    if (!InArea(px, py) || !IsGlass(TYP(pmap[py][px])))
        return;
    const float speed = std::hypot(neutron.vx, neutron.vy);
    if (!(speed >= 1.44) || !std::isfinite(speed))
        return;

    TakeFreeSlot(*this, j);
    const int q = RandomInt();
    Particle &p = parts[j];
    WriteSlotType(j, PT_PHOT);
    p.ctype = 0xF80;
    p.life = 680;
    p.tmp = 0;
    p.pavg0 = 0;
    p.pavg1 = 0;
    p.x = neutron.x;
    p.y = neutron.y;
    p.temp = parts[ID(pmap[py][px])].temp;
    MapPhoton(px, py, PMAP(j, PT_PHOT));

    // The light leaves at a steep angle to the neutron's path, at a fixed speed.
    float vx, vy;
    if (q & 1)
    {
        vx = neutron.vx - 2.5f * neutron.vy;
        vy = neutron.vy + 2.5f * neutron.vx;
    }
    else
    {
        vx = neutron.vx + 2.5f * neutron.vy;
        vy = neutron.vy - 2.5f * neutron.vx;
    }
    const float scale = 1.269f / std::hypot(vx, vy);
    p.vx = vx * scale;
    p.vy = vy * scale;
}

void Simulation::PhotoelectricSpark(int x, int y)
{
    if (!InArea(x, y) || TYP(pmap[y][x]) != PT_PSCN)
        return;
    auto isNscn = [this](int nx, int ny) { return InArea(nx, ny) && TYP(pmap[ny][nx]) == PT_NSCN; };
    if (isNscn(x + 1, y) || isNscn(x - 1, y) || isNscn(x, y + 1) || isNscn(x, y - 1))
        SparkConductorAt(x, y, PT_PSCN);
}

int Simulation::SparkConductorAt(int x, int y, int type)
{
    if (!InArea(x, y) || type <= 0 || type >= PT_NUM)
        return 0;
    const int r = pmap[y][x];
    if (TYP(r) != type)
        return 0;
    Particle &p = parts[ID(r)];
    if (p.type != type || p.life)
        return 0;
    p.ctype = type;
    if (!BecomesUnchecked(*this, ID(r), x, y, PT_SPRK))
        return 0;
    p.life = 4;
    return 1;
}

void Simulation::PackOrbit(int *a, int *b, const int first[4], const int second[4])
{
    unsigned packedA = 0, packedB = 0;
    for (int k = 0; k < 4; k++)
    {
        packedA |= (unsigned(first[k]) & 0xFFu) << (8 * k);
        packedB |= (unsigned(second[k]) & 0xFFu) << (8 * k);
    }
    *a = int(packedA);
    *b = int(packedB);
}

void Simulation::UnpackOrbit(int a, int b, int first[4], int second[4])
{
    for (int k = 0; k < 4; k++)
    {
        first[k] = int((unsigned(a) >> (8 * k)) & 0xFFu);
        second[k] = int((unsigned(b) >> (8 * k)) & 0xFFu);
    }
}
