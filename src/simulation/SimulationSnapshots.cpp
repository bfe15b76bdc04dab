// Undo snapshots: straight block copies of the simulation's arrays.
#include <algorithm>
#include <iterator>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

namespace
{
// Copies the air, particles, gravity, walls, fans, portals, figures and signs into a newly
// allocated Snapshot, which the caller then owns, and writes such a snapshot back over the running
// simulation. Both directions treat each multi-dimensional array as one flat run, so saving and
// restoring have to agree on element order and counts. The pixel maps are not stored; restoring
// rebuilds them, so the particles must be back in place before that call.
constexpr int CELLS = XCELLS * YCELLS;

template <typename T> void CopyOut(std::vector<T> &to, const T *from, std::size_t count)
{
    to.assign(from, from + count);
}

// Copies back no more than the target holds, so a snapshot of other sizes cannot overrun it.
template <typename T> void CopyIn(T *to, const std::vector<T> &from, std::size_t capacity)
{
    std::copy_n(from.begin(), std::min(from.size(), capacity), to);
}
} // namespace

Snapshot *Simulation::MakeSnapshot()
{
    auto *snap = new Snapshot();
    CopyOut(snap->airPressure, &air->pressure[0][0], CELLS);
    CopyOut(snap->airVelocityX, &air->velocityX[0][0], CELLS);
    CopyOut(snap->airVelocityY, &air->velocityY[0][0], CELLS);
    CopyOut(snap->ambientHeat, &air->ambientHeat[0][0], CELLS);
    // Slots past the highest live index are left out: an index of 41 copies 42 particles, slots 0
    // to 41.
    CopyOut(snap->particles, parts, std::size_t(highestLiveIndex) + 1);
    CopyOut(snap->gravityX, newtonianGravity->gravityX, CELLS);
    CopyOut(snap->gravityY, newtonianGravity->gravityY, CELLS);
    CopyOut(snap->gravityMagnitude, newtonianGravity->gravityMagnitude, CELLS);
    CopyOut(snap->gravityMass, newtonianGravity->massMap, CELLS);
    CopyOut(snap->wallMap, &wallMap[0][0], CELLS);
    CopyOut(snap->electricityMap, &electricityMap[0][0], CELLS);
    CopyOut(snap->fanVelocityX, &fanVelocityX[0][0], CELLS);
    CopyOut(snap->fanVelocityY, &fanVelocityY[0][0], CELLS);
    CopyOut(snap->portalParticles, &portalParts[0][0][0], std::size(portalParts) * 8 * 80);
    CopyOut(snap->wirelessData, &wireless[0][0], std::size(wireless) * 2);
    // RestoreSnapshot relies on this order: it expects player last and player2 just before it.
    snap->stickmen.assign(std::begin(fighters), std::end(fighters));
    snap->stickmen.push_back(player2);
    snap->stickmen.push_back(player);
    snap->signs = signs;
    return snap;
}

void Simulation::RestoreSnapshot(const Snapshot &snap)
{
    highestLiveIndex = NPART - 1;
    elementRecountRequested = true;
    stackingCheckRequested = true;

    CopyIn(&air->pressure[0][0], snap.airPressure, CELLS);
    CopyIn(&air->velocityX[0][0], snap.airVelocityX, CELLS);
    CopyIn(&air->velocityY[0][0], snap.airVelocityY, CELLS);
    CopyIn(&air->ambientHeat[0][0], snap.ambientHeat, CELLS);

    // The snapshot may hold fewer slots than the store, so each type is zeroed first; otherwise
    // particles created later in higher slots would survive the restore.
    for (Particle &part : parts)
        part.type = 0;
    CopyIn(parts, snap.particles, NPART);
    highestLiveIndex = NPART - 1;
    RebuildParticleMaps(false);

    CopyIn(&portalParts[0][0][0], snap.portalParticles, std::size(portalParts) * 8 * 80);
    CopyIn(&wireless[0][0], snap.wirelessData, std::size(wireless) * 2);

    // MakeSnapshot stores these fields whether or not gravity is enabled; when it is off here, the
    // current ones stay as they are.
    if (newtonianGravity->enabled)
    {
        CopyIn(newtonianGravity->gravityX, snap.gravityX, CELLS);
        CopyIn(newtonianGravity->gravityY, snap.gravityY, CELLS);
        CopyIn(newtonianGravity->gravityMagnitude, snap.gravityMagnitude, CELLS);
        CopyIn(newtonianGravity->massMap, snap.gravityMass, CELLS);
    }

    CopyIn(&wallMap[0][0], snap.wallMap, CELLS);
    CopyIn(&electricityMap[0][0], snap.electricityMap, CELLS);
    CopyIn(&fanVelocityX[0][0], snap.fanVelocityX, CELLS);
    CopyIn(&fanVelocityY[0][0], snap.fanVelocityY, CELLS);

    // With 100 fighters the list has 102 entries, player2 at 100 and player at 101. A list of
    // another length leaves the current figures untouched.
    const std::size_t figures = snap.stickmen.size();
    if (figures == std::size(fighters) + 2)
    {
        std::copy_n(snap.stickmen.begin(), std::size(fighters), fighters);
        player = snap.stickmen[figures - 1];
        player2 = snap.stickmen[figures - 2];
    }

    signs = snap.signs;
}
