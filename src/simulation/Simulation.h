// One running sandbox: the particle store, its maps, the cell grids and every
// operation that acts on them.
//
// Fields are public and read and written directly by the rest of the core and by
// element behaviours. The object is very large (all arrays by value): always
// create it on the heap. Operations are grouped below by concern, each group
// implemented in its own source file.
#pragma once

#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/GameOfLife.h"
#include "simulation/MenuSection.h"
#include "simulation/Particle.h"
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
    unsigned short golNeighbours[YRES][XRES][9];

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
    int photons[YRES][XRES];
    int stackCountMap[YRES][XRES];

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

    Simulation();
    ~Simulation();
    Simulation(const Simulation &) = delete;
    Simulation &operator=(const Simulation &) = delete;

    void Clear();

    // --- Particle lifecycle (SimulationParticles.cpp) ---
    // index -1 placed, -2 brush, -3 unchecked, >= 0 converts that particle in place.
    int CreatePart(int index, int x, int y, int type, int value = -1);
    void KillPart(int index);
    void DetachPart(int index);
    void ChangePartType(int index, int x, int y, int type);
    void ChangePartTypeUnchecked(int index, int x, int y, int type);
    int ElementIdByName(const std::string &name) const;

    // --- Particle update loop and frame step (SimulationFrame.cpp) ---
    void RebuildParticleMaps(bool lifeUpdate);

    // --- Particle motion (SimulationMotion.cpp) ---

    // --- Movement rules and particle moves (SimulationMoves.cpp) ---
    void InitMoveTable();
    // Whether a particle of this type may enter pixel (nx, ny), which must lie inside
    // the area: 0 blocked, 1 enters and displaces the occupant, 2 passes and shares the
    // pixel (3 only for a script-written table entry that no rule decides). *r, when
    // given, receives the target's pmap entry with the occupant's real type in its low
    // byte (0 for an empty pixel).
    int EvaluateMove(int type, int nx, int ny, unsigned *r = nullptr) const;
    // 1 when the wall of the cell holding pixel (x, y) keeps this type out.
    int WallBlocks(int x, int y, int type) const;

    // --- Photon optics (SimulationOptics.cpp) ---

    // --- Newtonian gravity and the electricity map (SimulationFields.cpp) ---

    // --- Area edits and sampling (SimulationAreaEdits.cpp) ---

    // --- Particle drawing (SimulationDrawing.cpp) ---
    int FloodInstantConductor(int x, int y, int element, int conductor);

    // --- Wall drawing (SimulationWalls.cpp) ---

    // --- Decoration (SimulationDecoration.cpp) ---

    // --- Simulation tools (SimulationTools.cpp) ---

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
    void InitTables();
};
