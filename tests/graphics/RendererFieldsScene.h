// A renderer fixture for the passes that read the simulation's grids: tests write the
// wall and electricity maps, the air grids, the gravity field and mask, the pulse
// counter and the signs directly, and the fixture puts every one of them back.
#pragma once

#include <cstring>
#include <vector>

#include "RendererScene.h"
#include "simulation/NewtonianGravity.h"

class RendererFieldsScene : public RendererScene
{
protected:
    void SetUp() override
    {
        RendererScene::SetUp();
        Keep(sim->wallMap);
        Keep(sim->electricityMap);
        Keep(sim->pressure[0], sizeof(float) * CELLS);
        Keep(sim->velocityX[0], sizeof(float) * CELLS);
        Keep(sim->velocityY[0], sizeof(float) * CELLS);
        Keep(sim->ambientHeat[0], sizeof(float) * CELLS);
        Keep(sim->gravityX, sizeof(float) * CELLS);
        Keep(sim->gravityY, sizeof(float) * CELLS);
        Keep(sim->newtonianGravity->gravityMask);
        keptSigns = sim->signs;
        keptAheat = sim->aheatEnable;
        keptFlash = sim->empFlash;
    }

    void TearDown() override
    {
        for (const Kept &kept : keptGrids)
            std::memcpy(kept.where, kept.bytes.data(), kept.bytes.size());
        keptGrids.clear();
        sim->signs = keptSigns;
        sim->aheatEnable = keptAheat;
        sim->empFlash = keptFlash;
        RendererScene::TearDown();
    }

    // Every pixel of the frame set to one colour.
    void FillFrame(Pixel colour) { std::fill(ren->frame, ren->frame + WINDOWW * WINDOWH, colour); }

    // Every cell of a float grid (400 a row) set to one value.
    static void FillGrid(float *grid, float value) { std::fill(grid, grid + CELLS, value); }

    static constexpr int CELLS = XCELLS * YCELLS;

private:
    struct Kept
    {
        void *where;
        std::vector<unsigned char> bytes;
    };

    template <class Grid> void Keep(Grid &grid) { Keep(&grid, sizeof(grid)); }
    void Keep(void *where, size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(where);
        keptGrids.push_back({where, std::vector<unsigned char>(bytes, bytes + size)});
    }

    std::vector<Kept> keptGrids;
    std::vector<Sign> keptSigns;
    int keptAheat = 0;
    int keptFlash = 0;
};
