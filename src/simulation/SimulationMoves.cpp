// Movement rules (the can_move table and the rules that settle it per target), the
// wall test, liquid equalisation, and the particle moves that carry out what a
// mover meets: displacing, bouncing, swallowing, pass-through and transmutation.
//
// Index: InitMoveTable, EvaluateMove, WallBlocks, TypeBetween, EqualiseLiquid,
// TryMove (with its helpers for blocked, passing and entering moves), DoMove,
// DeletePartAt.
#include <cmath>
#include <initializer_list>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Air.h"
#include "simulation/Becomes.h"
#include "simulation/Random.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FILT.h"

namespace
{
// Whether a map entry names particle i (an empty entry names none).
bool Holds(int entry, int i)
{
    return entry && ID(entry) == i;
}

bool IsAnyOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (type == t)
            return true;
    return false;
}

// The fixed pairs applied last, in order: (mover, target, value).
struct MovePair
{
    int mover;
    int target;
    unsigned char value;
};

constexpr MovePair FIXED_PAIRS[] = {
    {PT_DEST, PT_DMND, 0},  {PT_DEST, PT_CLNE, 0},  {PT_DEST, PT_PCLN, 0},  {PT_DEST, PT_BCLN, 0},
    {PT_DEST, PT_PBCN, 0},  {PT_NEUT, PT_INVIS, 2}, {PT_ELEC, PT_LCRY, 2},  {PT_ELEC, PT_EXOT, 2},
    {PT_ELEC, PT_GLOW, 2},  {PT_PHOT, PT_LCRY, 3},  {PT_PHOT, PT_GPMP, 3},  {PT_PHOT, PT_BIZR, 2},
    {PT_PHOT, PT_BIZRG, 2}, {PT_PHOT, PT_BIZRS, 2}, {PT_ELEC, PT_BIZR, 2},  {PT_ELEC, PT_BIZRG, 2},
    {PT_ELEC, PT_BIZRS, 2}, {PT_BIZR, PT_FILT, 2},  {PT_BIZRG, PT_FILT, 2}, {PT_ANAR, PT_WHOL, 1},
    {PT_ANAR, PT_NWHL, 1},  {PT_ELEC, PT_DEUT, 1},  {PT_THDR, PT_THDR, 2},  {PT_EMBR, PT_EMBR, 2},
    {PT_TRON, PT_SWCH, 3},
};

// Targets that light passes through.
constexpr int LIGHT_PASSES[] = {PT_WATR, PT_CLNE, PT_DSTW, PT_SLTW, PT_PHOT, PT_GLAS,  PT_BGLA,
                                PT_GLOW, PT_PCLN, PT_BCLN, PT_ISOZ, PT_ISZS, PT_INVIS, PT_FILT,
                                PT_C5,   PT_QRTZ, PT_PQRT, PT_H2,   PT_PBCN};

// Targets that protons and gravitons do not pass through.
constexpr int PROTON_STOPS[] = {PT_VOID, PT_DMND, PT_INSL, PT_PVOD, PT_PRTI, PT_PRTO, PT_VIBR, PT_BVBR};

// The INVIS pressure threshold: its tmp when positive, else 4.
int InvisThreshold(const Particle &invis)
{
    return invis.tmp > 0 ? invis.tmp : 4;
}

bool IsUnpoweredEhole(const Simulation &sim, int x, int y)
{
    return sim.wallMap[y / CELL][x / CELL] == WL_EHOLE && !sim.electricityMap[y / CELL][x / CELL];
}
} // namespace

void Simulation::InitMoveTable()
{
    auto weight = [this](int t) { return elements[t].Weight; };
    auto props = [this](int t) { return elements[t].Properties; };

    for (int r = 0; r < PT_NUM; r++)
        can_move[0][r] = 0;
    for (int t = 1; t < PT_NUM; t++)
        for (int r = 0; r < PT_NUM; r++)
            can_move[t][r] = 1;
    for (int r = 1; r < PT_NUM; r++)
        can_move[PT_PHOT][r] = 2;

    for (int t = 1; t < PT_NUM; t++)
        for (int r = 1; r < PT_NUM; r++)
        {
            unsigned char &entry = can_move[t][r];
            // A type never displaces its own kind.
            if (weight(t) <= weight(r) || r == PT_GEL)
                entry = 0;
            if (t == PT_NEUT)
            {
                if (props(r) & PROP_NEUTPASS)
                    entry = 2;
                if (props(r) & PROP_NEUTABSORB)
                    entry = 1;
                if (props(r) & PROP_NEUTPENETRATE)
                    entry = 1;
            }
            if (r == PT_NEUT && (props(t) & PROP_NEUTPENETRATE))
                entry = 0;
            if ((props(t) & TYPE_ENERGY) && (props(r) & TYPE_ENERGY))
                entry = 2;
        }

    // Stick figures walk through fluids and their spawn points; sparks never move.
    for (int r = 0; r < PT_NUM; r++)
    {
        const bool passable = r == 0 || r == PT_PRTO || r == PT_SPAWN2 || r == PT_SPAWN ||
                              (props(r) & (TYPE_LIQUID | TYPE_GAS));
        const unsigned char v = passable ? 2 : 0;
        can_move[PT_STKM][r] = can_move[PT_STKM2][r] = can_move[PT_FIGH][r] = v;
        can_move[PT_SPRK][r] = 0;
    }

    for (int t = 1; t < PT_NUM; t++)
    {
        // Holes swallow everything.
        can_move[t][PT_BHOL] = 1;
        can_move[t][PT_NBHL] = 1;
        can_move[t][PT_STKM] = can_move[t][PT_STKM2] = can_move[t][PT_FIGH] = 0;
        can_move[t][PT_INVIS] = 3;
        can_move[t][PT_CNCT] = 0;
        can_move[t][PT_PVOD] = 3;
        can_move[t][PT_VOID] = 3;
        can_move[t][PT_EMBR] = 0;
        can_move[PT_EMBR][t] = 0;
        if (props(t) & TYPE_ENERGY)
        {
            can_move[t][PT_VIBR] = 1;
            can_move[t][PT_BVBR] = 1;
        }
        if (props(t) & TYPE_PART)
            can_move[t][PT_SAWD] = 0;
    }

    for (int r : LIGHT_PASSES)
        can_move[PT_PHOT][r] = 2;
    for (int r = 0; r < PT_NUM; r++)
    {
        bool stops = false;
        for (int s : PROTON_STOPS)
            stops = stops || r == s;
        if (!stops)
            can_move[PT_PROT][r] = can_move[PT_GRVT][r] = 2;
    }

    for (const MovePair &pair : FIXED_PAIRS)
        can_move[pair.mover][pair.target] = pair.value;
}

int Simulation::EvaluateMove(int type, int nx, int ny, unsigned *r) const
{
    unsigned e = unsigned(pmap[ny][nx]);
    if (e)
        e = (e & ~unsigned(PMAPMASK)) | unsigned(OccupantType(int(e)));
    if (r)
        *r = e;
    if (type < 0 || type >= PT_NUM)
        return 0;

    const int target = int(e & PMAPMASK);
    int result = can_move[type][target];
    if (result == 3)
    {
        const Particle &p = parts[e >> PMAPBITS];
        switch (target)
        {
        case PT_LCRY:
            if (type == PT_PHOT)
                result = p.life > 5 ? 2 : 0;
            break;
        case PT_SWCH:
            // Decided before the wall test: a TRON enters a powered switch even in a wall.
            if (type == PT_TRON)
                return p.life > 9 ? 2 : 0;
            break;
        case PT_PVOD:
        case PT_VOID:
            if (target == PT_PVOD && p.life != 10)
                result = 0;
            else if (!p.ctype)
                result = 1;
            else
                // A VOID with a ctype swallows only that type; with tmp bit 0 all but it.
                result = (type == p.ctype) != bool(p.tmp & 1) ? 1 : 0;
            break;
        case PT_INVIS:
        {
            // Solid at low pressure, open to everything beyond the threshold.
            const int threshold = InvisThreshold(p);
            const float pressureHere = pressure[ny / CELL][nx / CELL];
            result = pressureHere < -threshold || pressureHere > threshold ? 2 : 0;
            break;
        }
        case PT_GPMP:
            if (type == PT_PHOT)
                result = p.life < 10 ? 2 : 0;
            break;
        default:
            result = 1;
            break;
        }
    }

    const int wall = wallMap[ny / CELL][nx / CELL];
    if (!wall)
        return result;
    if (WallBlocks(nx, ny, type))
        return 0;
    if (wall == WL_EHOLE && !electricityMap[ny / CELL][nx / CELL] &&
        !(elements[type].Properties & TYPE_SOLID))
        // An unpowered E-hole lets non-solid particles pile into one pixel.
        return (elements[target].Properties & TYPE_SOLID) ? result : 2;
    return result;
}

int Simulation::EvaluateMoveChecked(int type, int nx, int ny, unsigned *r) const
{
    if (!InArea(nx, ny))
        return 0;
    return EvaluateMove(type, nx, ny, r);
}

int Simulation::WallBlocks(int x, int y, int type) const
{
    if (!InArea(x, y))
        return 0;
    const int properties = type >= 0 && type < PT_NUM ? elements[type].Properties : 0;
    switch (wallMap[y / CELL][x / CELL])
    {
    case WL_WALLELEC:
    case WL_WALL:
    case WL_ALLOWAIR:
        return 1;
    case WL_EWALL:
        return electricityMap[y / CELL][x / CELL] == 0;
    case WL_ALLOWLIQUID:
        return !(properties & TYPE_LIQUID);
    case WL_ALLOWPOWDER:
        return !(properties & TYPE_PART);
    case WL_ALLOWGAS:
        return !(properties & TYPE_GAS);
    case WL_ALLOWENERGY:
        return !(properties & TYPE_ENERGY);
    default:
        return 0;
    }
}

int Simulation::TypeBetween(int i, int j, int type) const
{
    const Particle &a = parts[i];
    const Particle &b = parts[j];
    int x, y;
    if (type == PT_INSL)
    {
        x = (PixelOf(a.x) + PixelOf(b.x)) / 2;
        y = (PixelOf(a.y) + PixelOf(b.y)) / 2;
    }
    else
    {
        x = TruncateToInt((a.x + b.x + 1) * 0.5);
        y = TruncateToInt((a.y + b.y + 1) * 0.5);
    }
    if (!InArea(x, y) || !pmap[y][x])
        return 0;
    const int found = parts[ID(pmap[y][x])].type;
    if (type == PT_INSL)
        return found;
    return found == type ? type : 0;
}

int Simulation::EqualiseLiquid(int x, int y, int i, int startY, int check)
{
    auto isLiquid = [this](int px, int py) { return elements[TYP(pmap[py][px])].Falldown == 2; };
    auto unvisited = [&](int px, int py)
    { return isLiquid(px, py) && int(parts[ID(pmap[py][px])].flags & FLAG_EQUALISED) == check; };
    const int mover = parts[i].type;

    // Marks the span x1..x2 of row sy and tries to move i into the row above it; false
    // (ending the flood) when i moved.
    auto visit = [&](int x1, int x2, int sy)
    {
        for (int xx = x1; xx <= x2; xx++)
        {
            Particle &marked = parts[ID(pmap[sy][xx])];
            if (check)
                marked.flags &= ~FLAG_EQUALISED;
            else
                marked.flags |= FLAG_EQUALISED;
            if (sy - 1 > startY && !pmap[sy - 1][xx] && EvaluateMove(mover, xx, sy - 1))
            {
                Particle &moved = parts[i];
                const int ox = PixelOf(moved.x), oy = PixelOf(moved.y);
                if (InArea(ox, oy))
                {
                    pmap[sy - 1][xx] = pmap[oy][ox];
                    pmap[oy][ox] = 0;
                }
                moved.x = float(xx);
                moved.y = float(sy - 1);
                return false;
            }
        }
        return true;
    };

    if (!InArea(x, y) || !pmap[y][x])
        return 1;
    const FloodBounds bounds{CELL - 1, XRES - CELL, CELL, YRES - CELL - 1};
    return FloodSpansInRecursiveOrder(equaliseStack, x, y, bounds, 1, isLiquid, visit, unvisited) ? 1 : 0;
}

namespace
{
// Step 3e of a blocked energy move: a PRTI stores the particle in the first free
// slot of its channel and of the direction it came from.
void CaptureInPortal(Simulation &sim, int i, int x, int y, int nx, int ny, Particle &portal)
{
    int direction = 0;
    for (int k = 0; k < 8; k++)
        if (FloatSign(float(x - nx)) == FloatSign(float(sim.portalDirectionX[k])) &&
            FloatSign(float(y - ny)) == FloatSign(float(sim.portalDirectionY[k])))
        {
            direction = k;
            break;
        }
    int channel = TruncateToInt((portal.temp - 73.15) * 0.01 + 1);
    channel = channel < 0 ? 0 : (channel > 100 ? 100 : channel);
    portal.tmp = channel;
    for (Particle &slot : sim.portalParts[channel][direction])
        if (!slot.type)
        {
            slot = sim.parts[i];
            // The slot returns to the free list at the next map rebuild.
            sim.WriteSlotType(i, 0);
            return;
        }
}

// A move that EvaluateMove blocked (or its light-through-metal exception): 1 when
// the photon may go on as passing through, else the result of the move (0).
int BlockedMove(Simulation &sim, int i, int x, int y, int nx, int ny, unsigned r)
{
    Particle &mover = sim.parts[i];
    const int t = mover.type;
    const int rt = int(r & PMAPMASK);
    const int ri = int(r >> PMAPBITS);
    Particle &target = sim.parts[ri];

    if (t == PT_PHOT)
    {
        // Light passes through breakable metal, half of the time on entering it.
        if (rt == PT_BMTL && RandomInt() < RNG_MAX / 2)
            return 1;
        if (InArea(x, y) && TYP(sim.pmap[y][x]) == PT_BMTL)
            return 1;
    }

    // Anything fast enough shreds wood, even while it bounces off.
    if (rt == PT_WOOD && std::sqrt(mover.vx * mover.vx + mover.vy * mover.vy) > 5 && ri < NPART &&
        target.type)
        sim.ChangePartTypeUnchecked(ri, nx, ny, PT_SAWD);

    if (!(sim.elements[t].Properties & TYPE_ENERGY))
        return 0;

    if (!sim.legacyEnable && t == PT_PHOT && r)
    {
        // Light exchanges heat with what it hits.
        if (rt == PT_COAL || rt == PT_BCOL)
            target.temp = mover.temp;
        if (sim.elements[rt].HeatConduct)
        {
            if (rt == PT_HSWC && target.life != 10)
                return 0;
            if (rt == PT_FILT)
                return 0;
            target.temp = mover.temp = Clamp((target.temp + mover.temp) * 0.5f, MIN_TEMP, MAX_TEMP);
        }
    }
    else if ((t == PT_ELEC || t == PT_NEUT) && IsAnyOf(rt, {PT_CLNE, PT_PCLN, PT_BCLN, PT_PBCN}) &&
             !target.ctype)
        // The cloner learns what hit it.
        target.ctype = t;

    if (rt == PT_PRTI)
        CaptureInPortal(sim, i, x, y, nx, ny, target);
    return 0;
}

// A C5 particle stores light: the first photon leaves its colour and velocity in it,
// a matching later one takes the colour back and is turned by the stored offset.
void PhotonMeetsC5(Simulation &sim, int i, int x, int y, Particle &c5)
{
    Particle &photon = sim.parts[i];
    if (c5.life > 0 && (photon.ctype & c5.ctype & ~0x3F))
    {
        photon.ctype = (photon.ctype & c5.ctype) >> 6;
        c5.life = 0;
        c5.ctype = 0;
        const int lo = int(static_cast<short>(c5.tmp & 0xFFFF));
        const int hi = c5.tmp >> 16;
        const float oldSpeed = photon.vx * photon.vx + photon.vy * photon.vy;
        float vx = photon.vx + lo / 255.0f;
        float vy = photon.vy + hi / 255.0f;
        const float newSpeed = vx * vx + vy * vy;
        // When the offset cancels the velocity there is no direction left to
        // rescale: the photon keeps the unscaled (zero) velocity.
        if (newSpeed > 0)
        {
            const float scale = std::sqrt(oldSpeed / newSpeed);
            if (std::isfinite(scale))
            {
                vx *= scale;
                vy *= scale;
            }
        }
        photon.vx = std::isfinite(vx) ? vx : 0.0f;
        photon.vy = std::isfinite(vy) ? vy : 0.0f;
    }
    else if (!c5.ctype && (photon.ctype & ~0x3F))
    {
        c5.ctype = photon.ctype;
        c5.life = 1;
        c5.tmp = int((unsigned(TruncateToInt(photon.vy * 16711680.0)) & 0xFFFF0000u) |
                     (unsigned(TruncateToInt(photon.vx * 255.0)) & 0xFFFFu));
        c5.tmp2 = int((unsigned(TruncateToInt((photon.y - y) * 16711680.0)) & 0xFFFF0000u) |
                      (unsigned(TruncateToInt((photon.x - x) * 255.0)) & 0xFFFFu));
        sim.KillPart(i);
    }
}

// What a photon does on entering a pixel it shares with the occupant.
void PhotonPasses(Simulation &sim, int i, int x, int y, int nx, int ny, unsigned r)
{
    Particle &photon = sim.parts[i];
    const int ri = int(r >> PMAPBITS);
    Particle &target = sim.parts[ri];
    const int rt = int(r & PMAPMASK);
    switch (rt)
    {
    case PT_GLOW:
        if (!target.life && RandomInt() < RNG_MAX / 30)
        {
            target.life = 120;
            sim.CreateGainPhoton(i);
        }
        break;
    case PT_BIZR:
    case PT_BIZRG:
    case PT_BIZRS:
        if (Becomes(&sim, i, x, y, PT_ELEC))
            photon.ctype = 0;
        break;
    case PT_INVIS:
    {
        const int threshold = InvisThreshold(target);
        const float pressureHere = sim.pressure[ny / CELL][nx / CELL];
        if (pressureHere >= -threshold && pressureHere <= threshold)
        {
            if (Becomes(&sim, i, x, y, PT_NEUT))
                photon.ctype = 0;
        }
        break;
    }
    case PT_FILT:
        photon.ctype = Element_FILT::WavelengthMask(target, photon.ctype);
        break;
    case PT_C5:
        PhotonMeetsC5(sim, i, x, y, target);
        break;
    case PT_H2:
        if (!(photon.tmp & 1))
        {
            if (Becomes(&sim, i, x, y, PT_PROT))
            {
                photon.ctype = 0;
                photon.tmp2 = 1;
            }
            sim.CreatePart(ri, x, y, PT_ELEC, -1);
        }
        break;
    case PT_GPMP:
        if (!target.life)
        {
            if (Becomes(&sim, i, x, y, PT_GRVT))
                photon.tmp = TruncateToInt(target.temp - 273.15);
        }
        break;
    default:
        break;
    }
}

// A move into a pixel the mover shares with the occupant (result 2).
void PassingMove(Simulation &sim, int i, int x, int y, int nx, int ny, unsigned r)
{
    Particle &mover = sim.parts[i];
    const int rt = int(r & PMAPMASK);
    Particle &target = sim.parts[r >> PMAPBITS];
    switch (mover.type)
    {
    case PT_BIZR:
    case PT_BIZRG:
        if (rt == PT_FILT)
            mover.ctype = Element_FILT::WavelengthMask(target, mover.ctype);
        break;
    case PT_NEUT:
        if ((rt == PT_GLAS || rt == PT_BGLA) && RandomInt() < RNG_MAX / 10)
            sim.CreateCherenkovPhoton(i);
        break;
    case PT_PHOT:
        PhotonPasses(sim, i, x, y, nx, ny, r);
        break;
    case PT_ELEC:
        if (rt == PT_GLOW)
        {
            if (Becomes(&sim, i, x, y, PT_PHOT))
                mover.ctype = 0x3FFFFFFF;
        }
        break;
    case PT_PROT:
        if (rt == PT_INVIS)
            sim.ChangePartType(i, x, y, PT_NEUT);
        break;
    default:
        break;
    }
}

// Targets that swallow or absorb the mover (step 5): true when it was removed.
bool SwallowedBy(Simulation &sim, int i, unsigned r)
{
    Particle &mover = sim.parts[i];
    const int t = mover.type;
    const int rt = int(r & PMAPMASK);
    Particle &target = sim.parts[r >> PMAPBITS];
    if (rt == PT_DEUT && t == PT_ELEC)
    {
        if (target.life < 6000)
            target.life += 1;
        target.temp = 0;
    }
    else if (rt == PT_BHOL || rt == PT_NBHL)
    {
        if (!sim.legacyEnable)
            target.temp = Clamp(target.temp + mover.temp * 0.5f, MIN_TEMP, MAX_TEMP);
    }
    else if (rt == PT_VOID || rt == PT_PVOD)
    {
    }
    else if ((rt == PT_WHOL || rt == PT_NWHL) && t == PT_ANAR)
    {
        if (!sim.legacyEnable)
            target.temp = Clamp(target.temp + (mover.temp - MAX_TEMP) * 0.5f, MIN_TEMP, MAX_TEMP);
    }
    else if ((rt == PT_VIBR || rt == PT_BVBR) && (sim.elements[t].Properties & TYPE_ENERGY))
        target.tmp += 20;
    else
        return false;
    sim.KillPart(i);
    return true;
}

// A neutron pushes matter through itself: the matter under it and the occupant of
// the target pixel change places.
void NeutronExchange(Simulation &sim, int x, int y, int nx, int ny, int ri)
{
    const int under = sim.pmap[y][x];
    if (under)
    {
        Particle &p = sim.parts[ID(under)];
        p.x = float(nx);
        p.y = float(ny);
        sim.pmap[ny][nx] = PMAP(ID(under), p.type);
    }
    else
        sim.pmap[ny][nx] = 0;
    Particle &target = sim.parts[ri];
    target.x = float(x);
    target.y = float(y);
    sim.pmap[y][x] = PMAP(ri, target.type);
}

// Any other mover displaces the occupant by the move's opposite.
void Displace(Simulation &sim, int x, int y, int nx, int ny, int ri)
{
    Particle &target = sim.parts[ri];
    if (Holds(sim.pmap[ny][nx], ri))
        sim.pmap[ny][nx] = 0;
    target.x += float(x - nx);
    target.y += float(y - ny);
    const int px = PixelOf(target.x), py = PixelOf(target.y);
    // An occupant pushed off the area gets no entry; the update loop removes it.
    if (InArea(px, py))
        sim.pmap[py][px] = PMAP(ri, target.type);
}
} // namespace

int Simulation::TryMove(int i, int x, int y, int nx, int ny)
{
    if ((nx == x && ny == y) || !InArea(nx, ny))
        return 1;
    const int t = parts[i].type;
    unsigned r;
    const int e = EvaluateMove(t, nx, ny, &r);
    if (e == 0 && !BlockedMove(*this, i, x, y, nx, ny, r))
        return 0;
    if (e == 0 || e == 2)
    {
        PassingMove(*this, i, x, y, nx, ny, r);
        return 1;
    }

    if (SwallowedBy(*this, i, r))
        return 0;

    const int rt = int(r & PMAPMASK);
    // Concrete does not sink into concrete.
    if (t == PT_CNCT && ny > y && InArea(x, y + 1) && TYP(pmap[y + 1][x]) == PT_CNCT)
        return 0;
    if (t == PT_GBMB && parts[i].life > 0)
        return 0;
    if (t == PT_NEUT && (elements[rt].Properties & PROP_NEUTABSORB))
    {
        KillPart(i);
        return 0;
    }

    // A particle in an unpowered E-hole stays in unpowered E-holes.
    if (InArea(x, y) && IsUnpoweredEhole(*this, x, y) && !IsUnpoweredEhole(*this, nx, ny))
        return 0;

    if (!r)
        return 1;

    const int ri = int(r >> PMAPBITS);
    if (t == PT_NEUT)
    {
        if (!InArea(x, y))
            return 1;
        const int under = pmap[y][x];
        if (under && !(elements[TYP(under)].Properties & PROP_NEUTPENETRATE))
            return 1;
        if (wallMap[y / CELL][x / CELL] == WL_ALLOWENERGY)
            return 1;
        NeutronExchange(*this, x, y, nx, ny, ri);
        return 1;
    }
    Displace(*this, x, y, nx, ny, ri);
    return 1;
}

int Simulation::DoMove(int i, int x, int y, float nxf, float nyf)
{
    Particle &p = parts[i];
    if (!std::isfinite(nxf) || !std::isfinite(nyf))
    {
        // A destination that is no number leaves the area as surely as a far one.
        if (!p.type)
            return 0;
        if (InArea(x, y))
        {
            if (Holds(pmap[y][x], i))
                pmap[y][x] = 0;
            else if (Holds(photons[y][x], i))
                photons[y][x] = 0;
        }
        DetachPart(i);
        return -1;
    }

    int nx = PixelOf(nxf), ny = PixelOf(nyf);
    if (edgeMode == 2)
    {
        if (nx < CELL || nx > XRES - CELL - 1)
        {
            const double shifted = nxf - 3.5;
            nxf = float(std::fmod(shifted, XRES - 2 * CELL) + 3.5 + (shifted < 0 ? XRES - 2 * CELL : 0));
            nx = PixelOf(nxf);
        }
        if (ny < CELL || ny > YRES - CELL - 1)
        {
            const double shifted = nyf - 3.5;
            nyf = float(std::fmod(shifted, YRES - 2 * CELL) + 3.5 + (shifted < 0 ? YRES - 2 * CELL : 0));
            ny = PixelOf(nyf);
        }
    }
    if (!p.type)
        return 0;

    const int result = TryMove(i, x, y, nx, ny);
    if (!result)
        return 0;

    const int t = p.type;
    p.x = nxf;
    p.y = nyf;
    if (nx == x && ny == y)
        return result;
    if (InArea(x, y))
    {
        if (Holds(pmap[y][x], i))
            pmap[y][x] = 0;
        else if (Holds(photons[y][x], i))
            photons[y][x] = 0;
    }
    if (InInnerArea(nx, ny))
    {
        if (elements[t].Properties & TYPE_ENERGY)
            MapPhoton(nx, ny, PMAP(i, t));
        else if (t)
            pmap[ny][nx] = PMAP(i, t);
        return result;
    }

    // The particle reached the border: it leaves the simulation.
    if (InArea(nx, ny))
    {
        if (Holds(pmap[ny][nx], i))
            pmap[ny][nx] = 0;
        if (Holds(photons[ny][nx], i))
            photons[ny][nx] = 0;
    }
    if (t)
        DetachPart(i);
    return -1;
}

void Simulation::DeletePartAt(int x, int y)
{
    if (!InArea(x, y))
        return;
    const int e = photons[y][x] ? photons[y][x] : pmap[y][x];
    if (e)
        KillPart(ID(e));
}
