#include "simulation/elements/Element_FIRE.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "graphics/Renderer.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

Element_FIRE::Element_FIRE()
{
    Identifier = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    Colour = 0xFF1000;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.001f;

    Falldown = 1;
    Hardness = 1;
    Weight = 2;
    Temperature = 695.15f;
    HeatConduct = 88;

    Description = "Ignites flammable materials. Heats air.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    HighTemperature = 2773.0f;
    HighTemperatureTransition = PT_PLSM;

    Element::Update = &Element_FIRE::BurnUpdate;
    Element::Graphics = &Element_FIRE::Graphics;
}

namespace
{
bool IsFlame(int t)
{
    return t == PT_FIRE || t == PT_PLSM;
}

// A flame or plasma on its last frame turns into what it leaves behind; the scan
// still runs afterwards.
void EndOfLife(Simulation *sim, int i, int x, int y, int t)
{
    Particle &self = sim->parts[i];
    if (self.life > 1)
        return;
    if (t == PT_PLSM && self.ctype == PT_NBLE)
    {
        if (Becomes(sim, i, x, y, PT_NBLE))
            self.life = 0;
    }
    else if ((self.tmp & 3) == 3)
    {
        // Hydrogen and oxygen burnt together leave water.
        if (Becomes(sim, i, x, y, PT_DSTW))
        {
            self.life = 0;
            self.ctype = PT_FIRE;
        }
    }
    else if (t == PT_FIRE && self.temp < 625.0f)
    {
        if (Becomes(sim, i, x, y, PT_SMKE))
            self.life = 250 + RandomInt() % 20;
    }
}

// Thermite touched by fire, plasma or lava burns into molten iron at once.
void IgniteThermite(Simulation *sim, int n, int nx, int ny)
{
    Particle &thermite = sim->parts[n];
    if (RandomInt() % 500)
    {
        if (!Becomes(sim, n, nx, ny, PT_LAVA))
            return;
        thermite.life = 400;
        thermite.ctype = PT_THRM;
        thermite.temp = 3500.0f;
        thermite.tmp = 20;
    }
    else
    {
        if (!Becomes(sim, n, nx, ny, PT_LAVA))
            return;
        thermite.temp = 3500.0f;
        thermite.ctype = PT_BMTL;
        sim->pressure[ny / CELL][nx / CELL] += 50.0f;
    }
}

// The reactions only lava has with its neighbours. True when the neighbour is gone
// and the scan moves on.
bool LavaReacts(Simulation *sim, Particle &lava, int x, int y, int rt, int n, int nx, int ny)
{
    Particle &other = sim->parts[n];
    if ((rt == PT_COAL || rt == PT_BCOL) && lava.ctype == PT_IRON && RandomInt() % 500 == 0)
    {
        // Carbon turns molten iron into steel.
        lava.ctype = PT_METL;
        sim->KillPart(n);
        return true;
    }
    if (lava.ctype == PT_QRTZ && rt == PT_LAVA && other.ctype == PT_CLST)
    {
        const float pressureRise = std::max(10.0f * sim->pressure[y / CELL][x / CELL], 0.0f);
        if (lava.temp >= sim->elements[PT_CRMC].HighTemperature + 50.0f + pressureRise)
        {
            lava.ctype = PT_CRMC;
            other.ctype = PT_CRMC;
        }
    }
    else if (rt == PT_HEAC && lava.ctype == PT_HEAC && other.temp > sim->elements[PT_HEAC].HighTemperature)
    {
        if (RandomInt() % 200 && Becomes(sim, n, nx, ny, PT_LAVA))
            other.ctype = PT_HEAC;
    }
    return false;
}

// Sets neighbour n alight with a chance that grows with its Flammable and its cell's
// pressure.
void Ignite(Simulation *sim, int t, int x, int y, int emptyNeighbourCount, int rt, int n, int nx, int ny)
{
    const Element &burnt = sim->elements[rt];
    if (!emptyNeighbourCount && !burnt.Explosive)
        return;
    if (!burnt.Flammable)
        return;
    // In 64 bits: scripts may set Flammable anywhere in the int range.
    const std::int64_t threshold =
        std::int64_t(burnt.Flammable) + TruncateToInt(10.0f * sim->pressure[ny / CELL][nx / CELL]);
    if (!(RandomInt() % 1000 < threshold))
        return;
    if (t == PT_SPRK && (rt == PT_RBDM || rt == PT_LRBD || rt == PT_INSL))
        return;
    if (t == PT_PHOT && rt == PT_INSL)
        return;
    Particle &fuel = sim->parts[n];
    if (rt == PT_SPNG && fuel.life != 0)
        return; // a wet sponge
    if (!Becomes(sim, n, nx, ny, PT_FIRE))
        return;
    fuel.temp = Clamp(float(burnt.Flammable / 2) + sim->elements[PT_FIRE].Temperature, MIN_TEMP, MAX_TEMP);
    fuel.life = 180 + RandomInt() % 80;
    fuel.ctype = 0;
    fuel.tmp = 0;
    if (burnt.Explosive)
        sim->pressure[y / CELL][x / CELL] += 0.25f;
}

// True when every pixel of the 5 × 5 block around (x, y) is empty or holds this type.
// Four pixels of each row are tested at once where SSE2 is there.
bool BlockHoldsOnly(int pmap[YRES][XRES], int x, int y, int type)
{
#if defined(__SSE2__)
    const __m128i typeMask = _mm_set1_epi32(PMAPMASK);
    const __m128i wanted = _mm_set1_epi32(type);
    const __m128i zero = _mm_setzero_si128();
    __m128i fits = _mm_set1_epi32(-1);
    unsigned other = 0;
    for (int ry = -2; ry <= 2; ry++)
    {
        const int *row = &pmap[y + ry][x - 2];
        const __m128i types = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row)), typeMask);
        fits = _mm_and_si128(fits, _mm_or_si128(_mm_cmpeq_epi32(types, zero), _mm_cmpeq_epi32(types, wanted)));
        const int last = TYP(row[4]);
        other |= unsigned(last != 0) & unsigned(last != type);
    }
    return !other && _mm_movemask_epi8(fits) == 0xFFFF;
#else
    unsigned other = 0;
    for (int ry = -2; ry <= 2; ry++)
    {
        const int *row = &pmap[y + ry][x - 2];
        for (int k = 0; k < 5; k++)
        {
            const int t = TYP(row[k]);
            other |= unsigned(t != 0) & unsigned(t != type);
        }
    }
    return !other;
#endif
}

// The end of the burn rule: legacy burning, never from a spark.
int FinishBurn(Simulation *sim, int t, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
               Particle *parts, int pmap[YRES][XRES])
{
    if (t != PT_SPRK && sim->legacyEnable)
        Element_FIRE::LegacyBurn(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    return 0;
}
} // namespace

int Element_FIRE::BurnUpdate(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                             Particle *parts, int pmap[YRES][XRES])
{
    const int t = parts[i].type;
    if (IsFlame(t))
        EndOfLife(sim, i, x, y, t);
    const bool hot = IsFlame(t) || t == PT_LAVA;
    // Lava reacts only while it holds iron, quartz or HEAC; a reaction only ever takes
    // it out of that set, so the test made once holds for the whole scan.
    const int content = parts[i].ctype;
    const bool lavaReacts = t == PT_LAVA && (content == PT_IRON || content == PT_QRTZ || content == PT_HEAC);
    // A neighbour type nothing here can touch: not flammable and without a reaction of
    // its own with this burner.
    const auto isInert = [&](int rt) {
        return !sim->elements[rt].Flammable && rt != PT_THRM && rt != PT_COAL && rt != PT_BCOL &&
               !(lavaReacts && (rt == PT_LAVA || rt == PT_HEAC));
    };
    // The scan does nothing at all in a block of empty pixels and the burner's own
    // inert kind (the inside of a lava pool or a body of flame), which one branch-free
    // pass finds; the scan below then need not run.
    if (isInert(t) && BlockHoldsOnly(pmap, x, y, t))
        return FinishBurn(sim, t, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    // The last inert neighbour type seen: its further pixels are skipped on one
    // comparison.
    int inert = -1;
    // The particle loop updates only particles at least 4 pixels inside the area, so
    // the block needs no bounds test.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            if (rt == inert)
                continue;
            if (isInert(rt))
            {
                inert = rt;
                continue;
            }
            const int n = ID(r);
            const int nx = x + rx;
            const int ny = y + ry;
            if (rt == PT_THRM && hot)
            {
                IgniteThermite(sim, n, nx, ny);
                continue;
            }
            if ((rt == PT_COAL || rt == PT_BCOL) && IsFlame(t))
            {
                if (parts[n].life > 100 && RandomInt() % 500 == 0)
                    parts[n].life = 99;
            }
            else if (lavaReacts && LavaReacts(sim, parts[i], x, y, rt, n, nx, ny))
                continue;
            Ignite(sim, t, x, y, emptyNeighbourCount, rt, n, nx, ny);
        }
    return FinishBurn(sim, t, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
}

// The colour follows the remaining life through the renderer's fire gradient.
int Element_FIRE::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const unsigned char *entry = ren->fireGradient + 3 * std::clamp(cpart->life, 0, 199);
    *colourR = *fireR = entry[0];
    *colourG = *fireG = entry[1];
    *colourB = *fireB = entry[2];
    *fireA = 255;
    *pixelMode = FIRE_ADD;
    return 0;
}

namespace
{
// The conductors and metals that fire and plasma leave alone in legacy mode.
bool ResistsFlames(int rt)
{
    switch (rt)
    {
    case PT_METL:
    case PT_SALT:
    case PT_BMTL:
    case PT_BRMT:
    case PT_PSCN:
    case PT_NSCN:
    case PT_NTCT:
    case PT_PTCT:
    case PT_ETRD:
    case PT_INWR:
    case PT_IRON:
        return true;
    default:
        return false;
    }
}

void SetLavaToStone(Simulation *sim, int i, int x, int y, bool clearContent)
{
    sim->parts[i].life = 0;
    if (clearContent)
        sim->parts[i].ctype = 0;
    sim->ChangePartType(i, x, y, PT_STNE);
}
} // namespace

int Element_FIRE::LegacyBurn(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                             Particle *parts, int pmap[YRES][XRES])
{
    const int t = parts[i].type;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            const int n = ID(r);
            const int nx = x + rx;
            const int ny = y + ry;
            const int wall = sim->wallMap[ny / CELL][nx / CELL];
            if (wall && wall != WL_STREAM)
                continue;
            const int lpv = std::max(TruncateToInt(sim->pressure[ny / CELL][nx / CELL]), 1);
            const int meltable = sim->elements[rt].Meltable;
            if (meltable && !((rt == PT_RBDM || rt == PT_LRBD) && t == PT_SPRK) &&
                !(IsFlame(t) && ResistsFlames(rt)) && RandomInt() % 1000 < std::int64_t(lpv) * meltable)
            {
                if (t == PT_LAVA && parts[i].life <= 0)
                {
                    SetLavaToStone(sim, i, x, y, true);
                    return 1;
                }
                parts[n].ctype = rt == PT_BRMT ? PT_BMTL : rt == PT_SAND ? PT_GLAS : rt;
                if (Becomes(sim, n, nx, ny, PT_LAVA))
                    parts[n].life = 240 + RandomInt() % 120;
            }
            if (rt == PT_SNOW || rt == PT_ICEI)
            {
                sim->ChangePartType(n, nx, ny, PT_WATR);
                if (t == PT_FIRE)
                {
                    sim->KillPart(i);
                    return 1;
                }
                if (t == PT_LAVA)
                    SetLavaToStone(sim, i, x, y, false);
            }
            if (rt == PT_DSTW || rt == PT_WATR || rt == PT_SLTW)
            {
                sim->KillPart(n);
                if (t == PT_FIRE)
                {
                    sim->KillPart(i);
                    return 1;
                }
                if (t == PT_LAVA)
                    SetLavaToStone(sim, i, x, y, true);
            }
        }
    return 0;
}
