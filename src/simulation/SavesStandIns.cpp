// Stand-ins for what the snapshots and saves call and other work builds: the
// map rebuild and option store of the frame step (SimulationFrame.cpp) and the
// PPIP flag (Element_PPIP.cpp). Weak: the full definitions replace them at link
// time. Delete this file once those have landed.
#include <algorithm>

#include "client/GameSave.h"
#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Element_PPIP.h"

[[gnu::weak]] void Simulation::RebuildParticleMaps(bool lifeUpdate)
{
    std::fill(&pmap[0][0], &pmap[0][0] + XRES * YRES, 0);
    std::fill(&photons[0][0], &photons[0][0] + XRES * YRES, 0);
    std::fill(&stackCountMap[0][0], &stackCountMap[0][0] + XRES * YRES, 0);
    liveParticleCount = 0;
    const int last = highestLiveIndex;
    int lastLive = 0;
    int lastFree = -1;
    for (int i = 0; i <= last; i++)
    {
        Particle &part = parts[i];
        if (!part.type)
        {
            if (lastFree < 0)
                freeListHead = i;
            else
                parts[lastFree].life = i;
            lastFree = i;
            continue;
        }
        const int px = int(part.x + 0.5f);
        const int py = int(part.y + 0.5f);
        if (InArea(px, py))
        {
            if (elements[part.type].Properties & TYPE_ENERGY)
                photons[py][px] = PMAP(i, part.type);
            else
            {
                pmap[py][px] = PMAP(i, part.type);
                stackCountMap[py][px]++;
            }
        }
        liveParticleCount++;
        lastLive = i;
    }
    const int next = last + 1 >= NPART ? -1 : last + 1;
    if (lastFree < 0)
        freeListHead = next;
    else
        parts[lastFree].life = next;
    highestLiveIndex = lastLive;
}

[[gnu::weak]] GameSave *Simulation::StoreOptions(GameSave *save)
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

[[gnu::weak]] std::atomic<bool> ppipChanged{false};
