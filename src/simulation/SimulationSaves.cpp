// Turning the running simulation into a GameSave and back. Element types travel
// through the save's palette of identifiers, so a save survives renumbering.
#include <algorithm>
#include <string>

#include "client/GameSave.h"
#include "common/FloatConversion.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_STKM.h"

namespace
{
bool InCellGrid(long long x, long long y)
{
    return x >= 0 && x < XCELLS && y >= 0 && y < YCELLS;
}

// Whether a particle at float position (x, y) lies on a pixel in x1..x2 by
// y1..y2, which it stores in (px, py).
bool RoundsInto(float x, float y, int x1, int y1, int x2, int y2, int &px, int &py)
{
    px = PixelOf(x);
    py = PixelOf(y);
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

bool ValidType(int type)
{
    return type > 0 && type < PT_NUM;
}

// Types whose ctype names another element type.
bool CtypeNamesType(int type)
{
    switch (type)
    {
    case PT_LAVA:
    case PT_CLNE:
    case PT_SPRK:
    case PT_STKM:
    case PT_PCLN:
    case PT_STOR:
    case PT_CONV:
    case PT_BCLN:
    case PT_STKM2:
    case PT_PBCN:
    case PT_FIGH:
    case PT_DTEC:
    case PT_CRAY:
    case PT_PSTN:
    case PT_DRAY:
        return true;
    }
    return false;
}

bool StoresParticle(int type)
{
    return type == PT_PIPE || type == PT_PPIP || type == PT_STOR;
}

bool IsVirus(int type)
{
    return type == PT_VIRS || type == PT_VRSS || type == PT_VRSG;
}

// A save whose arrays do not match what it claims cannot be loaded.
bool Usable(const GameSave &save)
{
    if (save.blockWidth < 0 || save.blockHeight < 0)
        return false;
    if (save.particlesCount > 0 && !save.particles)
        return false;
    if (save.blockWidth && save.blockHeight)
        return save.blockMap && save.fanVelocityX && save.fanVelocityY && save.pressure && save.velocityX &&
               save.velocityY && save.ambientHeat;
    return true;
}

// palette[saved type] = the type here. Unknown identifiers of the built-in
// elements keep their number; unknown others (script elements) are dropped.
void BuildLoadPalette(const Simulation &sim, const GameSave &save, int (&palette)[PT_NUM])
{
    for (int n = 0; n < PT_NUM; n++)
        palette[n] = n;
    for (const auto &[identifier, saved] : save.palette)
    {
        if (saved < 1 || saved >= PT_NUM)
            continue;
        int found = -1;
        for (int type = 0; type < PT_NUM; type++)
            if (sim.elements[type].Enabled && sim.elements[type].Identifier &&
                identifier == sim.elements[type].Identifier)
                found = type;
        if (found >= 0)
            palette[saved] = found;
        else if (identifier.rfind("DEFAULT_PT_", 0) != 0)
            palette[saved] = 0;
    }
}

// Disabled types, and the types of which the simulation holds at most one.
bool Refused(const Simulation &sim, int type)
{
    if (!sim.elements[type].Enabled)
        return true;
    switch (type)
    {
    case PT_STKM:
        return sim.player.spawned;
    case PT_STKM2:
        return sim.player2.spawned;
    case PT_SPAWN:
    case PT_SPAWN2:
        return sim.elementCount[type] != 0;
    }
    return false;
}

void MapReferences(Particle &part, const int (&palette)[PT_NUM])
{
    if (CtypeNamesType(part.type) && part.ctype >= 1 && part.ctype < PT_NUM)
        part.ctype = palette[part.ctype];
    if (StoresParticle(part.type))
        part.tmp = (part.tmp & ~0xFF) | palette[part.tmp & 0xFF];
    if (IsVirus(part.type) && part.tmp2 >= 1 && part.tmp2 < PT_NUM)
        part.tmp2 = palette[part.tmp2];
}

int FreeFighter(const Simulation &sim)
{
    for (int k = 0; k < int(std::size(sim.fighters)); k++)
        if (!sim.fighters[k].spawned)
            return k;
    return -1;
}

// The particle on a pixel of the map, cleared from it and with its side records
// undone as DetachPart does; -1 when the pixel holds none (a stale entry that
// names a free slot is only cleared).
int TakeResident(Simulation &sim, int &entry)
{
    if (!entry)
        return -1;
    const int i = ID(entry);
    entry = 0;
    if (i >= NPART || !sim.parts[i].type)
        return -1;
    sim.DetachPart(i);
    sim.freeListHead = sim.parts[i].life; // DetachPart pushed i; take it straight back
    return i;
}

// The slot a loaded particle at (px, py) overwrites or takes; -1 when the store is full.
int ChooseSlot(Simulation &sim, int px, int py)
{
    int i = TakeResident(sim, sim.pmap[py][px]);
    if (i < 0)
        i = TakeResident(sim, sim.photons[py][px]);
    if (i >= 0)
        return i;
    if (sim.freeListHead < 0)
        return -1;
    i = sim.freeListHead;
    sim.freeListHead = sim.parts[i].life;
    if (i > sim.highestLiveIndex)
        sim.highestLiveIndex = i;
    return i;
}

void SpawnFigure(Simulation &sim, StickmanState &figure, int i)
{
    Element_STKM::ResetLegs(&sim, &figure, i);
    figure.spawned = 1;
    figure.element = PT_DUST;
}

// Places one saved particle moved by (dx, dy). False only when the store is full.
bool LoadParticle(Simulation &sim, const Particle &saved, const int (&palette)[PT_NUM], float dx, float dy)
{
    if (saved.type < 0 || saved.type >= PT_NUM)
        return true;
    Particle part = saved;
    part.type = palette[saved.type];
    if (!part.type || Refused(sim, part.type))
        return true;
    MapReferences(part, palette);
    part.x = saved.x + dx;
    part.y = saved.y + dy;
    int px, py;
    if (!RoundsInto(part.x, part.y, 0, 0, XRES - 1, YRES - 1, px, py))
        return true;
    // A fighter without a free record would name another fighter's record.
    if (part.type == PT_FIGH && FreeFighter(sim) < 0)
        return true;

    const int i = ChooseSlot(sim, px, py);
    if (i < 0)
        return false;
    // Unmarked: a slot taken from a map entry was marked when DetachPart freed it, and
    // one from the free chain is named by no map entry.
    sim.parts[i] = part;
    sim.elementCount[part.type]++;

    switch (part.type)
    {
    case PT_STKM:
        SpawnFigure(sim, sim.player, i);
        sim.player.jetsEnabled = 0;
        break;
    case PT_STKM2:
        SpawnFigure(sim, sim.player2, i);
        sim.player2.jetsEnabled = 0;
        break;
    case PT_SPAWN:
        sim.player.spawnIndex = i;
        break;
    case PT_SPAWN2:
        sim.player2.spawnIndex = i;
        break;
    case PT_FIGH:
    {
        // Taken again after the slot choice, which may have freed the resident's record.
        const int fighter = FreeFighter(sim);
        sim.fighterCount++;
        sim.parts[i].tmp = fighter;
        SpawnFigure(sim, sim.fighters[fighter], i);
        break;
    }
    }
    return true;
}

// The walls, fans and (with the pressure flag) air of cells (bx, by) onwards;
// cells past the grid stay 0.
void SaveCells(const Simulation &sim, GameSave &save, int bx, int by, bool includePressure)
{
    for (int j = 0; j < save.blockHeight; j++)
        for (int i = 0; i < save.blockWidth; i++)
        {
            const int cx = bx + i;
            const int cy = by + j;
            if (!InCellGrid(cx, cy))
                continue;
            if (sim.wallMap[cy][cx])
            {
                save.blockMap[j][i] = sim.wallMap[cy][cx];
                save.fanVelocityX[j][i] = sim.fanVelocityX[cy][cx];
                save.fanVelocityY[j][i] = sim.fanVelocityY[cy][cx];
            }
            if (includePressure)
            {
                save.pressure[j][i] = sim.air->pressure[cy][cx];
                save.velocityX[j][i] = sim.air->velocityX[cy][cx];
                save.velocityY[j][i] = sim.air->velocityY[cy][cx];
                save.ambientHeat[j][i] = sim.air->ambientHeat[cy][cx];
            }
        }
    if (includePressure)
        save.hasAmbientHeat = true;
}

// The saved cells placed from cell (bx, by); a cell without a wall keeps the
// simulation's, and cells that land past the grid are skipped.
void LoadCells(Simulation &sim, const GameSave &save, long long bx, long long by, bool includePressure)
{
    for (int j = 0; j < save.blockHeight; j++)
        for (int i = 0; i < save.blockWidth; i++)
        {
            const long long cx = bx + i;
            const long long cy = by + j;
            if (!InCellGrid(cx, cy))
                continue;
            if (save.blockMap[j][i])
            {
                sim.wallMap[cy][cx] = save.blockMap[j][i];
                sim.fanVelocityX[cy][cx] = save.fanVelocityX[j][i];
                sim.fanVelocityY[cy][cx] = save.fanVelocityY[j][i];
            }
            if (includePressure)
            {
                sim.air->pressure[cy][cx] = save.pressure[j][i];
                sim.air->velocityX[cy][cx] = save.velocityX[j][i];
                sim.air->velocityY[cy][cx] = save.velocityY[j][i];
                if (save.hasAmbientHeat)
                    sim.air->ambientHeat[cy][cx] = save.ambientHeat[j][i];
            }
        }
}

// Appends the saved signs moved by (dx, dy) while there is room; empty ones, those
// removed by a transform (text beginning with NUL) and those that land outside the
// area are dropped.
void LoadSigns(Simulation &sim, const GameSave &save, long long dx, long long dy)
{
    for (const Sign &saved : save.signs)
    {
        if (int(sim.signs.size()) >= MAX_SIGNS)
            break;
        const long long x = saved.x + dx;
        const long long y = saved.y + dy;
        if (saved.text.empty() || saved.text[0] == '\0' || x < 0 || x >= XRES || y < 0 || y >= YRES)
            continue;
        Sign sign = saved;
        sign.x = int(x);
        sign.y = int(y);
        sim.signs.push_back(sign);
    }
}
} // namespace

GameSave *Simulation::SaveArea(int x1, int y1, int x2, int y2, bool includePressure)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // No particle or sign lies this far outside the area; the bounds keep the
    // arithmetic and the save's size in range.
    x1 = std::clamp(x1, -XRES, 2 * XRES);
    x2 = std::clamp(x2, -XRES, 2 * XRES);
    y1 = std::clamp(y1, -YRES, 2 * YRES);
    y2 = std::clamp(y2, -YRES, 2 * YRES);
    const int bx = x1 / CELL;
    const int by = y1 / CELL;
    const int width = (x2 + CELL) / CELL - bx;
    const int height = (y2 + CELL) / CELL - by;
    const float originX = float(bx * CELL);
    const float originY = float(by * CELL);

    GameSave *save = new GameSave(width, height);

    int typeCount[PT_NUM] = {};
    int stored = 0;
    for (const Particle &part : parts)
    {
        int px, py;
        if (!ValidType(part.type) || !elements[part.type].Enabled ||
            !RoundsInto(part.x, part.y, x1, y1, x2, y2, px, py))
            continue;
        Particle &copy = save->particles[stored++];
        copy = part;
        copy.x -= originX;
        copy.y -= originY;
        typeCount[part.type]++;
    }
    save->particlesCount = stored;
    if (stored)
        for (int type = 0; type < PT_NUM; type++)
            if (elements[type].Enabled && typeCount[type] && elements[type].Identifier)
                save->palette.emplace_back(elements[type].Identifier, type);

    const int signCount = std::min(int(signs.size()), MAX_SIGNS);
    for (int n = 0; n < signCount && int(save->signs.size()) < MAX_SIGNS; n++)
    {
        const Sign &sign = signs[n];
        if (sign.text.empty() || sign.x < x1 || sign.x > x2 || sign.y < y1 || sign.y > y2)
            continue;
        Sign copy = sign;
        copy.x -= bx * CELL;
        copy.y -= by * CELL;
        save->signs.push_back(copy);
    }

    SaveCells(*this, *save, bx, by, includePressure);
    StoreOptions(save);
    return save;
}

GameSave *Simulation::SaveAll(bool includePressure)
{
    // The whole area is exactly the rectangle of every pixel: 400 by 225 cells from (0, 0).
    return SaveArea(0, 0, XRES - 1, YRES - 1, includePressure);
}

int Simulation::LoadSave(GameSave *save, bool includePressure)
{
    return LoadSaveAt(0, 0, save, includePressure);
}

int Simulation::LoadSaveAt(int x, int y, GameSave *save, bool includePressure)
{
    if (!save)
        return 1;
    try
    {
        save->Expand();
    }
    catch (const ParseException &)
    {
        return 1;
    }
    if (!Usable(*save))
        return 1;

    // The corner goes to the nearest cell; a remainder of 2 rounds up.
    const long long bx = (static_cast<long long>(x) + 2) / CELL;
    const long long by = (static_cast<long long>(y) + 2) / CELL;

    int palette[PT_NUM];
    BuildLoadPalette(*this, *save, palette);
    const int count = std::min(save->particlesCount, NPART);
    for (int n = 0; n < count; n++)
        if (!LoadParticle(*this, save->particles[n], palette, float(bx * CELL), float(by * CELL)))
            break; // the store is full
    ppipChanged = true;
    highestLiveIndex = NPART - 1; // the next map rebuild lowers it
    stackingCheckRequested = true;

    LoadSigns(*this, *save, bx * CELL, by * CELL);
    LoadCells(*this, *save, bx, by, includePressure);
    gravityWallChanged = true;
    air->ComputeBlockMaps();
    return 0;
}
