// Creation, removal and type change of particles. These keep the free list,
// highestLiveIndex, the particle and photon maps, elementCount and the side tables
// of some elements (stick figures, spawn points, fighters, SOAP bonds, idle
// electrodes) consistent; all but the name lookup are allocation-free and
// constant-time, since they run for almost every particle event.
//
// Contents: shared bookkeeping, the spark rule, the brush rules, the per-type start
// values, CreatePart, KillPart and DetachPart, the type change, the name lookup.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FILT.h"
#include "simulation/elements/Element_SOAP.h"
#include "simulation/elements/Element_STKM.h"

namespace
{
// Not an element: creating it adds air pressure around the pixel.
constexpr int PRESSURE_TYPE = PT_NUM;
constexpr int FIGHTER_SLOTS = 100;
// A value argument naming a Game-of-Life type.
constexpr bool IsLifeValue(int value)
{
    return value >= 0 && value < NGOL;
}

bool IsEnergy(const Simulation &sim, int type)
{
    return sim.elements[type].Properties & TYPE_ENERGY;
}

// True when the entry is a particle entry for index i (an empty entry names nobody,
// not even slot 0).
bool Names(int entry, int i)
{
    return entry && ID(entry) == i;
}

// The pixel of a particle, (int)(x + 0.5), (int)(y + 0.5); false when that pixel lies
// outside the area (or the position is not a number).
bool ParticlePixel(const Particle &p, int &px, int &py)
{
    px = PixelOf(p.x);
    py = PixelOf(p.y);
    return InArea(px, py);
}

int FirstFreeFighterSlot(const Simulation &sim)
{
    for (int k = 0; k < FIGHTER_SLOTS; k++)
        if (!sim.fighters[k].spawned)
            return k;
    return -1;
}

// A FIGH whose tmp low byte is 100 or more names no slot and releases nothing.
void ReleaseFighter(Simulation &sim, const Particle &p)
{
    const int slot = p.tmp & 0xFF;
    if (slot >= FIGHTER_SLOTS)
        return;
    sim.fighters[slot].spawned = 0;
    if (sim.fighterCount > 0)
        sim.fighterCount--;
}

// Undoes what particle i's type holds in the side tables. spawnPoints: also let go
// of a player's spawn point held by i (a removal or type change does; converting a
// particle in place does not).
void ReleaseSideEntries(Simulation &sim, int i, bool spawnPoints)
{
    Particle &p = sim.parts[i];
    switch (p.type)
    {
    case PT_SPAWN:
        if (spawnPoints && sim.player.spawnIndex == i)
            sim.player.spawnIndex = -1;
        break;
    case PT_SPAWN2:
        if (spawnPoints && sim.player2.spawnIndex == i)
            sim.player2.spawnIndex = -1;
        break;
    case PT_STKM:
        sim.player.spawned = 0;
        break;
    case PT_STKM2:
        sim.player2.spawned = 0;
        break;
    case PT_FIGH:
        ReleaseFighter(sim, p);
        break;
    case PT_SOAP:
        Element_SOAP::BreakBonds(&sim, i);
        break;
    case PT_ETRD:
        if (p.life == 0)
            sim.etrdLife0Count--;
        break;
    default:
        break;
    }
}

// Whether converting old in place into a stick figure would be refused once old has
// been released: a player figure that is spawned elsewhere, or no fighter slot.
bool FigureConversionRefused(const Simulation &sim, const Particle &old, int type)
{
    switch (type)
    {
    case PT_STKM:
        return sim.player.spawned && old.type != PT_STKM;
    case PT_STKM2:
        return sim.player2.spawned && old.type != PT_STKM2;
    case PT_FIGH:
        if (old.type == PT_FIGH && (old.tmp & 0xFF) < FIGHTER_SLOTS)
            return false;
        return FirstFreeFighterSlot(sim) < 0;
    default:
        return false;
    }
}

void AddPressure(Simulation &sim, int cy, int cx)
{
    sim.pressure[cy][cx] = Clamp(sim.pressure[cy][cx] + 0.03f, MIN_PRESSURE, MAX_PRESSURE);
}

// Type 256: a puff of pressure into the cell of the pixel and the cells right of
// and below it where the pixel is not in the last cell column or row.
void AddPressureAround(Simulation &sim, int x, int y)
{
    const int cx = x / CELL;
    const int cy = y / CELL;
    const bool below = y <= YRES - CELL - 1;
    const bool right = x <= XRES - CELL - 1;
    AddPressure(sim, cy, cx);
    if (below)
        AddPressure(sim, cy + 1, cx);
    if (right)
        AddPressure(sim, cy, cx + 1);
    if (below && right)
        AddPressure(sim, cy + 1, cx + 1);
}

// --- Spark rule ---

bool HeatsWhenSparked(int type)
{
    switch (type)
    {
    case PT_METL:
    case PT_BMTL:
    case PT_BRMT:
    case PT_PSCN:
    case PT_NSCN:
    case PT_ETRD:
    case PT_NBLE:
    case PT_IRON:
        return true;
    default:
        return false;
    }
}

// Creating SPRK sparks the particle at (x, y) instead of making a new one: the
// occupant's index, or -1 when it takes no spark.
int SparkAt(Simulation &sim, int index, int x, int y)
{
    const int entry = sim.pmap[y][x];
    if (!entry)
        return -1;
    const int u = TYP(entry);
    const int j = ID(entry);
    Particle &occupant = sim.parts[j];
    const int properties = sim.elements[u].Properties;

    if (u == PT_WIRE)
    {
        occupant.ctype = 1;
        return j;
    }
    if (index == -2 && (u == PT_CRAY || (properties & PROP_DRAWONCTYPE)))
    {
        occupant.ctype = PT_SPRK;
        return j;
    }
    if (u != PT_INST && !(properties & PROP_CONDUCTS))
        return -1;
    if (occupant.life != 0)
        return -1;
    if (u == PT_INST && index == -2)
    {
        sim.FloodInstantConductor(x, y, PT_SPRK, PT_INST);
        return j;
    }

    // The conductor becomes a spark in place; elementCount is left to the recount.
    sim.WriteSlotType(j, PT_SPRK);
    occupant.life = 4;
    occupant.ctype = u;
    sim.pmap[y][x] = PMAP(j, PT_SPRK);
    if (occupant.temp < 663.0f && !sim.legacyEnable && HeatsWhenSparked(u))
        occupant.temp += 10.0f;
    return j;
}

// --- Brush rules: drawing a type onto an occupied pixel sets the occupant's ctype ---

enum class BrushRoute
{
    Ctype,    // elements that take the drawn type as their ctype
    Detector, // DTEC, else the list route
    List,     // DRAY, PSTN and CRAY, else nothing
};

BrushRoute ChooseBrushRoute(const Simulation &sim, int u, int type)
{
    if (sim.elements[u].Properties & PROP_DRAWONCTYPE)
        return BrushRoute::Ctype;
    if (u == PT_STOR)
        return (sim.elements[type].Properties & TYPE_SOLID) ? BrushRoute::List : BrushRoute::Ctype;
    if (type == PT_PSCN)
        return BrushRoute::Detector;
    if (u == PT_PCLN || u == PT_PBCN)
    {
        if (type != PT_NSCN)
            return BrushRoute::Ctype;
        return u == PT_PCLN ? BrushRoute::Detector : BrushRoute::List;
    }
    return BrushRoute::Detector;
}

void CopyRoute(Particle &occupant, int u, int type, int value)
{
    occupant.ctype = type;
    if (type != PT_LIFE || !IsLifeValue(value))
        return;
    if (u == PT_DTEC)
        occupant.tmp = value;
    else if (u == PT_DRAY)
        occupant.ctype = (value << 8) | PT_LIFE;
}

void CrayRoute(const Simulation &sim, Particle &occupant, int type, int value)
{
    occupant.ctype = type;
    if (type == PT_LIFE && IsLifeValue(value))
        occupant.ctype = (value << 8) | PT_LIFE;
    else if (type == PT_LIGH)
        occupant.ctype = (30 << 8) | PT_LIGH; // a full-strength bolt
    occupant.temp = sim.elements[type].Temperature;
}

void ApplyBrushRules(Simulation &sim, int x, int y, int type, int value)
{
    const int entry = sim.pmap[y][x];
    const int u = TYP(entry);
    Particle &occupant = sim.parts[ID(entry)];
    if (u == type)
        return;

    BrushRoute route = ChooseBrushRoute(sim, u, type);
    if (route == BrushRoute::Ctype)
    {
        if (!(sim.elements[type].Properties & PROP_NOCTYPEDRAW))
        {
            occupant.ctype = type;
            if (type == PT_LIFE && IsLifeValue(value))
            {
                if (u == PT_CONV)
                    occupant.ctype = (value << 8) | PT_LIFE;
                else if (u != PT_STOR)
                    occupant.tmp = value;
            }
            return;
        }
        route = BrushRoute::Detector;
    }
    if (route == BrushRoute::Detector && u == PT_DTEC)
    {
        CopyRoute(occupant, u, type, value);
        return;
    }
    if (u == PT_DRAY || (u == PT_PSTN && type != PT_FRME))
        CopyRoute(occupant, u, type, value);
    else if (u == PT_CRAY)
        CrayRoute(sim, occupant, type, value);
}

// --- Per-type start values ---

enum class StartResult
{
    Continue, // go on with the map entry and the count
    Refused,  // the figure cannot be placed
    Done,     // a fighter: no map entry, pretty colour or count
};

void SetVelocity(Particle &p, float speed, float angle)
{
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
}

StartResult StartPlayerFigure(Simulation &sim, StickmanState &figure, int i, int x, int y, int spawnType)
{
    if (figure.spawned)
        return StartResult::Refused;
    sim.parts[i].life = 100;
    Element_STKM::ResetLegs(&sim, &figure, i);
    figure.spawned = 1;
    figure.jetsEnabled = 0;
    const int spawn = sim.CreatePart(-3, x, y, spawnType, -1);
    if (spawn >= 0)
        figure.spawnIndex = spawn;
    return StartResult::Continue;
}

StartResult StartFighter(Simulation &sim, int i)
{
    const int slot = FirstFreeFighterSlot(sim);
    if (slot < 0)
        return StartResult::Refused;
    StickmanState &figure = sim.fighters[slot];
    sim.parts[i].life = 100;
    sim.parts[i].tmp = slot;
    Element_STKM::ResetLegs(&sim, &figure, i);
    figure.spawned = 1;
    figure.element = PT_DUST;
    figure.jetsEnabled = 0;
    sim.fighterCount++;
    return StartResult::Done;
}

// A bolt heads against the local gravity, give or take 20 degrees; in weightless
// surroundings the gravity gets a random nudge so that the direction is defined.
void StartLightning(Simulation &sim, Particle &p, int x, int y, int value)
{
    if (value < 0)
    {
        p.life = 30;
        p.temp = 4500.0f;
    }
    else
    {
        p.life = std::min(value, 55);
        p.temp = float(p.life * 150);
    }

    const int cell = (y / CELL) * XCELLS + x / CELL;
    float gx = sim.gravityX[cell];
    float gy = sim.gravityY[cell];
    if (sim.gravityMode == 0)
        gy += 1.0f;
    else if (sim.gravityMode == 2 && !(x == XRES / 2 && y == YRES / 2))
    {
        const float dx = float(x - XRES / 2);
        const float dy = float(y - YRES / 2);
        const float distance = std::sqrt(dx * dx + dy * dy);
        gx -= dx / distance;
        gy -= dy / distance;
    }
    const float squared = gx * gx + gy * gy;
    if (squared < 0.0016f)
    {
        const float angle = float(RandomInt() % 6284) * 0.001f;
        const float missing = 0.04f - std::sqrt(squared);
        gx += std::cos(angle) * missing;
        gy += std::sin(angle) * missing;
    }
    const int heading = int(std::atan2(-gy, gx) * 57.29577951308232);
    p.tmp = (heading + RandomInt() % 40 + 340) % 360;
    p.tmp2 = 4;
}

StartResult ApplyStartValues(Simulation &sim, int i, int x, int y, int type, int value)
{
    Particle &p = sim.parts[i];
    switch (type)
    {
    case PT_FIRE:
        p.life = RandomInt() % 50 + 120;
        break;
    case PT_LAVA:
        p.life = RandomInt() % 120 + 240;
        break;
    case PT_ICEI:
        p.ctype = PT_WATR;
        break;
    case PT_NEUT:
    {
        const float speed = float(RandomInt() % 128 + 128) * 0.007874016f;
        const float angle = float(RandomInt() % 360) * 0.01745328f;
        p.life = RandomInt() % 480 + 480;
        SetVelocity(p, speed, angle);
        break;
    }
    case PT_ACID:
    case PT_CAUS:
        p.life = 75;
        break;
    case PT_PHOT:
    {
        const float angle = float(RandomInt() % 8) * 0.7854f;
        p.life = 680;
        p.ctype = 0x3FFFFFFF;
        SetVelocity(p, 3.0f, angle);
        const int under = sim.pmap[y][x];
        if (TYP(under) == PT_FILT)
            p.ctype = Element_FILT::WavelengthMask(sim.parts[ID(under)], 0x3FFFFFFF);
        break;
    }
    case PT_PLSM:
    case PT_CFLM:
        p.life = RandomInt() % 150 + 50;
        break;
    case PT_ETRD:
        sim.etrdLife0Count++;
        break;
    case PT_NBLE:
        p.life = 0;
        break;
    case PT_STKM:
        return StartPlayerFigure(sim, sim.player, i, x, y, PT_SPAWN);
    case PT_STKM2:
        return StartPlayerFigure(sim, sim.player2, i, x, y, PT_SPAWN2);
    case PT_COAL:
        p.life = 110;
        p.tmp = 50;
        break;
    case PT_FUSE:
        p.life = 50;
        p.tmp = 50;
        break;
    case PT_FSEP:
    case PT_EMBR:
        p.life = 50;
        break;
    case PT_BCOL:
        p.life = 110;
        break;
    case PT_MORT:
        p.vx = 2.0f;
        break;
    case PT_LIFE:
        // -1 (no value) reads row 0 of the rules, which has 2 states.
        if (value >= -1 && value < NGOL)
        {
            p.ctype = value;
            p.tmp = sim.golRules[value + 1][9] - 1;
        }
        break;
    case PT_LIGH:
        StartLightning(sim, p, x, y, value);
        break;
    case PT_TESC:
        p.tmp = value < 301 ? value : 300;
        break;
    case PT_DEUT:
    case PT_PUMP:
    case PT_GPMP:
        p.life = 10;
        break;
    case PT_WARP:
        p.life = RandomInt() % 95 + 70;
        break;
    case PT_PIPE:
    case PT_PPIP:
        p.life = 60;
        break;
    case PT_FRZW:
        p.life = 100;
        break;
    case PT_BIZR:
    case PT_BIZRG:
    case PT_BIZRS:
        p.ctype = 0x47FFFF;
        break;
    case PT_VINE:
        p.tmp = 1;
        break;
    case PT_FILT:
        p.tmp = value;
        break;
    case PT_BRAY:
        p.life = 30;
        break;
    case PT_SING:
        p.life = RandomInt() % 50 + 60;
        break;
    case PT_QRTZ:
    case PT_PQRT:
        p.tmp2 = RandomInt() % 11;
        break;
    case PT_ELEC:
    {
        const float angle = float(RandomInt() % 360) * 0.017453279f;
        p.life = 680;
        SetVelocity(p, 2.0f, angle);
        break;
    }
    case PT_IGNT:
        p.life = 3;
        break;
    case PT_TRON:
    {
        const int r1 = RandomInt();
        const int r2 = RandomInt();
        p.tmp = 1 | ((r2 % 4) << 5) | ((r1 % 360) << 7);
        p.tmp2 = 4;
        p.life = 5;
        break;
    }
    case PT_EXOT:
        p.life = 1000;
        p.tmp = 244;
        break;
    case PT_SOAP:
        p.tmp = -1;
        p.tmp2 = -1;
        break;
    case PT_MERC:
        p.tmp = 10;
        break;
    case PT_CLST:
        p.tmp = RandomInt() % 7;
        break;
    case PT_FIGH:
        return StartFighter(sim, i);
    case PT_DTEC:
    case PT_TSNS:
    case PT_LSNS:
        p.tmp2 = 2;
        break;
    case PT_PROT:
    {
        const float angle = float(RandomInt() % 36) * 0.17453f;
        p.life = 680;
        SetVelocity(p, 2.0f, angle);
        break;
    }
    case PT_VIRS:
    case PT_VRSS:
    case PT_VRSG:
        p.pavg1 = 250.0f;
        break;
    case PT_GRVT:
    {
        const float angle = float(RandomInt() % 360) * 0.017453279f;
        p.life = RandomInt() % 200 + 250;
        SetVelocity(p, 2.0f, angle);
        p.tmp = 7;
        break;
    }
    case PT_CRMC:
        p.tmp2 = RandomInt() % 5;
        break;
    default:
        break;
    }
    return StartResult::Continue;
}

// One channel of a pretty powder colour: the element's channel shifted by noise
// and the current colour wave.
int PrettyChannel(const Simulation &sim, int channel)
{
    const int a = RandomInt() % 40;
    const int b = RandomInt() % 30;
    const int shade = int(a + b + sim.sandColourShift * 1.3 - 35 + channel);
    return std::clamp(shade, 0, 255);
}

unsigned PrettyPowderColour(const Simulation &sim, int colour)
{
    const int red = PrettyChannel(sim, (colour >> 16) & 0xFF);
    const int green = PrettyChannel(sim, (colour >> 8) & 0xFF);
    const int blue = PrettyChannel(sim, colour & 0xFF);
    const int alpha = RandomInt() % 150;
    return (unsigned(alpha) << 24) | (unsigned(red) << 16) | (unsigned(green) << 8) | unsigned(blue);
}
} // namespace

// --- Creation ---

namespace
{
// Mode -1: an empty pixel admits the type unless its cell's wall blocks it; an
// occupied one only when the type passes through the occupant. Spawn points and
// stick figures are placed regardless.
bool AdmitsNewParticle(const Simulation &sim, int x, int y, int type)
{
    const int entry = sim.pmap[y][x];
    const bool admits = entry ? sim.EvaluateMove(type, x, y) == 2
                              : !(sim.wallMap[y / CELL][x / CELL] && !sim.EvaluateMove(type, x, y));
    if (admits)
        return true;
    const int occupant = TYP(entry);
    return occupant == PT_SPAWN || occupant == PT_SPAWN2 || type == PT_STKM || type == PT_STKM2 ||
           type == PT_FIGH;
}

int TakeFreeSlot(Simulation &sim)
{
    if (sim.freeListHead < 0 || sim.freeListHead >= NPART)
        return -1;
    const int i = sim.freeListHead;
    sim.freeListHead = sim.parts[i].life;
    return i;
}

// Mode >= 0: lets go of the live particle's map entries and side tables so that
// its slot can be filled anew. Its old type's elementCount stays until the recount.
void ReleaseForConversion(Simulation &sim, int i)
{
    int px, py;
    if (ParticlePixel(sim.parts[i], px, py))
    {
        if (Names(sim.pmap[py][px], i))
            sim.pmap[py][px] = 0;
        if (Names(sim.photons[py][px], i))
            sim.photons[py][px] = 0;
    }
    ReleaseSideEntries(sim, i, false);
}
} // namespace

int Simulation::CreatePart(int index, int x, int y, int type, int value)
{
    if (x < 0 || y < 0 || x >= XRES || y >= YRES)
        return -1;
    if (type == PRESSURE_TYPE)
    {
        AddPressureAround(*this, x, y);
        return -1;
    }
    // Type 0 would leave a taken slot that reads as free.
    if (type <= 0 || type >= PT_NUM || !elements[type].Enabled)
        return -1;
    if (type == PT_SPRK)
        return SparkAt(*this, index, x, y);
    if ((type == PT_SPAWN || type == PT_SPAWN2) && elementCount[type])
        return -1;

    int i;
    switch (index)
    {
    case -1:
        if (!AdmitsNewParticle(*this, x, y, type))
            return -1;
        i = TakeFreeSlot(*this);
        break;
    case -2:
        if (pmap[y][x])
        {
            ApplyBrushRules(*this, x, y, type, value);
            return -1;
        }
        if (WallBlocks(x, y, type) || (IsEnergy(*this, type) && photons[y][x]))
            return -1;
        i = TakeFreeSlot(*this);
        break;
    case -3:
        i = TakeFreeSlot(*this);
        break;
    default:
        // Only a live slot can be converted; a refused figure leaves it untouched.
        if (index < 0 || index >= NPART || !parts[index].type ||
            FigureConversionRefused(*this, parts[index], type))
            return -1;
        ReleaseForConversion(*this, index);
        retypedSlots.Mark(index);
        i = index;
        break;
    }
    if (i < 0)
        return -1;

    highestLiveIndex = std::max(highestLiveIndex, i);
    Particle &p = parts[i];
    p.x = float(x);
    p.y = float(y);
    // Unmarked: a slot from the free chain is named by no map entry, or was marked when
    // it was freed since the rebuild; a converted slot was marked above.
    p.type = type;
    p.vx = 0.0f;
    p.vy = 0.0f;
    p.life = 0;
    p.ctype = 0;
    p.temp = elements[type].Temperature;
    p.tmp = 0;
    p.tmp2 = 0;
    p.dcolour = 0;
    p.flags = 0;
    p.pavg0 = 0.0f;
    // Glass-like types remember the pressure they formed under.
    p.pavg1 = (type == PT_QRTZ || type == PT_GLAS || type == PT_TUNG) ? pressure[y / CELL][x / CELL] : 0.0f;

    switch (ApplyStartValues(*this, i, x, y, type, value))
    {
    case StartResult::Refused:
        // The slot stays out of the free chain until the next map rebuild relays it.
        WriteSlotType(i, 0);
        return -1;
    case StartResult::Done:
        return i;
    case StartResult::Continue:
        break;
    }

    // Stick figures enter the particle map at the next map rebuild.
    if (IsEnergy(*this, type))
        MapPhoton(x, y, PMAP(i, type));
    else if (type != PT_STKM && type != PT_STKM2)
        pmap[y][x] = PMAP(i, type);

    if ((elements[type].Properties & TYPE_PART) && prettyPowder)
        p.dcolour = PrettyPowderColour(*this, elements[type].Colour);

    elementCount[type]++;
    return i;
}

// --- Removal ---

void Simulation::KillPart(int index)
{
    if (index < 0 || index >= NPART)
        return;
    int px, py;
    if (ParticlePixel(parts[index], px, py))
    {
        if (Names(pmap[py][px], index))
            pmap[py][px] = 0;
        else if (Names(photons[py][px], index))
            photons[py][px] = 0;
    }
    if (parts[index].type)
        DetachPart(index);
}

// A free slot is ignored: freeing it again would loop the free chain.
void Simulation::DetachPart(int index)
{
    if (index < 0 || index >= NPART || !parts[index].type)
        return;
    const int t = parts[index].type;
    if (t >= 1 && t < PT_NUM && elementCount[t] > 0)
        elementCount[t]--;
    ReleaseSideEntries(*this, index, true);
    WriteSlotType(index, 0);
    parts[index].life = freeListHead;
    freeListHead = index;
}

// --- Type change ---

void Simulation::ChangePartType(int index, int x, int y, int type)
{
    if (x < 0 || y < 0 || x >= XRES || y >= YRES || type < 0 || type >= PT_NUM || index < 0 ||
        index >= NPART || !parts[index].type)
        return;
    ChangePartTypeUnchecked(index, x, y, type);
}

void Simulation::ChangePartTypeUnchecked(int index, int x, int y, int type)
{
    if (type < 0 || type >= PT_NUM)
        return;
    if (type == 0 || !elements[type].Enabled)
    {
        KillPart(index);
        return;
    }
    // One player figure and one spawn point of each kind at a time.
    const bool single = type == PT_STKM || type == PT_STKM2 || type == PT_SPAWN || type == PT_SPAWN2;
    if ((single && elementCount[type]) || (type == PT_STKM && player.spawned) ||
        (type == PT_STKM2 && player2.spawned))
    {
        KillPart(index);
        return;
    }

    Particle &p = parts[index];
    ReleaseSideEntries(*this, index, true);
    const int old = p.type;
    if (old >= 1 && old < PT_NUM && elementCount[old] > 0)
        elementCount[old]--;
    elementCount[type]++;

    switch (type)
    {
    case PT_SPAWN:
        if (player.spawnIndex < 0)
            player.spawnIndex = index;
        break;
    case PT_SPAWN2:
        if (player2.spawnIndex < 0)
            player2.spawnIndex = index;
        break;
    case PT_STKM:
        Element_STKM::ResetLegs(this, &player, index);
        break;
    case PT_STKM2:
        Element_STKM::ResetLegs(this, &player2, index);
        break;
    case PT_FIGH:
        if (p.tmp >= 0 && p.tmp < FIGHTER_SLOTS)
            Element_STKM::ResetLegs(this, &fighters[p.tmp], index);
        break;
    case PT_ETRD:
        if (p.life == 0)
            etrdLife0Count++;
        break;
    default:
        break;
    }

    WriteSlotType(index, type);
    if (!InArea(x, y))
        return;
    if (IsEnergy(*this, type))
    {
        MapPhoton(x, y, PMAP(index, type));
        if (Names(pmap[y][x], index))
            pmap[y][x] = 0;
    }
    else
    {
        pmap[y][x] = PMAP(index, type);
        if (Names(photons[y][x], index))
            photons[y][x] = 0;
    }
}

// --- Lookup by name ---

namespace
{
bool EqualsIgnoringCase(const char *a, const std::string &b)
{
    std::size_t k = 0;
    for (; a[k] && k < b.size(); k++)
        if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k])))
            return false;
    return !a[k] && k == b.size();
}
} // namespace

int Simulation::ElementIdByName(const std::string &name) const
{
    // Old names that scripts still use.
    if (EqualsIgnoringCase("C4", name))
        return PT_PLEX;
    if (EqualsIgnoringCase("C5", name))
        return PT_C5;
    if (EqualsIgnoringCase("NONE", name))
        return PT_NONE;
    for (int t = 1; t < PT_NUM; t++)
    {
        const char *elementName = elements[t].Name;
        if (elementName && elementName[0] && elements[t].Enabled && EqualsIgnoringCase(elementName, name))
            return t;
    }
    return -1;
}
