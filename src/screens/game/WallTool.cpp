/*
 * Turns strokes into wall drawing calls on the simulation; only SetFanVelocity reads and writes
 * the cell maps itself. DrawLine tries the fan rule first and draws a wall line when the rule does
 * not apply. Points and lines need a brush, while boxes and fills do without one.
 */
#include "screens/game/WallTool.h"

#include "screens/game/Brush.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

WallTool::WallTool(int toolID, std::string name, std::string description, int red, int green, int blue,
                   std::string identifier, IconGeneratorFunction recordIconGenerator)
    : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier)),
      recordIconGenerator(recordIconGenerator)
{
    blocky = true;
}

ImageBuffer *WallTool::GetTexture(int width, int height)
{
    // The record's generator comes first. The base returns null unless iconGenerator was set
    // later, since the constructor passes it none.
    return recordIconGenerator ? recordIconGenerator(width, height) : Tool::GetTexture(width, height);
}

void WallTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
    if (!brush)
        return;
    const ui::Point radius = brush->GetRadius();
    sim->DrawWalls(position.X, position.Y, radius.X, radius.Y, toolID, brush);
}

bool WallTool::SetFanVelocity(Simulation *sim, ui::Point position1, ui::Point position2)
{
    // Tested in pixels, before the division: -3 / 4 is 0 in C++, so a slightly negative position
    // would otherwise pass as cell 0.
    if (position1.X < 0 || position1.X >= XRES || position1.Y < 0 || position1.Y >= YRES)
        return false;
    if (sim->wallMap[position1.Y / CELL][position1.X / CELL] != WL_FAN)
        return false;
    // At strength 1 a line from (100, 100) to (200, 60) gives the velocity (0.5, -0.2).
    const float k = 0.005f * strength;
    const float velocityX = k * float(position2.X - position1.X);
    const float velocityY = k * float(position2.Y - position1.Y);
    // Mark the connected fan region, then give every marked cell the velocity and its
    // fan back.
    sim->FloodWalls(position1.X, position1.Y, WL_FLOODHELPER, WL_FAN);
    // The region may reach any part of the map, so every cell is looked at. Restoring WL_FAN in
    // the same pass leaves no marker behind.
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (sim->wallMap[y][x] == WL_FLOODHELPER)
            {
                sim->fanVelocityX[y][x] = velocityX;
                sim->fanVelocityY[y][x] = velocityY;
                sim->wallMap[y][x] = WL_FAN;
            }
    return true;
}

void WallTool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging)
{
    // The order of the tests matters: SetFanVelocity changes the map, so it must run only for a
    // fan line that is not being dragged. It stands before the brush test because it needs no
    // brush.
    if (!dragging && toolID == WL_FAN && SetFanVelocity(sim, position1, position2))
        return;
    if (!brush)
        return;
    const ui::Point radius = brush->GetRadius();
    sim->DrawWallLine(position1.X, position1.Y, position2.X, position2.Y, radius.X, radius.Y, toolID, brush);
}

void WallTool::DrawRect(Simulation *sim, Brush *, ui::Point position1, ui::Point position2)
{
    sim->DrawWallBox(position1.X, position1.Y, position2.X, position2.Y, toolID);
}

void WallTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
    // A fill with WL_STREAM changes nothing.
    if (toolID != WL_STREAM)
        sim->FloodWalls(position.X, position.Y, toolID, -1);
}
