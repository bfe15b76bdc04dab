// Whether save tiles keep their drawing to their own places: the current window's frame is
// compared pixel by pixel with the same frame drawn without the tiles, and without each
// tile's thumbnail, so that whatever a tile or its thumbnail adds must lie inside that tile.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"
#include "ui/SaveButton.h"

namespace tileregions
{
// A fresh frame of the current window; drawn a few times first, so that a window over a
// saved screen has finished darkening it.
inline std::vector<Pixel> DrawnFrame(ui::Engine &engine)
{
    for (int i = 0; i < 25; i++)
        engine.Draw();
    const Pixel *frame = engine.Canvas->GetFrame();
    return std::vector<Pixel>(frame, frame + WINDOWW * WINDOWH);
}

inline bool Inside(const ui::SaveButton *tile, int x, int y)
{
    const ui::Point at = tile->ScreenPosition();
    return x >= at.X && x < at.X + tile->Size.X && y >= at.Y && y < at.Y + tile->Size.Y;
}

// Every tile has its thumbnail: each thumbnail is drawn, and only inside its own tile, and
// nothing of the tiles is drawn outside them (under a neighbour, or off the window). The
// frame is left with everything drawn.
inline void ExpectThumbnailsInsideTiles(ui::Engine &engine, const std::vector<ui::SaveButton *> &tiles)
{
    const std::vector<Pixel> full = DrawnFrame(engine);
    for (ui::SaveButton *tile : tiles)
        tile->Visible = false;
    const std::vector<Pixel> none = DrawnFrame(engine);
    for (ui::SaveButton *tile : tiles)
        tile->Visible = true;

    int outsideEveryTile = 0;
    for (int y = 0; y < WINDOWH; y++)
        for (int x = 0; x < WINDOWW; x++)
        {
            if (full[y * WINDOWW + x] == none[y * WINDOWW + x])
                continue;
            bool inTile = false;
            for (const ui::SaveButton *tile : tiles)
                inTile = inTile || Inside(tile, x, y);
            outsideEveryTile += !inTile;
        }
    EXPECT_EQ(outsideEveryTile, 0) << "pixels drawn by the tiles outside every tile";

    for (std::size_t k = 0; k < tiles.size(); k++)
    {
        ui::SaveButton *tile = tiles[k];
        ASSERT_NE(tile->Thumbnail, nullptr) << "tile " << k;
        ImageBuffer *thumbnail = tile->Thumbnail;
        tile->Thumbnail = nullptr;
        const std::vector<Pixel> bare = DrawnFrame(engine);
        tile->Thumbnail = thumbnail;
        int inside = 0, outside = 0;
        for (int y = 0; y < WINDOWH; y++)
            for (int x = 0; x < WINDOWW; x++)
                if (full[y * WINDOWW + x] != bare[y * WINDOWW + x])
                    (Inside(tile, x, y) ? inside : outside)++;
        EXPECT_GT(inside, 0) << "tile " << k << " shows no thumbnail";
        EXPECT_EQ(outside, 0) << "tile " << k << "'s thumbnail reaches out of its tile";
    }
    DrawnFrame(engine); // the frame holds the whole picture again
}
} // namespace tileregions
