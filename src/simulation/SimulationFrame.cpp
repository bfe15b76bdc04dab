// The particle update loop and the frame step.
//
// Index: the shared per-particle rules in their fixed order (border and walls, air,
// census, heat, transitions by temperature, electricity, explosives, transitions by
// pressure, element update and script hooks); the LOVE and LOLZ shapes; the cell
// pass; UpdateParticleRange; BeginFrame and EndFrame;
// RebuildParticleMaps; ResolveStacking; StoreOptions.
//
// The order of the rules and of their random draws is behaviour: saves and scripts
// depend on it, and the determinism test pins it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "client/GameSave.h"
#include "common/FloatConversion.h"
#include "scripting/ElementUpdateHooks.h"
#include "simulation/Air.h"
#include "simulation/Becomes.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_EMP.h"
#include "simulation/elements/Element_PIPE.h"
#include "simulation/elements/Element_PPIP.h"

namespace
{
inline float ClampTemperature(float t)
{
    return std::clamp(t, MIN_TEMP, MAX_TEMP);
}

inline bool IsStickFigure(int t)
{
    return t == PT_STKM || t == PT_STKM2 || t == PT_FIGH;
}

// A transition field as a type to become: -1 none (also for values no type has).
inline int TransitionType(int target)
{
    return target >= 0 && target < PT_NUM ? target : -1;
}

// Clears the map entry at the particle's pixel when it names the particle (the
// particle map first, else the photon map) and frees the slot. Scripts and offset
// loads can leave particles outside the area, so the maps are touched only inside it.
void RemoveAtPixel(Simulation &sim, int i, int x, int y)
{
    if (InArea(x, y))
    {
        if (ID(sim.pmap[y][x]) == i && sim.pmap[y][x])
            sim.pmap[y][x] = 0;
        else if (ID(sim.photons[y][x]) == i && sim.photons[y][x])
            sim.photons[y][x] = 0;
    }
    sim.DetachPart(i);
}

// --- Walls ---

// Whether the wall of the particle's cell removes it or makes a detector conduct.
// Returns true when the particle was removed.
bool ApplyWall(Simulation &sim, int i, int t, int cx, int cy)
{
    const int wall = sim.wallMap[cy][cx];
    const int properties = sim.elements[t].Properties;
    bool remove = false;
    switch (wall)
    {
    case WL_WALLELEC:
    case WL_WALL:
    case WL_ALLOWAIR:
    case WL_DESTROYALL:
        remove = true;
        break;
    case WL_EWALL:
        remove = !sim.electricityMap[cy][cx];
        break;
    case WL_ALLOWLIQUID:
        remove = !(properties & TYPE_LIQUID);
        break;
    case WL_ALLOWPOWDER:
        remove = !(properties & TYPE_PART);
        break;
    case WL_ALLOWGAS:
        remove = !(properties & TYPE_GAS);
        break;
    case WL_ALLOWENERGY:
        remove = !(properties & TYPE_ENERGY);
        break;
    case WL_DETECT:
        if (t == PT_METL || t == PT_SPRK)
        {
            sim.KillPart(i);
            return true;
        }
        if (sim.electricityMap[cy][cx] < 8)
            sim.FloodElectricMap(cx, cy);
        return false;
    default:
        return false;
    }
    if (remove && !IsStickFigure(t))
    {
        sim.KillPart(i);
        return true;
    }
    return false;
}

// --- Air ---

void CoupleAir(Simulation &sim, const Particle &p, int t, const Element &el, int cx, int cy)
{
    sim.velocityX[cy][cx] = sim.velocityX[cy][cx] * el.AirLoss + el.AirDrag * p.vx;
    sim.velocityY[cy][cx] = sim.velocityY[cy][cx] * el.AirLoss + el.AirDrag * p.vy;
    if (el.HotAir == 0.0f)
        return;
    float *cells[4] = {&sim.pressure[cy][cx], &sim.pressure[cy + 1][cx], &sim.pressure[cy][cx + 1],
                       &sim.pressure[cy + 1][cx + 1]};
    if (t == PT_NBLE || t == PT_GAS)
    {
        // These gases heat the air only towards a pressure of 3.5.
        for (float *cell : cells)
            if (*cell < 3.5f)
                *cell += (3.5f - *cell) * el.HotAir;
    }
    else
        for (float *cell : cells)
            *cell += el.HotAir;
}

// --- Neighbour census ---

// The particle map entries of the eight neighbours, in the census order (x - 1,
// y - 1), (x - 1, y), (x - 1, y + 1), (x, y - 1), (x, y + 1), (x + 1, y - 1),
// (x + 1, y), (x + 1, y + 1), with the two counts handed to the element update.
struct Census
{
    int entries[8];
    int empty;
    int unlike;
};

#if defined(__SSE2__)
// Bits set in each byte value: the build targets processors without a population
// count instruction, where the builtin becomes a library call.
constexpr auto BitCount8 = []()
{
    std::array<unsigned char, 256> counts{};
    for (int v = 0; v < 256; v++)
        counts[v] = (unsigned char)((v & 1) + ((v >> 1) & 1) + ((v >> 2) & 1) + ((v >> 3) & 1) + ((v >> 4) & 1) +
                                    ((v >> 5) & 1) + ((v >> 6) & 1) + ((v >> 7) & 1));
    return counts;
}();
#endif

inline void TakeCensus(const Simulation &sim, int t, int x, int y, Census &census)
{
    const int *above = sim.pmap[y - 1];
    const int *row = sim.pmap[y];
    const int *below = sim.pmap[y + 1];
    census.entries[0] = above[x - 1];
    census.entries[1] = row[x - 1];
    census.entries[2] = below[x - 1];
    census.entries[3] = above[x];
    census.entries[4] = below[x];
    census.entries[5] = above[x + 1];
    census.entries[6] = row[x + 1];
    census.entries[7] = below[x + 1];
    // An empty pixel counts as unlike too (t is never 0 here).
#if defined(__SSE2__)
    // Both counts are order-free: compare the eight low bytes four at a time.
    const __m128i typeMask = _mm_set1_epi32(PMAPMASK);
    const __m128i own = _mm_set1_epi32(t);
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(census.entries)), typeMask);
    const __m128i high =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(census.entries + 4)), typeMask);
    const int emptyBits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(low, zero))) |
                          _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(high, zero))) << 4;
    const int ownBits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(low, own))) |
                        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(high, own))) << 4;
    census.empty = BitCount8[emptyBits];
    census.unlike = 8 - BitCount8[ownBits];
#else
    int empty = 0, unlike = 0;
    for (int entry : census.entries)
    {
        const int type = TYP(entry);
        empty += type == 0;
        unlike += type != t;
    }
    census.empty = empty;
    census.unlike = unlike;
#endif
}

// --- Heat ---

// The types that are part of a pair that does not exchange heat.
inline bool HasHeatExclusions(int t)
{
    switch (t)
    {
    case PT_FILT:
    case PT_PHOT:
    case PT_BRAY:
    case PT_BIZR:
    case PT_BIZRG:
    case PT_DEUT:
    case PT_ELEC:
        return true;
    default:
        return false;
    }
}

// Pairs that do not exchange heat though both conduct.
inline bool HeatExcluded(int t, int neighbour)
{
    if (t == PT_FILT)
        return neighbour == PT_BIZR || neighbour == PT_BRAY || neighbour == PT_BIZRG;
    if (neighbour == PT_FILT)
        return t == PT_PHOT || t == PT_BRAY || t == PT_BIZRG || t == PT_BIZR;
    if (t == PT_DEUT)
        return neighbour == PT_ELEC;
    if (t == PT_ELEC)
        return neighbour == PT_DEUT;
    return false;
}

// Liquid convection: a warmer liquid swaps temperatures with a cooler one of its
// kind two pixels above.
inline void Convect(Simulation &sim, Particle &p, int t, int x, int y, float gelScale)
{
    if (t == PT_GEL && !(RandomInt() % 255 + 1 < gelScale))
        return;
    const int above = sim.pmap[y - 2][x];
    if (TYP(above) != t)
        return;
    Particle &q = sim.parts[ID(above)];
    if (q.temp < p.temp)
        std::swap(q.temp, p.temp);
}

inline bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Writes a temperature only when its bits change. In a body at one temperature the
// average gives back what was there; skipping those stores keeps the next
// particle's loads of the same temperatures from waiting on this particle's sum.
inline void StoreTemperature(float &slot, float value)
{
    if (!SameBits(slot, value))
        slot = value;
}

// The average of nine equal temperatures t, summed in the census order. Bodies at one
// temperature ask for it at every particle, so recent answers are kept: the average
// then waits on no chain of additions. The table starts with the answer for +0.
float UniformMean(float t)
{
    struct Entry
    {
        std::uint32_t bits;
        float mean;
    };
    static thread_local std::array<Entry, 64> recent{};
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(t);
    Entry &entry = recent[(bits ^ bits >> 12) & 63];
    if (entry.bits != bits)
    {
        float sum = t;
        for (int k = 0; k < 8; k++)
            sum += t;
        entry = {bits, ClampTemperature(sum / 9.0f)};
    }
    return entry.mean;
}

// Averages the temperature of the particle with the neighbours that conduct; returns
// the common temperature.
float AverageHeat(Simulation &sim, Particle &p, int t, const Census &census)
{
    float sum = p.temp;
    if (census.unlike == 0 && t != PT_HSWC)
    {
        // Inside a body of its own kind (which conducts, as this particle does) every
        // neighbour takes part: the commonest case, without the per-neighbour tests.
        Particle *neighbours[8];
        const std::uint32_t own = std::bit_cast<std::uint32_t>(p.temp);
        std::uint32_t differing = 0;
#pragma GCC unroll 8
        for (int k = 0; k < 8; k++)
        {
            neighbours[k] = &sim.parts[ID(census.entries[k])];
            differing |= std::bit_cast<std::uint32_t>(neighbours[k]->temp) ^ own;
        }
        if (!differing)
        {
            const float mean = UniformMean(p.temp);
            if (SameBits(mean, p.temp))
                return mean;
        }
#pragma GCC unroll 8
        for (const Particle *q : neighbours)
            sum += q->temp;
        const float mean = ClampTemperature(sum / 9.0f);
        p.temp = mean;
#pragma GCC unroll 8
        for (Particle *q : neighbours)
            q->temp = mean;
        return mean;
    }
    Particle *takers[8];
    int count = 0;
    const bool exclusions = HasHeatExclusions(t);
#pragma GCC unroll 8
    for (int entry : census.entries)
    {
        const int type = TYP(entry);
        if (!type || !sim.elements[type].HeatConduct)
            continue;
        Particle &q = sim.parts[ID(entry)];
        if (type == PT_HSWC && q.life != 10)
            continue;
        if (exclusions && HeatExcluded(t, type))
            continue;
        sum += q.temp;
        takers[count++] = &q;
    }
    const float mean = ClampTemperature(sum / float(count + 1));
    p.temp = mean;
    for (int k = 0; k < count; k++)
        takers[k]->temp = mean;
    return mean;
}

// --- Transitions by temperature ---

// LAVA's life follows its temperature; thermite and plutonium content keep it hot
// while their charge lasts.
void UpdateLavaLife(Particle &p)
{
    p.life = int(std::clamp((p.temp - 700.0f) * 0.14285715f, 0.0f, 400.0f));
    if (p.ctype == PT_THRM && p.tmp > 0)
    {
        p.tmp--;
        p.temp = 3500.0f;
    }
    if (p.ctype == PT_PLUT && p.tmp > 0)
    {
        p.tmp--;
        p.temp = 9999.0f;
    }
}

// The pressure that raises a ceramic's melting point: twice the pressure of its own
// cell and of the cells two pixels up, down, left and right, at least 0.
float CeramicPressure(const Simulation &sim, int x, int y, int cx, int cy)
{
    float sum = sim.pressure[(y - 2) / CELL][cx] + sim.pressure[cy][cx] + sim.pressure[(y + 2) / CELL][cx] +
                sim.pressure[cy][(x - 2) / CELL] + sim.pressure[cy][(x + 2) / CELL];
    return std::max(2.0f * sum, 0.0f);
}

struct HeatContext
{
    int x, y, cx, cy;
    float temperature;         // T, the averaged temperature
    float boilingTemperature;  // ctemph
    float freezingTemperature; // ctempl
};

inline bool EnabledType(const Simulation &sim, int type)
{
    return type > 0 && type < PT_NUM && sim.elements[type].Enabled;
}

// The special melting rules (target 256): the type to become, or -1.
int SpecialHighTransition(Simulation &sim, Particle &p, int t, const HeatContext &h)
{
    switch (t)
    {
    case PT_SNOW:
    case PT_ICEI:
    {
        const int k = p.ctype;
        if (k <= 0 || k >= PT_NUM || k == t)
            return -1;
        const Element &content = sim.elements[k];
        const bool frozenForm =
            content.LowTemperatureTransition == PT_SNOW || content.LowTemperatureTransition == PT_ICEI;
        const float limit = frozenForm ? content.LowTemperature : 273.15f;
        if (h.temperature < limit)
            return -1;
        p.ctype = 0;
        p.life = 0;
        return k;
    }
    case PT_SLTW:
        return (RandomInt() & 3) == 0 ? PT_SALT : PT_WTRV;
    case PT_BRMT:
        if (p.ctype == PT_TUNG)
        {
            if (h.boilingTemperature < sim.elements[PT_TUNG].HighTemperature)
                return -1;
            // Broken tungsten melts as tungsten; only the type field changes here.
            sim.WriteSlotType(int(&p - sim.parts), PT_TUNG);
            p.ctype = PT_TUNG;
        }
        else
            p.ctype = PT_BRMT;
        p.life = 0;
        return PT_LAVA;
    case PT_CRMC:
        if (CeramicPressure(sim, h.x, h.y, h.cx, h.cy) + sim.elements[PT_CRMC].HighTemperature >
            h.boilingTemperature)
            return -1;
        p.ctype = PT_CRMC;
        p.life = 0;
        return PT_LAVA;
    default:
        return -1;
    }
}

// LAVA setting into the element it holds: the type to become, or -1.
int SolidifyLava(Simulation &sim, Particle &p, const HeatContext &h)
{
    const float T = h.temperature;
    const int k = p.ctype;
    if (!EnabledType(sim, k) || k == PT_LAVA)
        return T < 973.0f ? PT_STNE : -1;
    if (k == PT_THRM && T >= sim.elements[PT_BMTL].HighTemperature)
        return -1;
    if ((k == PT_VIBR || k == PT_BVBR) && T >= 273.15f)
        return -1;
    if (k == PT_TUNG)
    {
        if (T >= sim.elements[PT_TUNG].HighTemperature)
            return -1;
        p.ctype = 0;
        return PT_TUNG;
    }
    if (k == PT_CRMC)
    {
        if (h.boilingTemperature >=
            CeramicPressure(sim, h.x, h.y, h.cx, h.cy) + sim.elements[PT_CRMC].HighTemperature)
            return -1;
        p.ctype = 0;
        return PT_CRMC;
    }
    const Element &content = sim.elements[k];
    const float limit =
        content.HighTemperatureTransition == PT_LAVA || k == PT_HEAC ? content.HighTemperature : 973.0f;
    if (T >= limit)
        return -1;
    p.ctype = 0;
    if (k == PT_THRM)
    {
        p.tmp = 0;
        return PT_BMTL;
    }
    if (k == PT_PLUT)
    {
        // Plutonium content is lost: the lava forms anew from itself.
        p.tmp = 0;
        return PT_LAVA;
    }
    return k;
}

// The special freezing rules (target 256): the type to become, or -1.
int SpecialLowTransition(Simulation &sim, Particle &p, int t, const HeatContext &h)
{
    if (t == PT_WTRV)
        return h.temperature < 273.0f ? PT_RIME : PT_DSTW;
    if (t == PT_LAVA)
        return SolidifyLava(sim, p, h);
    return -1;
}

// The type a particle becomes by its temperature, or -1.
int TemperatureTransition(Simulation &sim, Particle &p, int t, const Element &el, const HeatContext &h)
{
    const int high = el.HighTemperatureTransition;
    if (high >= 0 && h.boilingTemperature >= el.HighTemperature)
        return high == ST ? SpecialHighTransition(sim, p, t, h) : TransitionType(high);
    const int low = el.LowTemperatureTransition;
    if (low >= 0 && h.freezingTemperature < el.LowTemperature)
        return low == ST ? SpecialLowTransition(sim, p, t, h) : TransitionType(low);
    return -1;
}

// Pressure moves the boiling point of liquids that boil into a gas (and of salt
// water and liquid nitrogen), and the condensation point of gases that condense.
void CorrectTemperatures(const Simulation &sim, int t, const Element &el, HeatContext &h)
{
    const float shift = 2.0f * sim.pressure[h.cy][h.cx];
    const int high = el.HighTemperatureTransition;
    const int low = el.LowTemperatureTransition;
    if (((el.Properties & TYPE_LIQUID) && EnabledType(sim, high) &&
         (sim.elements[high].Properties & TYPE_GAS)) ||
        t == PT_SLTW || t == PT_LNTG)
        h.boilingTemperature = h.temperature - shift;
    else if (((el.Properties & TYPE_GAS) && EnabledType(sim, low) &&
              (sim.elements[low].Properties & TYPE_LIQUID)) ||
             t == PT_WTRV)
        h.freezingTemperature = h.temperature - shift;
}

// Applies a transition by temperature to type n. Returns false when the particle
// was removed.
bool ApplyTemperatureTransition(Simulation &sim, int i, int n, const HeatContext &h)
{
    Particle &p = sim.parts[i];
    const int current = p.type;
    const bool lavaForming = n == PT_LAVA;
    if (n == PT_LAVA || n == PT_SNOW)
    {
        p.ctype = current;
        p.life = 0;
    }
    else if (n == PT_ICEI)
    {
        p.ctype = current;
        if (current != PT_FRZW)
            p.life = 0;
    }
    else
    {
        p.life = 0;
        if (n == PT_FIRE)
            p.tmp = 0;
    }
    if ((sim.elements[n].Properties & TYPE_GAS) && !(sim.elements[current].Properties & TYPE_GAS))
        sim.pressure[h.cy][h.cx] += 0.5f;
    if (n == PT_NONE)
    {
        sim.KillPart(i);
        return false;
    }
    if (!BecomesUnchecked(sim, i, h.x, h.y, n))
        return false;
    if (n == PT_PLSM || n == PT_FIRE || n == PT_CFLM)
        p.life = RandomInt() % 50 + 120;
    if (lavaForming)
    {
        if (p.ctype == PT_BRMT)
            p.ctype = PT_BMTL;
        else if (p.ctype == PT_SAND || p.ctype == PT_BGLA)
            p.ctype = PT_GLAS;
        else if (p.ctype == PT_PQRT)
            p.ctype = PT_QRTZ;
        p.life = RandomInt() % 120 + 240;
        p.temp = ClampTemperature(p.temp);
        UpdateLavaLife(p);
    }
    else
        p.temp = ClampTemperature(p.temp);
    return true;
}

enum class HeatResult
{
    Kept,         // no transition
    Transitioned, // changed its type by temperature: it does not move this frame
    Removed,
};

// Convection, conduction with the ambient air and the neighbours, and the
// transitions by temperature.
HeatResult UpdateHeat(Simulation &sim, int i, int t, const Census &census, int x, int y, int cx, int cy)
{
    Particle &p = sim.parts[i];
    const Element &el = sim.elements[t];
    const float gelScale = t == PT_GEL ? p.tmp * 2.55f : 1.0f;
    if (el.Properties & TYPE_LIQUID)
        Convect(sim, p, t, x, y, gelScale);

    const bool conducts =
        (t != PT_HSWC || p.life == 10) && el.HeatConduct * gelScale > float(RandomInt() % 250);
    if (!conducts)
    {
        unsigned char &block = sim.air->heatBlock[cy][cx];
        if (!(block & HEAT_BLOCKED))
            block++;
        StoreTemperature(p.temp, ClampTemperature(p.temp));
        return HeatResult::Kept;
    }

    if (sim.aheatEnable && !(el.Properties & PROP_NOAMBHEAT))
    {
        float &ambient = sim.ambientHeat[cy][cx];
        const float d = std::clamp((ambient - p.temp) * 0.04f, -MAX_TEMP, MAX_TEMP);
        p.temp += d;
        ambient -= d;
    }

    HeatContext h{x, y, cx, cy, 0.0f, 0.0f, 0.0f};
    h.temperature = AverageHeat(sim, p, t, census);
    h.boilingTemperature = h.freezingTemperature = h.temperature;
    const bool transitions = el.HighTemperatureTransition >= 0 || el.LowTemperatureTransition >= 0;
    if (transitions)
        CorrectTemperatures(sim, t, el, h);

    if (t == PT_SNOW || t == PT_ICEI)
    {
        const int k = p.ctype;
        if (k <= 0 || k >= PT_NUM || !sim.elements[k].Enabled || k == PT_ICEI || k == PT_SNOW)
            p.ctype = PT_WATR;
    }

    const int n = transitions ? TemperatureTransition(sim, p, t, el, h) : -1;
    if (n < 0)
    {
        StoreTemperature(p.temp, ClampTemperature(h.temperature));
        if (t == PT_LAVA)
            UpdateLavaLife(p);
        return HeatResult::Kept;
    }
    return ApplyTemperatureTransition(sim, i, n, h) ? HeatResult::Transitioned : HeatResult::Removed;
}

// --- Electricity, explosives and pressure ---

// The cell a conductor at pixel (x, y) of cell (cx, cy) touches: the neighbouring
// cell when the pixel lies on the edge of its own.
inline int TouchedCell(int pixel, int cell)
{
    const int offset = pixel % CELL;
    return offset == 0 ? cell - 1 : offset == CELL - 1 ? cell + 1 : cell;
}

void TouchElectricity(Simulation &sim, int i, int t, int x, int y, int cx, int cy)
{
    const int nx = TouchedCell(x, cx);
    const int ny = TouchedCell(y, cy);
    if (t == PT_SPRK)
    {
        switch (sim.wallMap[ny][nx])
        {
        case WL_EWALL:
        case WL_DETECT:
        case WL_ALLOWLIQUID:
        case WL_WALLELEC:
        case WL_ALLOWALLELEC:
        case WL_EHOLE:
            sim.FloodElectricMap(nx, ny);
            break;
        }
        return;
    }
    Particle &p = sim.parts[i];
    if (sim.electricityMap[ny][nx] == 12 && p.life == 0)
    {
        if (!BecomesUnchecked(sim, i, x, y, PT_SPRK))
            return;
        p.ctype = t;
        p.life = 4;
    }
}

// An explosive set off by pressure; false when the fire it became is disabled.
bool IgniteExplosive(Simulation &sim, Particle &p, const Element &el, int i, int x, int y, int cx, int cy)
{
    p.life = RandomInt() % 80 + 180;
    p.temp = ClampTemperature(sim.elements[PT_FIRE].Temperature + float(el.Flammable / 2));
    const bool burning = BecomesUnchecked(sim, i, x, y, PT_FIRE);
    sim.pressure[cy][cx] += 0.25f;
    return burning;
}

// Breakable metal cracks under pressure or gravity stress: above `strong` always,
// above `weak` only when it was already weakened (tmp 1).
inline int BreakMetal(const Particle &p, float stress, float weak, float strong)
{
    return stress > strong || (stress > weak && p.tmp == 1) ? PT_BRMT : -1;
}

// The type a particle becomes by the pressure or the gravity stress of its cell, or -1.
int PressureTransition(const Simulation &sim, const Particle &p, int t, const Element &el, int cx, int cy)
{
    const int high = el.HighPressureTransition;
    const int low = el.LowPressureTransition;
    if (high < 0 && low < 0)
        return -1;
    const float pv = sim.pressure[cy][cx];
    const int cell = cy * XCELLS + cx;
    const float g = std::fabs(sim.gravityX[cell]) + std::fabs(sim.gravityY[cell]);
    if (high >= 0 && pv > el.HighPressure)
    {
        if (high != ST)
            return TransitionType(high);
        return t == PT_BMTL ? BreakMetal(p, pv, 1.0f, 2.5f) : -1;
    }
    if (low >= 0 && pv < el.LowPressure && g <= el.LowPressure * 0.25f)
        return low != ST ? TransitionType(low) : -1;
    if (high >= 0 && g > el.HighPressure * 0.25f)
    {
        if (high != ST)
            return TransitionType(high);
        return t == PT_BMTL ? BreakMetal(p, g, 0.25f, 0.625f) : -1;
    }
    return -1;
}

// --- Element update and script hooks ---

enum class StepResult
{
    Continue,
    Ended,
};

// The element update with the script hooks around it. x and y follow the particle
// when a hook or WARP moved it.
StepResult RunElementUpdate(Simulation &sim, int i, int &x, int &y, const Census &census)
{
    Particle &p = sim.parts[i];
    const int t = p.type;
    const auto retakePosition = [&]()
    {
        x = PixelOf(p.x);
        y = PixelOf(p.y);
        // A hook that carried the particle out of the inner area leaves it to the
        // border rule of its next update; element code assumes the inner area.
        return InInnerArea(x, y) ? StepResult::Continue : StepResult::Ended;
    };

    if (ElementUpdateHookModes[t] == UpdateHookBefore)
    {
        if (RunElementUpdateScript(&sim, i, x, y, census.empty, census.unlike, sim.parts, sim.pmap) ||
            p.type != t)
            return StepResult::Ended;
        if (retakePosition() == StepResult::Ended)
            return StepResult::Ended;
    }
    const ElementUpdateFunction update = sim.elements[t].Update;
    if (update && ElementUpdateHookModes[t] != UpdateHookReplace)
    {
        if (update(&sim, i, x, y, census.empty, census.unlike, sim.parts, sim.pmap))
            return StepResult::Ended;
        if (t == PT_WARP && retakePosition() == StepResult::Ended)
            return StepResult::Ended;
    }
    const int typeNow = p.type;
    const int mode = ElementUpdateHookModes[typeNow];
    if (mode == UpdateHookAfter || mode == UpdateHookReplace)
    {
        if (RunElementUpdateScript(&sim, i, x, y, census.empty, census.unlike, sim.parts, sim.pmap) ||
            p.type != typeNow)
            return StepResult::Ended;
        if (retakePosition() == StepResult::Ended)
            return StepResult::Ended;
    }
    if (sim.legacyEnable && p.type)
        Element::LegacyModeUpdate(&sim, i, x, y, census.empty, census.unlike, sim.parts, sim.pmap);
    return StepResult::Continue;
}

// --- One particle ---

void UpdateParticle(Simulation &sim, int i)
{
    Particle &p = sim.parts[i];
    int t = p.type;
    int x = PixelOf(p.x);
    int y = PixelOf(p.y);
    if (!InInnerArea(x, y))
    {
        RemoveAtPixel(sim, i, x, y);
        return;
    }
    const int cx = x / CELL;
    const int cy = y / CELL;
    if (sim.wallMap[cy][cx] && ApplyWall(sim, i, t, cx, cy))
        return;

    const Element *el = &sim.elements[t];
    CoupleAir(sim, p, t, *el, cx, cy);

    float gx, gy;
    sim.UpdateParticleVelocity(i, t, x, y, gx, gy);

    Census census;
    TakeCensus(sim, t, x, y, census);

    bool transitioned = false;
    if (!sim.legacyEnable)
    {
        const HeatResult heat = UpdateHeat(sim, i, t, census, x, y, cx, cy);
        if (heat == HeatResult::Removed)
            return;
        if (heat == HeatResult::Transitioned)
        {
            transitioned = true;
            t = p.type;
            el = &sim.elements[t];
        }
    }

    if (t == PT_LIFE)
        p.temp = ClampTemperature(p.temp - 50.0f);

    if (t == PT_SPRK || (el->Properties & PROP_CONDUCTS))
    {
        TouchElectricity(sim, i, t, x, y, cx, cy);
        if (!p.type)
            return;
        t = p.type;
        el = &sim.elements[t];
    }

    if ((el->Explosive & 2) && sim.pressure[cy][cx] > 2.5f)
    {
        if (!IgniteExplosive(sim, p, *el, i, x, y, cx, cy))
            return;
        t = p.type;
        el = &sim.elements[t];
    }

    const int n = PressureTransition(sim, p, t, *el, cx, cy);
    if (n >= 0)
    {
        p.life = 0;
        if (!BecomesUnchecked(sim, i, x, y, n))
            return;
        if (n == PT_FIRE)
            p.life = RandomInt() % 50 + 120;
        transitioned = true;
    }

    if (RunElementUpdate(sim, i, x, y, census) == StepResult::Ended)
        return;

    if (p.type && !transitioned)
        sim.MoveParticle(i, x, y, gx, gy, census.empty, census.unlike);
}

// --- LOVE and LOLZ ---

// The 9 by 9 pictures, as rows (dy) of columns (dx); # is a particle.
constexpr const char *lovePicture[9] = {
    "..##.##..", ".#..#..#.", "#.......#", "#.......#", ".#.....#.",
    ".#.....#.", "..#...#..", "...#.#...", "....#....",
};
constexpr const char *lolzPicture[9] = {
    ".........", "#.....#..", "#.....#..", "#..##..#.", "#.#..#.#.",
    "#.#..#.#.", ".#.##..#.", ".#.....#.", ".#.....#.",
};

constexpr int SHAPE = 9;
constexpr int SHAPE_COLUMNS = 178; // blocks across the area
constexpr int SHAPE_ROWS = 100;

// Redraws the block with top-left (x, y) as the picture, in particles of the type.
void ShapeBlock(Simulation &sim, int type, const char *const picture[SHAPE], int x, int y)
{
    for (int dx = 0; dx < SHAPE; dx++)
        for (int dy = 0; dy < SHAPE; dy++)
        {
            const int px = x + dx, py = y + dy;
            if (py >= YRES)
                continue;
            const bool filled = picture[dy][dx] == '#';
            const int entry = sim.pmap[py][px];
            if (!entry)
            {
                if (filled)
                    sim.CreatePart(-1, px, py, type, -1);
            }
            else if (!filled && sim.parts[ID(entry)].type == type)
                sim.KillPart(ID(entry));
        }
}

// Every 9 by 9 block holding LOVE (or LOLZ) takes the shape of a heart (or of the
// letters); LOVE and LOLZ near the edges are removed.
void ShapeLoveAndLolz(Simulation &sim)
{
    static_assert(SHAPE_COLUMNS * SHAPE > XRES - CELL && SHAPE_ROWS * SHAPE > YRES - CELL);
    // Marks per block; local to the pass so that two simulations never share them.
    static thread_local unsigned char loveMarks[SHAPE_COLUMNS][SHAPE_ROWS];
    static thread_local unsigned char lolzMarks[SHAPE_COLUMNS][SHAPE_ROWS];
    for (int y = 0; y < YRES - CELL; y++)
        for (int x = 0; x < XRES - CELL; x++)
        {
            const int entry = sim.pmap[y][x];
            if (!entry)
                continue;
            const int i = ID(entry);
            const int t = sim.parts[i].type;
            if (t != PT_LOVE && t != PT_LOLZ)
                continue;
            if (x < SHAPE || y < SHAPE || x > 1590 || y > 893)
                sim.KillPart(i);
            else if (t == PT_LOVE)
                loveMarks[x / SHAPE][y / SHAPE] = 1;
            else
                lolzMarks[x / SHAPE][y / SHAPE] = 1;
        }
    for (int x = SHAPE; x <= 1582; x++)
        for (int y = SHAPE; y <= 893; y++)
        {
            unsigned char &love = loveMarks[x / SHAPE][y / SHAPE];
            if (love)
            {
                ShapeBlock(sim, PT_LOVE, lovePicture, x, y);
                love = 0;
            }
            unsigned char &lolz = lolzMarks[x / SHAPE][y / SHAPE];
            if (lolz)
            {
                ShapeBlock(sim, PT_LOLZ, lolzPicture, x, y);
                lolz = 0;
            }
        }
    // Blocks of the last column are marked but never shaped; keep the marks empty
    // between frames.
    std::memset(loveMarks, 0, sizeof(loveMarks));
    std::memset(lolzMarks, 0, sizeof(lolzMarks));
}

// --- Cells ---

// Electricity fades by one a frame; the air's block maps follow the walls.
void UpdateCells(Simulation &sim)
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            unsigned char &electricity = sim.electricityMap[y][x];
            if (electricity > 0)
                electricity--;
            const int wall = sim.wallMap[y][x];
            const bool unpoweredEwall = wall == WL_EWALL && electricity == 0;
            const bool sealing = wall == WL_WALLELEC || wall == WL_WALL || wall == WL_BLOCKAIR;
            sim.air->airBlock[y][x] = sealing || unpoweredEwall ? 1 : 0;
            sim.air->heatBlock[y][x] = sealing || wall == WL_GRAV || unpoweredEwall ? HEAT_BLOCKED : 0;
        }
}

// --- Look-ahead ---

// A cache hint for the line holding p. GCC drops a plain __builtin_prefetch whose
// address comes from a load under a condition, so x86 gets the instruction itself.
inline void PrefetchLine(const void *p)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char *>(p)));
#else
    __builtin_prefetch(p);
#endif
}

constexpr int MAP_LOOKAHEAD = 8;
constexpr int NEIGHBOUR_LOOKAHEAD = 4;

// Moved particles lie anywhere in the store, so the map rows around them and the
// records of their neighbours miss the cache. The loop hints them a few particles
// ahead in two stages: the map rows around a coming particle's pixel, then, once
// those have arrived, the records they name (the census neighbours and the
// convection pixel two rows up). Hints only: nothing the rules see changes.
class LookAhead
{
public:
    explicit LookAhead(const Simulation &sim) : sim(sim) {}

    // The map rows of the particles the first calls of Ahead hint the neighbours of.
    void Start(int first)
    {
        for (int j = first + NEIGHBOUR_LOOKAHEAD; j < first + MAP_LOOKAHEAD; j++)
            Look(j);
    }

    [[gnu::always_inline]] void Ahead(int i)
    {
        Look(i + MAP_LOOKAHEAD);
        Neighbours(ring[(i + NEIGHBOUR_LOOKAHEAD) % RING]);
    }

private:
    static constexpr int RING = 16;
    static_assert(MAP_LOOKAHEAD - NEIGHBOUR_LOOKAHEAD < RING);

    const Simulation &sim;
    int ring[RING] = {}; // map offset y * XRES + x of each looked-at particle, 0 for none

    [[gnu::always_inline]] void Look(int j)
    {
        int &slot = ring[j % RING];
        slot = 0;
        if (j >= NPART)
            return;
        const Particle &p = sim.parts[j];
        if (!p.type)
            return;
        const int x = PixelOf(p.x), y = PixelOf(p.y);
        if (!InInnerArea(x, y))
            return;
        slot = y * XRES + x;
        const int *centre = &sim.pmap[0][0] + slot;
        for (int row = -2; row <= 2; row++)
        {
            PrefetchLine(centre + row * XRES - 1);
            PrefetchLine(centre + row * XRES + 1);
        }
    }

    void Hint(int entry)
    {
        if (entry)
            PrefetchLine(&sim.parts[ID(entry)].temp);
    }

    [[gnu::always_inline]] void Neighbours(int slot)
    {
        if (!slot)
            return;
        const int *centre = &sim.pmap[0][0] + slot;
        Hint(centre[-2 * XRES]);
        Hint(centre[-XRES - 1]);
        Hint(centre[-XRES]);
        Hint(centre[-XRES + 1]);
        Hint(centre[-1]);
        Hint(centre[1]);
        Hint(centre[XRES - 1]);
        Hint(centre[XRES]);
        Hint(centre[XRES + 1]);
    }
};

// Below this many slots the records and the map rows the loop reads stay in the cache,
// and the hints only cost.
constexpr int HINTED_STORE = 65536;
// Records this many slots away from the particle the loop is at are out of the nearest
// caches.
constexpr int FAR_SLOTS = 4096;
constexpr int STORE_SAMPLES = 256;

// Whether the particles above and below each particle lie far from it in the store, where
// the loop's hints pay: judged from particles spread evenly over the store. In a store
// filled in pixel order (a painted block, the full field) they are near.
bool NeighboursFarInStore(const Simulation &sim)
{
    const int slots = std::min(sim.highestLiveIndex, NPART - 1) + 1;
    if (slots < HINTED_STORE)
        return false;
    int seen = 0, far = 0;
    for (int k = 0; k < STORE_SAMPLES; k++)
    {
        const int i = int((long long)slots * k / STORE_SAMPLES);
        const Particle &p = sim.parts[i];
        const int x = PixelOf(p.x), y = PixelOf(p.y);
        if (!p.type || !InInnerArea(x, y))
            continue;
        for (const int entry : {sim.pmap[y - 1][x], sim.pmap[y + 1][x]})
            if (entry)
            {
                seen++;
                far += std::abs(ID(entry) - i) > FAR_SLOTS;
            }
    }
    return far * 2 > seen;
}

void RespawnFigures(Simulation &sim)
{
    const auto respawn = [&](StickmanState &figure, int type)
    {
        if (figure.spawned || figure.spawnIndex < 0 || figure.spawnIndex >= NPART)
            return false;
        const Particle &spawn = sim.parts[figure.spawnIndex];
        sim.CreatePart(-1, TruncateToInt(spawn.x), TruncateToInt(spawn.y), type, -1);
        return true;
    };
    if (!respawn(sim.player, PT_STKM))
        respawn(sim.player2, PT_STKM2);
}
} // namespace

void Simulation::UpdateParticleRange(int start, int end)
{
    // Between frames tools, scripts and tests may write types straight into the
    // records: only the first loop after a rebuild reads types from the map.
    mapTypesTrusted = quickMoves && mapsRebuilt;
    mapsRebuilt = false;
    const int first = std::max(start, 0);
    // One loop, made twice: with the hints, and without them, as if they were never
    // written.
    const auto run = [&](auto &&hintAhead)
    {
        for (int i = first; i <= end && i <= highestLiveIndex && i < NPART; i++)
        {
            hintAhead(i);
            if (parts[i].type)
                UpdateParticle(*this, i);
        }
    };
    // In a store in pixel order each particle's rows and neighbours are in the cache
    // already (or on their way), and the hints only cost.
    if (NeighboursFarInStore(*this))
    {
        LookAhead ahead(*this);
        ahead.Start(first);
        run([&ahead](int i) { ahead.Ahead(i); });
    }
    else
        run([](int) {});
    mapTypesTrusted = false;
    if (framerender)
        framerender--;
}

void Simulation::BeginFrame()
{
    const bool running = !paused || framerender;
    if (running)
    {
        air->UpdatePressureVelocity();
        if (aheatEnable)
            air->UpdateHeat();
        if (newtonianGravity->enabled)
        {
            newtonianGravity->ExchangeWithThread();
            gravityX = newtonianGravity->gravityX;
            gravityY = newtonianGravity->gravityY;
            gravityMagnitude = newtonianGravity->gravityMagnitude;
            massMap = newtonianGravity->massMap;
        }
        if (gravityWallChanged)
        {
            newtonianGravity->BuildMask();
            gravityWallChanged = false;
        }
        if (empFlash > 0)
            empFlash = std::max(empFlash - 2 - empFlash / 25, 0);
        etrdCountValid = false;
        etrdLife0Count = 0;
        currentTick++;
        if (currentTick % 180 == 0)
            elementRecountRequested = true;
        if (elementRecountRequested)
            std::memset(elementCount, 0, sizeof(elementCount));
    }

    sandColourShift = int(std::sin(sandColourFrame * 0.017453292519943295) * 20);
    sandColourFrame = (sandColourFrame + 1) % 360;

    // Whether this frame resolves stacking is drawn before the rebuild (nothing in
    // between draws), so that the rebuild counts stacks only when they are needed.
    const bool resolveStacking = running && (stackingCheckRequested || RandomInt() % 10 == 0);
    RebuildMaps(true, resolveStacking);
    if (!running)
        return;

    UpdateCells(*this);
    if (resolveStacking)
        ResolveStacking();
    if (elementCount[PT_LOVE] > 0 || elementCount[PT_LOLZ] > 0)
        ShapeLoveAndLolz(*this);
    if (elementCount[PT_WIRE] > 0)
    {
        // WIRE keeps its state of the previous frame in tmp.
        for (int y = 0; y < YRES; y++)
            for (int x = 0; x < XRES; x++)
                if (TYP(pmap[y][x]) == PT_WIRE)
                {
                    Particle &wire = parts[ID(pmap[y][x])];
                    wire.tmp = wire.ctype;
                }
    }
    if (ppipChanged)
    {
        // The trigger flood's spark commands (bits 31..29) become the requests the next
        // pipe update serves: PSCN PPIP_ASK_RUN, NSCN PPIP_ASK_HOLD, INST PPIP_ASK_FLIP.
        for (int i = 0; i <= highestLiveIndex; i++)
            if (parts[i].type == PT_PPIP)
            {
                const unsigned bits = unsigned(parts[i].tmp);
                parts[i].tmp = int(((bits & PPIP_SPARK_BITS) >> 3) | (bits & ~PPIP_SPARK_BITS));
            }
        ppipChanged = false;
    }
    if (elementCount[PT_LIFE] > 0)
    {
        golCounter++;
        if (golSpeed <= golCounter)
            StepLife();
    }
    if (wirelessActive > 0)
    {
        for (auto &channel : wireless)
        {
            channel[0] = channel[1];
            channel[1] = 0;
        }
        wirelessActive--;
    }
    RespawnFigures(*this);
}

void Simulation::EndFrame()
{
    if (empTrigger)
    {
        Element_EMP::ApplyPulse(this, empTrigger);
        empTrigger = 0;
    }
}

void Simulation::RebuildParticleMaps(bool lifeUpdate)
{
    RebuildMaps(lifeUpdate, true);
}

void Simulation::RebuildMaps(bool lifeUpdate, bool countStacks)
{
    // Every entry written below carries its particle's type; the removals below mark.
    retypedSlots.Clear();
    mapsRebuilt = true;
    std::memset(pmap, 0, sizeof(pmap));
    if (countStacks)
        std::memset(stackCountMap, 0, sizeof(stackCountMap));
    // Most frames have no energy particle, and their photon map is still clear.
    if (photonsMapped)
        std::memset(photons, 0, sizeof(photons));
    photonsMapped = false;
    liveParticleCount = 0;

    const bool countLives = lifeUpdate && (!paused || framerender);
    const int bound = std::min(highestLiveIndex, NPART - 1);
    int lastLive = 0;
    int lastFree = -1;
    for (int i = 0; i <= bound; i++)
    {
        Particle &p = parts[i];
        const int t = p.type;
        if (!t)
        {
            if (lastFree < 0)
                freeListHead = i;
            else
                parts[lastFree].life = i;
            lastFree = i;
            continue;
        }

        const int px = PixelOf(p.x), py = PixelOf(p.y);
        if (InArea(px, py))
        {
            if (t < PT_NUM && (elements[t].Properties & TYPE_ENERGY))
                MapPhoton(px, py, PMAP(i, t));
            else
            {
                // FILT and INVIS never hide another particle. Their type is tested
                // first: the map was just cleared, so the entry's load misses, and
                // every other type writes without it.
                int &entry = pmap[py][px];
                if ((t != PT_FILT && t != PT_INVIS) || !entry)
                    entry = PMAP(i, t);
                if (countStacks && t != PT_EMBR && t != PT_THDR && t != PT_PLSM && t != PT_FIGH)
                    stackCountMap[py][px]++;
            }
        }
        liveParticleCount++;
        lastLive = i;

        if (!countLives)
            continue;
        if (t >= PT_NUM || !elements[t].Enabled)
        {
            RemoveAtPixel(*this, i, px, py);
            continue;
        }
        if (elementRecountRequested)
            elementCount[t]++;
        const int properties = elements[t].Properties;
        if (p.life > 0 && (properties & PROP_LIFE_DEC))
        {
            p.life--;
            if (p.life == 0 && (properties & (PROP_LIFE_KILL | PROP_LIFE_KILL_DEC)))
            {
                RemoveAtPixel(*this, i, px, py);
                continue;
            }
        }
        if (p.life <= 0 && (properties & PROP_LIFE_KILL))
            RemoveAtPixel(*this, i, px, py);
    }

    const int next = bound >= NPART - 1 ? -1 : bound + 1;
    if (lastFree < 0)
        freeListHead = next;
    else
        parts[lastFree].life = next;
    highestLiveIndex = lastLive;
    // Only a pass that recounted satisfies the request (a snapshot restore
    // rebuilds without lives and leaves the recount to the next frame).
    if (countLives && elementRecountRequested)
        elementRecountRequested = false;
}

void Simulation::ResolveStacking()
{
    stackingCheckRequested = false;
    bool triggered = false;
    for (int y = 0; y < YRES; y++)
        for (int x = 0; x < XRES; x++)
        {
            const int n = stackCountMap[y][x];
            if (n <= 5)
                continue;
            const bool fire = wallMap[y / CELL][x / CELL] == WL_EHOLE
                                  ? n > 1500
                                  : n > 1500 || RandomInt() % 1600 <= n + 100;
            if (fire)
            {
                stackCountMap[y][x] = n + NPART;
                triggered = true;
            }
        }
    if (!triggered)
        return;

    // The first particle found on a triggered pixel becomes a black hole carrying
    // the stack size; the others on it are removed.
    for (int i = 0; i <= highestLiveIndex && i < NPART; i++)
    {
        const int t = parts[i].type;
        if (!t || (t < PT_NUM && (elements[t].Properties & TYPE_ENERGY)))
            continue;
        const int px = PixelOf(parts[i].x), py = PixelOf(parts[i].y);
        if (!InArea(px, py) || stackCountMap[py][px] < NPART)
            continue;
        const int count = stackCountMap[py][px];
        if (count == NPART)
            RemoveAtPixel(*this, i, px, py);
        else
        {
            if (CreatePart(i, px, py, PT_NBHL, -1) == i)
            {
                parts[i].temp = MAX_TEMP;
                parts[i].tmp = std::min(count - NPART, 51200);
            }
            // The rest of the stack goes even when the hole could not be made.
            stackCountMap[py][px] = NPART;
        }
    }
}

GameSave *Simulation::StoreOptions(GameSave *save)
{
    if (!save)
        return nullptr;
    save->gravityMode = gravityMode;
    save->airMode = air->airMode;
    save->edgeMode = edgeMode;
    save->legacyEnable = legacyEnable != 0;
    save->waterEEnabled = waterEEnabled != 0;
    save->gravityEnable = newtonianGravity->enabled != 0;
    save->aheatEnable = aheatEnable != 0;
    return save;
}
