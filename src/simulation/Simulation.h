// One running sandbox: the particle store, its maps, the cell grids and every
// operation that acts on them.
//
// Fields are public and read and written directly by the rest of the core and by
// element behaviours. The object is very large (all arrays by value): always
// create it on the heap. Operations are grouped below by concern, each group
// implemented in its own source file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/FloodWorkspace.h"
#include "simulation/GameOfLife.h"
#include "simulation/MenuSection.h"
#include "simulation/Particle.h"
#include "simulation/PointSample.h"
#include "simulation/RetypedSlots.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Sign.h"
#include "simulation/SimulationConfig.h"
#include "simulation/StickmanState.h"
#include "simulation/WallType.h"

class Air;
class NewtonianGravity;
class SimTool;
class Brush;
class GameSave;
class Snapshot;

class Simulation
{
public:
    NewtonianGravity *newtonianGravity;
    Air *air;
    std::vector<Sign> signs;
    Element elements[PT_NUM];
    std::vector<SimTool *> tools;
    WallType wallTypes[UI_WALLCOUNT];
    GolType golTypes[NGOL];
    int golLegacyIds[NGOL];
    int golRules[NGOL + 1][10];
    MenuSectionInfo menuSections[SC_TOTAL];

    int currentTick;
    int replaceModeSelected;
    int replaceModeFlags;
    unsigned char can_move[PT_NUM][PT_NUM];
    int debugCurrentParticle;
    int highestLiveIndex;
    int freeListHead;
    int liveParticleCount;
    bool elementRecountRequested;
    int elementCount[PT_NUM];
    int wirelessActive;
    bool stackingCheckRequested;
    int empFlash;
    int empTrigger;
    bool etrdCountValid;
    int etrdLife0Count;
    // Raised when some PPIP gained a spark command (bits 31..29 of tmp), by the trigger
    // flood and by loading a save; this simulation's next frame start moves those bits
    // down to 28..26 in every PPIP and lowers it.
    bool ppipChanged = false;
    int lightningRecreate;
    StickmanState player;
    StickmanState player2;
    StickmanState fighters[100];
    unsigned char fighterCount;
    bool gravityWallChanged;
    Particle portalParts[101][8][80];
    int portalDirectionX[8];
    int portalDirectionY[8];
    int wireless[101][2];
    int golCounter;
    int golSpeed;
    unsigned char golMap[YRES][XRES];
    // The life step's neighbour tallies, [row][column][9]: 25.9 MB made on the first
    // life step (null until then) and kept zero between steps.
    unsigned short (*golNeighbours)[XRES][9];

    // The air grids of the owned Air object, [row][column].
    float (*velocityX)[XCELLS];
    float (*velocityY)[XCELLS];
    float (*pressure)[XCELLS];
    float (*ambientHeat)[XCELLS];

    // The current gravity grids (row-major, 400 a row); re-read after every
    // buffer exchange with the gravity worker.
    float *gravityX;
    float *gravityY;
    float *gravityMagnitude;
    float *massMap;

    unsigned char wallMap[YCELLS][XCELLS];
    unsigned char electricityMap[YCELLS][XCELLS];
    float fanVelocityX[YCELLS][XCELLS];
    float fanVelocityY[YCELLS][XCELLS];
    Particle parts[NPART];
    int pmap[YRES][XRES];
    // Energy particles by pixel. Written through MapPhoton, which keeps photonsMapped.
    int photons[YRES][XRES];
    int stackCountMap[YRES][XRES];
    // False only while the photons map is known to hold no entry, so that readers of
    // every particle's pixel (the drawing) can skip a map that is nearly always empty.
    bool photonsMapped = false;

    int edgeMode;
    int gravityMode;
    int legacyEnable;
    int aheatEnable;
    int waterEEnabled;
    int paused;
    int framerender;
    int prettyPowder;
    int sandColourShift;
    int sandColourFrame;
    // The particle loop's shortcuts (direct answers for common moves, cached facts of
    // the mover, occupant types read from the map); off, every move takes the full rule
    // and reads the occupant's record. Both give the same state: the tests step scenes
    // both ways to check it.
    bool quickMoves = true;
    // Every change of a particle's type marks its slot here until the next map rebuild.
    RetypedSlots retypedSlots;

    Simulation();
    ~Simulation();
    Simulation(const Simulation &) = delete;
    Simulation &operator=(const Simulation &) = delete;

    // The object is about 130 MB of arrays that the frame reads at random: it lives
    // in 2 MB pages where the system offers them, which spares most TLB misses.
    static void *operator new(std::size_t size);
    static void operator delete(void *pointer, std::size_t size) noexcept;

    void Clear();

    // --- Particle lifecycle (SimulationParticles.cpp) ---
    // index -1 placed, -2 brush, -3 unchecked, >= 0 converts that particle in place.
    int CreatePart(int index, int x, int y, int type, int value = -1);
    void KillPart(int index);
    void DetachPart(int index);
    void ChangePartType(int index, int x, int y, int type);
    void ChangePartTypeUnchecked(int index, int x, int y, int type);
    // Writes the type field of slot index alone (no maps, counts or side records), for
    // the rules that change a particle's type in passing, and marks the slot. Records
    // that are not slots (portal storage, scratch copies) take a plain assignment.
    void WriteSlotType(int index, int type)
    {
        parts[index].type = type;
        retypedSlots.Mark(index);
    }
    // The type of the particle a nonzero pmap entry names: inside the particle loop,
    // after a map rebuild, the entry's low byte unless the slot's type changed since;
    // otherwise the record's.
    int OccupantType(int entry) const
    {
        const int i = ID(entry);
        if (mapTypesTrusted && !retypedSlots.Marked(i))
            return TYP(entry);
        return parts[i].type & PMAPMASK;
    }
    int ElementIdByName(const std::string &name) const;
    void MapPhoton(int x, int y, int entry)
    {
        photons[y][x] = entry;
        photonsMapped = true;
    }

    // --- Particle update loop and frame step (SimulationFrame.cpp) ---
    // Runs the shared rules, the element update and the motion of every live particle
    // from start to end (both included), stopping after highestLiveIndex (re-read
    // before each particle); then counts framerender down.
    void UpdateParticleRange(int start, int end);
    // The frame start, called once per displayed frame even while paused: air, heat,
    // the gravity exchange, counters, the map rebuild and the frame-wide passes.
    void BeginFrame();
    // The frame end of a running frame: releases the EMP pulse of the frame.
    void EndFrame();
    // Rebuilds pmap, photons, stackCountMap, the free chain, liveParticleCount and
    // highestLiveIndex from parts; with lifeUpdate, in a running frame, also counts
    // lives down (removing expired particles) and recounts elementCount on request.
    void RebuildParticleMaps(bool lifeUpdate);
    // Turns pixels holding too many particles into black holes carrying the stack size.
    void ResolveStacking();
    // Copies the simulation's options into the save and returns it (null for null).
    GameSave *StoreOptions(GameSave *save);

    // --- Particle motion (SimulationMotion.cpp) ---
    // The velocity update of particle i of type t at pixel (x, y): gravity by mode,
    // Newtonian gravity, Loss, advection by the air and diffusion. (gx, gy) receives
    // the particle's gravity vector, which its movement uses again.
    void UpdateParticleVelocity(int i, int t, int x, int y, float &gx, float &gy);
    // The movement of particle i at pixel (x, y) along its velocity, by the falling
    // rule of its type; stick figures and energy particles move by their own rules.
    void MoveParticle(int i, int x, int y, float gx, float gy, int emptyNeighbourCount, int unlikeNeighbourCount);
    // DoMove for a destination (nxf, nyf) whose pixel (nx, ny) is known, with the
    // same results and effects; answers the commonest moves of falling matter
    // (within its pixel, into a blocking particle, into an empty pixel) itself.
    int DoMoveQuick(int i, int x, int y, float nxf, float nyf, int nx, int ny);

    // --- Movement rules and particle moves (SimulationMoves.cpp) ---
    // Rebuilds can_move from the element records.
    void InitMoveTable();
    // Whether a particle of this type may enter pixel (nx, ny), which must lie inside
    // the area: 0 blocked, 1 enters and displaces the occupant, 2 passes and shares the
    // pixel (3 only for a script-written table entry that no rule decides). *r, when
    // given, receives the target's pmap entry with the occupant's real type in its low
    // byte (0 for an empty pixel).
    int EvaluateMove(int type, int nx, int ny, unsigned *r = nullptr) const;
    // EvaluateMove for any pixel: 0, with r left unwritten, outside the area.
    int EvaluateMoveChecked(int type, int nx, int ny, unsigned *r = nullptr) const;
    // 1 when the wall of the cell holding pixel (x, y) keeps this type out.
    int WallBlocks(int x, int y, int type) const;
    // INSL: the real type of the particle halfway between particles i and j (0 none);
    // any other type: that type when the particle halfway has exactly it, else 0.
    int TypeBetween(int i, int j, int type) const;
    // Moves liquid particle i at (x, y) through its connected body to a free pixel
    // below row startY: 0 when it moved, 1 otherwise. check is i's FLAG_EQUALISED bit.
    int EqualiseLiquid(int x, int y, int i, int startY, int check);
    // Meets what lies at (nx, ny) for particle i at pixel (x, y): 1 when i may now be
    // placed there (the caller places it), 0 when it may not, or was removed,
    // swallowed or taken by a portal. Never writes i's own position.
    int TryMove(int i, int x, int y, int nx, int ny);
    // Moves particle i from pixel (x, y) to (nxf, nyf) with the edge mode, keeping the
    // maps current: 1 moved, 0 not moved, -1 removed because it left the inner area.
    int DoMove(int i, int x, int y, float nxf, float nyf);
    // Removes the particle at (x, y), the energy particle first when there are two.
    void DeletePartAt(int x, int y);

    // Scratch stack of EqualiseLiquid; keeps its capacity between calls.
    std::vector<SpanFrame> equaliseStack;

    // Scratch list of the pistons' stack measuring and pulling: particle indices,
    // -1 for an empty cell. One per simulation, as the thumbnail renderer steps its
    // own simulation on another thread.
    static constexpr int PISTON_STACK_SIZE = 1600;
    int pistonStack[PISTON_STACK_SIZE];

    // --- Photon optics (SimulationOptics.cpp) ---
    // The movement of energy particle i of type t (flags f as they were before the
    // motion cleared FLAG_STAGNANT) from pixel (x, y) toward the float point (fx, fy)
    // whose pixel is (nx, ny): refraction, reflection, filtering and pipe capture.
    // Returns the result of the direct move a stagnant particle makes to (nx, ny)
    // (0 when it failed; the motion then removes a particle that still exists), and 1
    // whenever the movement ended otherwise.
    int MoveEnergyParticle(int i, int t, unsigned f, int x, int y, float fx, float fy, int nx, int ny);
    // Bit k set when (vx, vy) has a non-negative component along direction k.
    static int DirectionMask(float vx, float vy);
    // Surface routines take a mover pt: a type number sees as solid the pixels that
    // type cannot enter and everything outside the area; a negative pt (glass mode)
    // sees only GLAS and BGLA inside the area as solid.
    // 1 when one of the four neighbours of (x, y) is open for pt.
    int IsBoundary(int pt, int x, int y) const;
    // One step along a surface within allowedMask: 1 when it stepped.
    int FindNextBoundary(int pt, int *x, int *y, int allowedMask, int *lastDirection) const;
    // Unit normal of the surface at (x, y) met along (dx, dy): 1 when one was found.
    int SurfaceNormal(int pt, int x, int y, float dx, float dy, float *nx, float *ny) const;
    // Walks from (x, y) along (dx, dy) to the first surface and takes its normal: 1
    // when one was found. A PHOT mover may spark the PSCN it finds there.
    int InterpolatedNormal(int pt, float x, float y, float dx, float dy, float *nx, float *ny);
    // Narrows a wavelength mask to one band and returns twice the band's centre bit,
    // or -1 for a mask without light bits.
    static int PickWavelengthBand(int *mask);
    // A photon passing through GLOW may stimulate a second one beside it.
    void CreateGainPhoton(int i);
    // A fast neutron in glass may give off a photon.
    void CreateCherenkovPhoton(int i);
    // Light on a PSCN that touches NSCN sparks the PSCN.
    void PhotoelectricSpark(int x, int y);
    // Sparks the idle conductor of this type at (x, y): 1 when it sparked.
    int SparkConductorAt(int x, int y, int type);
    // Four bytes each into a and b (the portals' orbit radii and angles), and back.
    static void PackOrbit(int *a, int *b, const int first[4], const int second[4]);
    static void UnpackOrbit(int a, int b, int first[4], int second[4]);

    // --- Newtonian gravity and the electricity map (SimulationFields.cpp) ---
    // Powers the conductive wall region around cell (x, y): its cells' electricity
    // levels become 16. A one-cell-wide vertical wire passes straight through a
    // horizontal line it crosses.
    void FloodElectricMap(int x, int y);
    // The gravity felt at pixel (x, y): the Newtonian field scaled by
    // newtonianGravity plus the element's own particleGravity by gravity mode.
    void GravityAt(int x, int y, float particleGravity, float newtonianGravity, float *gx, float *gy);

    // --- Area edits and sampling (SimulationAreaEdits.cpp) ---
    // Stacks and visited maps of the flood fills, allocated on first use and kept.
    FloodWorkspaces floodWorkspaces;
    // Empties pixels x..x + w and y..y + h (inclusive): particles, walls and signs.
    void ClearArea(int x, int y, int w, int h);
    // Writes a 4-byte value at a byte offset of every particle of the start pixel's
    // connected body; kind is the field's PropertyKind (0, 2, 3 and 4 write). 1 when the
    // body held a particle, 0 for an empty or outside start, -1 on no memory, overflow
    // or an offset outside the particle record.
    int FloodProperty(int x, int y, int offset, int value, int kind);
    PointSample SampleAt(int x, int y) const;
    void ApplyEdgeMode(int mode);

    // --- Particle drawing (SimulationDrawing.cpp) ---
    // element: type in the low 8 bits, creation value above; flags: REPLACE_MODE and
    // SPECIFIC_DELETE, -1 for replaceModeFlags.
    int CreatePartWithMode(int x, int y, int element, int flags);
    int CreatePartPoint(int x, int y, int element, int flags);
    int CreatePartsRadius(int x, int y, int rx, int ry, int element, int flags);
    int CreatePartsBrush(int x, int y, int element, Brush *brush, int flags);
    void CreatePartLineBrush(int x1, int y1, int x2, int y2, int element, Brush *brush, int flags);
    void CreatePartBox(int x1, int y1, int x2, int y2, int element, int flags);
    // replaceType -1 takes the region's type from the start pixel.
    int FloodParts(int x, int y, int element, int replaceType, int flags);
    void DrawPartLine(int x1, int y1, int x2, int y2, int element);
    void DrawJaggedLine(int x1, int y1, int x2, int y2, int segments, int jitter, int element);
    int FloodInstantConductor(int x, int y, int element, int conductor);
    // Type 0 matches a pixel with neither a particle nor a photon.
    bool PixelMatchesType(int x, int y, int type) const;

    // --- Wall drawing (SimulationWalls.cpp) ---
    int DrawWalls(int x, int y, int rx, int ry, int wallType, Brush *brush);
    int DrawWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wallType, Brush *brush);
    void DrawWallBox(int x1, int y1, int x2, int y2, int wallType);
    // replaceWall -1: erasing types take the start cell's wall, others fill empty cells.
    int FloodWalls(int x, int y, int wallType, int replaceWall);
    // wallType -1 takes the start cell's wall.
    int EraseWallRegion(int x, int y, int wallType);

    // --- Decoration (SimulationDecoration.cpp) ---
    // Colours are 0..255 per channel; mode is one of DECO_DRAW .. DECO_SMUDGE.
    void DecoratePixel(int x, int y, int r, int g, int b, int a, int mode);
    void DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush *brush);
    void DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush *brush);
    void DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode);
    // frame: the renderer's last drawn frame, 0x00RRGGBB pixels in rows of WINDOWW.
    void DecorateFill(const std::uint32_t *frame, int x, int y, int r, int g, int b, int a, int matchR, int matchG,
                      int matchB);
    bool DecorationColourMatches(const std::uint32_t *frame, int x, int y, int r, int g, int b) const;

    // --- Simulation tools (SimulationTools.cpp) ---
    // index: a position in tools; strength as the game screen passes it (1, 10, 0.1).
    int ApplyTool(int x, int y, int index, float strength);
    int ApplyToolBrush(int x, int y, int index, Brush *brush, float strength);
    void ApplyToolLine(int x1, int y1, int x2, int y2, int index, Brush *brush, float strength);
    void ApplyToolBox(int x1, int y1, int x2, int y2, int index, float strength);

    // --- Saving and loading (SimulationSaves.cpp) ---
    // The cells covering the inclusive pixel rectangle (corners in any order), as a new save.
    GameSave *SaveArea(int x1, int y1, int x2, int y2, bool includePressure);
    GameSave *SaveAll(bool includePressure);
    // 0 when loaded; 1 when the save is null or cannot be read, the simulation untouched.
    int LoadSave(GameSave *save, bool includePressure);
    // Loads with the save's top-left corner at pixel (x, y), rounded to the nearest cell.
    int LoadSaveAt(int x, int y, GameSave *save, bool includePressure);

    // --- Undo snapshots (SimulationSnapshots.cpp) ---
    Snapshot *MakeSnapshot();
    // The snapshot is not changed and can be restored again.
    void RestoreSnapshot(const Snapshot &snapshot);

    // --- Game of Life (SimulationLife.cpp) ---
    void StepLife();

private:
    // Set from a map rebuild to the end of the next particle loop; OccupantType reads
    // the map only while the loop runs.
    bool mapsRebuilt = false;
    bool mapTypesTrusted = false;

    void InitTables();
    // RebuildParticleMaps; stackCountMap is left alone unless countStacks.
    void RebuildMaps(bool lifeUpdate, bool countStacks);
};
