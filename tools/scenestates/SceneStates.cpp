// Steps every benchmark scene from its fixed seed and prints a hash of each part of the
// state it ends in (particles, particle and photon maps, air, ambient heat, counts), so
// that two builds of the simulation can be checked to compute the same frames:
//
//     siltbox_scene_states [frames] [full]
//
// frames (default 40) are stepped after each scene's own settling frames; "full" steps
// with the loop's shortcuts off (every move by the full rule).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../../bench/BenchScenes.h"
#include "simulation/Air.h"

namespace
{
using namespace bench;

std::uint64_t Fnv(const void *data, std::size_t size, std::uint64_t value = 0xCBF29CE484222325ull)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    for (std::size_t k = 0; k < size; k++)
    {
        value ^= bytes[k];
        value *= 0x100000001B3ull;
    }
    return value;
}

struct Scene
{
    const char *name;
    void (*build)(Simulation &);
    int settleFrames;
};

const Scene SCENES[] = {
    {"powder and liquid", BuildPowderAndLiquid, 0},
    {"full field", BuildFullField, 10},
    {"hot metal", BuildHotMetal, 0},
    {"heat conductor", BuildHeatConductor, 0},
    {"circuits", BuildCircuits, 10},
    {"temperature sensors", BuildTemperatureSensors, 0},
    {"lava pool", BuildLavaPool, 5},
    {"gel and soap", BuildGelAndSoap, 0},
    {"gas box", BuildGasBox, 5},
    {"deuterium", BuildDeuteriumPool, 5},
    {"falling stroke 25000", [](Simulation &sim) { BuildFallingStroke(sim, 25000); }, 0},
    {"falling stroke 100000", [](Simulation &sim) { BuildFallingStroke(sim, 100000); }, 0},
    {"settled stroke 100000", [](Simulation &sim) { BuildSettledStroke(sim, 100000); }, 0},
};

void PrintState(const char *name, const Simulation &sim)
{
    const std::uint64_t parts = Fnv(sim.parts, sizeof(Particle) * std::size_t(sim.highestLiveIndex + 1));
    const std::uint64_t maps = Fnv(sim.photons, sizeof(sim.photons), Fnv(sim.pmap, sizeof(sim.pmap)));
    const Air &air = *sim.air;
    std::uint64_t airHash = Fnv(air.pressure, sizeof(air.pressure));
    airHash = Fnv(air.velocityX, sizeof(air.velocityX), airHash);
    airHash = Fnv(air.velocityY, sizeof(air.velocityY), airHash);
    const std::uint64_t heat = Fnv(air.ambientHeat, sizeof(air.ambientHeat));
    std::uint64_t counts = Fnv(sim.elementCount, sizeof(sim.elementCount));
    counts = Fnv(&sim.highestLiveIndex, sizeof(sim.highestLiveIndex), counts);
    counts = Fnv(&sim.freeListHead, sizeof(sim.freeListHead), counts);
    std::printf("%-24s particles %7d  parts %016llx  maps %016llx  air %016llx  heat %016llx  counts %016llx\n",
                name, sim.liveParticleCount, (unsigned long long)parts, (unsigned long long)maps,
                (unsigned long long)airHash, (unsigned long long)heat, (unsigned long long)counts);
}
} // namespace

int main(int argc, char **argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 40;
    const bool full = argc > 2 && !std::strcmp(argv[2], "full");
    for (const Scene &scene : SCENES)
    {
        auto sim = std::make_unique<Simulation>();
        sim->quickMoves = !full;
        sim->aheatEnable = 1;
        SimulationRandom().Seed(20240601);
        scene.build(*sim);
        for (int k = 0; k < scene.settleFrames + frames; k++)
            StepFrame(*sim);
        PrintState(scene.name, *sim);
    }
    return 0;
}
