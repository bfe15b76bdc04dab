/*
 * Sets up, empties and tears down a simulation, and provides the aligned storage it lives in. The
 * constructor creates the gravity and air objects first, because the grid pointers are taken from
 * them and Clear resets both. Then come the element, wall, tool and life tables, the move table
 * and finally Clear, which leaves an empty area. Clear keeps the tables and options such as
 * edgeMode, so it can also empty a simulation in use.
 */
#include "simulation/Simulation.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/SimTool.h"
#include "simulation/elements/ElementList.h"

namespace
{
// Copies a builder's newly allocated table into a member array and frees it.
template <typename T, std::size_t N> void TakeTable(T (&target)[N], T *table, int count)
{
    // Bounded by both sizes: surplus entries are dropped, and with too few the rest of the member
    // array keeps its old values.
    for (int i = 0; i < count && i < int(N); i++)
        target[i] = table[i];
    delete[] table;
}

constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

std::size_t RoundToHugePages(std::size_t size)
{
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 5 MB becomes 6 MB, while
    // exactly 4 MB stays 4 MB.
    return (size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}
} // namespace

void *Simulation::operator new(std::size_t size)
{
    const std::size_t rounded = RoundToHugePages(size);
    void *pointer = std::aligned_alloc(HUGE_PAGE, rounded);
    // A throwing operator new may not return null, since the constructor would then run on a null
    // object.
    if (!pointer)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(pointer, rounded, MADV_HUGEPAGE); // only advice: failure leaves 4 KB pages
#endif
    return pointer;
}

void Simulation::operator delete(void *pointer, std::size_t) noexcept
{
    // Memory from aligned_alloc must go back through free, so this pair of operators has to change
    // together.
    std::free(pointer);
}

Simulation::Simulation()
    : newtonianGravity(nullptr), air(nullptr), currentTick(0), replaceModeSelected(0), replaceModeFlags(0),
      debugCurrentParticle(0), highestLiveIndex(0), freeListHead(0), liveParticleCount(0),
      elementRecountRequested(true), wirelessActive(0), stackingCheckRequested(false), empFlash(0), empTrigger(0),
      etrdCountValid(false), etrdLife0Count(0), lightningRecreate(0), fighterCount(0), gravityWallChanged(false),
      portalDirectionX{-1, 0, 1, 1, 1, 0, -1, -1}, portalDirectionY{-1, -1, -1, 0, 1, 1, 1, 0}, golCounter(0),
      golSpeed(1), golNeighbours(nullptr), velocityX(nullptr), velocityY(nullptr), pressure(nullptr), ambientHeat(nullptr),
      gravityX(nullptr), gravityY(nullptr), gravityMagnitude(nullptr), massMap(nullptr), edgeMode(0),
      gravityMode(0), legacyEnable(0), aheatEnable(0), waterEEnabled(0), paused(0), framerender(0),
      prettyPowder(0), sandColourShift(0), sandColourFrame(0)
{
    // The storage from operator new is not zeroed, so the arrays are cleared by hand here. The
    // particle store, pmap and photons are left to Clear, and golNeighbours stays null until it is
    // needed.
    std::memset(can_move, 0, sizeof(can_move));
    std::memset(elementCount, 0, sizeof(elementCount));
    std::memset(&player, 0, sizeof(player));
    std::memset(&player2, 0, sizeof(player2));
    std::memset(fighters, 0, sizeof(fighters));
    std::memset(portalParts, 0, sizeof(portalParts));
    std::memset(wireless, 0, sizeof(wireless));
    std::memset(golMap, 0, sizeof(golMap));
    std::memset(golLegacyIds, 0, sizeof(golLegacyIds));
    std::memset(golRules, 0, sizeof(golRules));
    std::memset(wallMap, 0, sizeof(wallMap));
    std::memset(electricityMap, 0, sizeof(electricityMap));
    std::memset(fanVelocityX, 0, sizeof(fanVelocityX));
    std::memset(fanVelocityY, 0, sizeof(fanVelocityY));
    std::memset(stackCountMap, 0, sizeof(stackCountMap));

    newtonianGravity = new NewtonianGravity();
    // These pointers alias grids that belong to the gravity object and must not be freed through
    // the simulation.
    gravityX = newtonianGravity->gravityX;
    gravityY = newtonianGravity->gravityY;
    gravityMagnitude = newtonianGravity->gravityMagnitude;
    massMap = newtonianGravity->massMap;
    // Sharing runs the other way here: gravity and air hold pointers to this object's own wall,
    // electricity and fan arrays, so later edits reach them without copying.
    newtonianGravity->walls = wallMap;

    air = new Air(this);
    air->walls = wallMap;
    air->electricity = electricityMap;
    air->fanX = fanVelocityX;
    air->fanY = fanVelocityY;
    velocityX = air->velocityX;
    velocityY = air->velocityY;
    pressure = air->pressure;
    ambientHeat = air->ambientHeat;

    InitTables();

    player.command = 0;
    player2.command = 0;
    // Built from the element records, so it must follow InitTables.
    InitMoveTable();
    Clear();
    newtonianGravity->BuildMask();
}

void Simulation::InitTables()
{
    int count = 0;
    MenuSectionInfo *sections = BuildMenuSectionTable(&count);
    TakeTable(menuSections, sections, count);
    WallType *walls = BuildWallTable(&count);
    TakeTable(wallTypes, walls, count);

    const std::vector<Element> elementList = BuildElementList();
    // Slots past the end of the list get a default Element, so each type number below PT_NUM has
    // an initialised record.
    for (int t = 0; t < PT_NUM; t++)
        elements[t] = t < int(elementList.size()) ? elementList[t] : Element();

    tools = BuildSimToolList();

    int (*rules)[10] = BuildGolRuleTable(&count);
    // Rows are arrays, which cannot be assigned as TakeTable does, hence memcpy. Rows beyond count
    // keep the zeros set by the constructor.
    for (int row = 0; row < count && row < NGOL + 1; row++)
        std::memcpy(golRules[row], rules[row], sizeof(golRules[row]));
    delete[] rules;
    int *ids = BuildGolIdTable(&count);
    TakeTable(golLegacyIds, ids, count);
    GolType *types = BuildGolTypeTable(&count);
    TakeTable(golTypes, types, count);
}

Simulation::~Simulation()
{
    // Frees the grids behind velocityX, pressure, gravityX and the like, so those pointers are
    // dead from here on.
    delete newtonianGravity;
    delete air;
    delete[] golNeighbours;
    for (SimTool *tool : tools)
        delete tool;
}

void Simulation::Clear()
{
    debugCurrentParticle = 0;
    empFlash = 0;
    empTrigger = 0;
    signs.clear();
    std::memset(wallMap, 0, sizeof(wallMap));
    std::memset(electricityMap, 0, sizeof(electricityMap));

    std::memset(parts, 0, sizeof(parts));
    // Free slots form a chain through their life field: slot 0 holds 1, slot 1 holds 2, and the
    // last holds -1 as the end mark. freeListHead then starts the chain at slot 0.
    for (int k = 0; k < NPART - 1; k++)
        parts[k].life = k + 1;
    parts[NPART - 1].life = -1;
    freeListHead = 0;
    highestLiveIndex = 0;

    std::memset(pmap, 0, sizeof(pmap));
    std::memset(fanVelocityX, 0, sizeof(fanVelocityX));
    std::memset(fanVelocityY, 0, sizeof(fanVelocityY));
    std::memset(photons, 0, sizeof(photons));
    // May be lowered only because the whole photons map was just zeroed.
    photonsMapped = false;

    std::memset(wireless, 0, sizeof(wireless));
    // The size is spelled out because sizeof on this pointer would not give the size of the grid.
    if (golNeighbours)
        std::memset(golNeighbours, 0, sizeof(unsigned short) * YRES * XRES * 9);
    std::memset(portalParts, 0, sizeof(portalParts));
    std::memset(fighters, 0, sizeof(fighters));
    std::memset(elementCount, 0, sizeof(elementCount));

    elementRecountRequested = true;
    fighterCount = 0;
    for (StickmanState *figure : {&player, &player2})
    {
        figure->spawned = 0;
        figure->spawnIndex = -1;
        figure->jetsEnabled = 0;
    }

    if (newtonianGravity)
        newtonianGravity->Clear();
    if (air)
    {
        air->ClearPressureVelocity();
        air->ResetHeat();
    }

    // Has to come after wallMap was zeroed, or the border would be lost. The rows take the
    // corners, so the columns run from 1 to YCELLS - 2.
    if (edgeMode == 1)
    {
        for (int x = 0; x < XCELLS; x++)
            wallMap[0][x] = wallMap[YCELLS - 1][x] = WL_WALL;
        for (int y = 1; y < YCELLS - 1; y++)
            wallMap[y][0] = wallMap[y][XCELLS - 1] = WL_WALL;
    }
    else if (edgeMode != 0 && edgeMode != 2)
        edgeMode = 0;
}
